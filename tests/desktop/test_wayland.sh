#!/usr/bin/env bash
# The program on Wayland: weston's headless backend (drawing with pixman, so it can be
# screenshot) and Qt's Wayland plugin. A Wayland program is told neither where its window
# is nor may choose it, so the place in the settings file must come back as it was read
# (the design place on a first start) while the size is stored as it really is, with Qt's
# own window decoration and without one. The program is ended by SIGTERM, as a session's
# end does: the headless compositor has no input to press F3 with.
# Usage: test_wayland.sh PROGRAM [SCREENSHOT]   (SCREENSHOT: keep a shot of the game there)
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$(readlink -f "$1")
keep_shot=${2:-}

WL_PID=
wl_cleanup() {
    local status=$?
    if [ "$status" != 0 ] && [ -s "$DT_WORK/screen.png" ]; then
        local keep=${TMPDIR:-/tmp}/pairlore-desktop-shots
        mkdir -p "$keep" && cp "$DT_WORK/screen.png" "$keep/wayland-last-$$.png" &&
            dt_log "the last screen: $keep/wayland-last-$$.png"
    fi
    if [ -n "$WL_PID" ]; then
        kill -TERM "$WL_PID" 2>/dev/null
        local deadline=$((SECONDS + 5))
        until dt_process_gone "$WL_PID" || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
        kill -KILL "$WL_PID" 2>/dev/null
        wait "$WL_PID" 2>/dev/null
    fi
    dt_cleanup
}
trap wl_cleanup EXIT

# The compositor, on a socket of its own in the harness's private runtime folder; --debug
# lets weston-screenshooter take pictures.
export WAYLAND_DISPLAY=pairlore-wayland-$$
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --no-config \
    --debug --socket="$WAYLAND_DISPLAY" >"$DT_WORK/weston.log" 2>&1 &
WL_PID=$!
dt_wait_for "weston to open $WAYLAND_DISPLAY" "$DT_TIMEOUT" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
export QT_QPA_PLATFORM=wayland
unset DISPLAY

# Saves the compositor's screen as FILE (PNG).
wl_grab() {
    local dir
    dir=$(mktemp -d "$DT_WORK/shot.XXXXXX")
    (cd "$dir" && timeout "$DT_TIMEOUT" weston-screenshooter) >/dev/null 2>&1 &&
        mv "$dir"/wayland-screenshot-*.png "$1" 2>/dev/null
    local status=$?
    rm -rf "$dir"
    return $status
}

# Succeeds once the game's green table is on the screen: the window has appeared and taken
# its stored size. grep reads the whole histogram: `grep -q` would close the pipe at the first
# match, and under pipefail convert's broken pipe would count as no table.
table_shown() {
    wl_grab "$DT_WORK/screen.png" &&
        convert "$DT_WORK/screen.png" -format %c histogram:info:- | grep -i '#008000' >/dev/null
}

# Starts the copy, waits for its table and ends it by SIGTERM; the stored frame (lines 20
# to 23 in twips, "height width top left") lands in $stored.
run_once() {
    dt_start_program
    # Each look takes a screenshot, which is slow on a busy machine: a longer deadline.
    DT_POLL=0.5 dt_wait_for "the game's table on the screen" $((DT_TIMEOUT * 2)) table_shown
    kill -TERM "$DT_PID"
    dt_wait_gone
    [ "$DT_STATUS" = 0 ] || dt_fail "the game ended with status $DT_STATUS"
    stored=$(for n in 20 21 22 23; do dt_ini_line "$n" | sed 's/.*= *//'; done | tr '\n' ' ')
    stored=${stored% }
}

# The frame a first start stores offscreen, where places are known: the design place with
# the frame the offscreen platform puts around every window, as thick on each side.
offscreen_frame() {
    dt_make_copy "$program"
    (cd "$DT_DIR" && QT_QPA_PLATFORM=offscreen exec "$DT_PROGRAM") >>"$DT_DIR/program.log" 2>&1 &
    DT_PID=$!
    DT_PIDS+=("$DT_PID")
    dt_wait_for "the first settings file" "$DT_TIMEOUT" test -s "$DT_INI"
    kill -TERM "$DT_PID"
    dt_wait_gone
    local stored
    stored=$(for n in 20 21 22 23; do dt_ini_line "$n" | sed 's/.*= *//'; done | tr '\n' ' ')
    echo "${stored% }"
}

read -r off_h off_w off_top off_left < <(offscreen_frame)
dt_log "offscreen first start: $off_h x $off_w twips at top $off_top, left $off_left"

# Without a decoration the window is its inside: its size is the plain size, and its place
# the design place, offscreen's place moved in by offscreen's frame.
case_first_start_and_three_exits_plain() {
    dt_log "case: first start and three exits, no decoration"
    dt_make_copy "$program"
    local stored round
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 run_once
    read -r plain_h plain_w _ _ <<<"$stored"
    local frame=$(((off_w - plain_w) / 2))
    dt_expect "first start's frame" "$stored" \
        "$plain_h $plain_w $((off_top + frame)) $((off_left + frame))"
    design_top=$((off_top + frame)) design_left=$((off_left + frame))
    local first=$stored
    for round in 2 3 4; do
        QT_WAYLAND_DISABLE_WINDOWDECORATION=1 run_once
        dt_expect "frame stored by start $round" "$stored" "$first"
    done
}

# Qt's decoration: a title bar above, and sides and bottom of one thickness. The design place
# is the frame's corner that puts the inside where the plain window has it.
case_first_start_and_three_exits_decorated() {
    dt_log "case: first start and three exits, Qt's decoration"
    dt_make_copy "$program"
    local stored round h w top left
    run_once
    read -r h w top left <<<"$stored"
    local side=$(((w - plain_w) / 2)) title
    title=$((h - plain_h - side))
    [ "$side" -gt 0 ] && [ "$title" -gt "$side" ] ||
        dt_fail "no decoration in the stored size $h x $w (plain $plain_h x $plain_w)"
    dt_expect "first start's place" "$top $left" "$((design_top - title)) $((design_left - side))"
    [ -z "$keep_shot" ] || cp "$DT_WORK/screen.png" "$keep_shot"
    local first=$stored
    for round in 2 3 4; do
        run_once
        dt_expect "frame stored by start $round" "$stored" "$first"
    done
}

case_stored_place_stays() {
    dt_log "case: a stored frame of 600 x 500 at 200,100 (twips 9000 x 7500 at 3000, 1500) stays"
    dt_make_copy "$program"
    dt_write_settings 7500 9000 1500 3000
    local stored
    run_once
    dt_expect "frame stored back" "$stored" "7500 9000 1500 3000"
    run_once
    dt_expect "frame stored back again" "$stored" "7500 9000 1500 3000"
}

case_first_start_and_three_exits_plain
case_first_start_and_three_exits_decorated
case_stored_place_stays
dt_log "PASS: the program on Wayland"
