#!/usr/bin/env bash
# A look at the network game's dialogs on a real desktop (Xvfb + openbox): each dialog in each
# language given, screenshotted with its frame. Not a test; for a person to view the pictures.
#   tests/netwindow/look.sh [BUILD_DIR] [OUT_DIR] [LANGUAGE...]   (default: build, ./shots, en)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
out=$(mkdir -p "${2:-shots}" && cd "${2:-shots}" && pwd)
shift $(($# < 2 ? $# : 2))
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en)

. "$here/../desktop/harness.sh"
dt_start_desktop
dt_make_copy "$build/netwindow_probe"

for language in "${languages[@]}"; do
    for dialog in join nothing guest deal hosting; do
        lang=$language
        [ "$lang" = en ] && lang=
        (cd "$DT_DIR" && exec "$DT_PROGRAM" "$dialog" "$lang" 60) >>"$DT_DIR/program.log" 2>&1 &
        DT_PID=$!
        DT_PIDS+=("$DT_PID")
        wid=$(dt_wait_window)
        # The stand-in daemon announces its games half a second after the start.
        [ "$dialog" = join ] && sleep 1.5
        read -r x y w h < <(dt_frame_geometry "$wid")
        dt_grab "$out/$dialog-$language.png" root "${w}x${h}+${x}+${y}"
        dt_log "$out/$dialog-$language.png"
        if [ "$dialog" = join ]; then
            # A game chosen from the keyboard fills the address.
            dt_keys "$wid" alt+g Down Down
            sleep 0.3
            dt_grab "$out/$dialog-chosen-$language.png" root "${w}x${h}+${x}+${y}"
        fi
        kill "$DT_PID"
        dt_wait_gone "$DT_PID"
    done
done
