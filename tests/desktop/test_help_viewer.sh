#!/usr/bin/env bash
# The help viewer on a real desktop: F1 opens it beside the game at its top, where the title
# and the contents are; a followed link is undone by Alt+Left and Backspace; a second F1
# brings the open viewer to the front at its contents.
# Usage: test_help_viewer.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1

dt_start_themed_desktop default
dt_make_copy "$program"
dt_start_program
win=$(dt_wait_window '^Pairlore$')

is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# The viewer's scroll bar: the right-hand strip of its inside, above the button row. Where
# its slider stands tells where the text is scrolled to.
scroll_strip() {
    local x y w h
    read -r x y w h < <(dt_client_geometry "$help")
    dt_grab "$1" root "30x$((h - 70))+$((x + w - 30))+$y"
}
strip_is() {
    scroll_strip "$DT_WORK/strip.png"
    local same
    same=$(compare -metric AE "$2" "$DT_WORK/strip.png" null: 2>&1)
    if [ "$1" = same ]; then [ "$same" = 0 ]; else [ "$same" != 0 ]; fi
}

dt_log "case: F1 opens the help beside the game"
dt_keys "$win" F1
help=$(dt_wait_window '^Pairlore Help$')
dt_wait_for "the help to be the active window" "$DT_TIMEOUT" is_active "$help"
read -r mx my mw mh < <(dt_main_frame)
read -r hx hy hw hh < <(dt_frame_geometry "$help")
read -r sw sh < <(dt_screen_size)
dt_log "main window frame $mx $my $mw $mh, help frame $hx $hy $hw $hh"
[ "$hx" -ge 0 ] && [ "$hy" -ge 0 ] && [ $((hx + hw)) -le "$sw" ] && [ $((hy + hh)) -le "$sh" ] ||
    dt_fail "the help is not wholly on the screen"
# On or beside: the two frames overlap, or touch side by side at the same height.
overlap_x=$((hx < mx + mw && mx < hx + hw))
overlap_y=$((hy < my + mh && my < hy + hh))
touch_x=$((hx == mx + mw || hx + hw == mx))
[ "$overlap_y" = 1 ] && { [ "$overlap_x" = 1 ] || [ "$touch_x" = 1 ]; } ||
    dt_fail "the help is neither on nor beside the main window"
dt_log "ok: the help is on or beside the main window"

dt_log "case: it opens at its top, the title and contents in view"
scroll_strip "$DT_WORK/opened.png"
dt_keys "$help" End
dt_wait_for "the help to scroll to its end" "$DT_TIMEOUT" strip_is different "$DT_WORK/opened.png"
dt_keys "$help" Home
dt_wait_for "the help back at its top, where it opened" "$DT_TIMEOUT" strip_is same "$DT_WORK/opened.png"
dt_log "ok: opened at the top"

follow_a_link() {
    dt_keys "$help" Tab Return
    dt_wait_for "a followed link to scroll the help" "$DT_TIMEOUT" strip_is different "$DT_WORK/opened.png"
}
for back in alt+Left BackSpace; do
    dt_log "case: $back undoes a followed link"
    follow_a_link
    dt_keys "$help" "$back"
    dt_wait_for "the help back where it was" "$DT_TIMEOUT" strip_is same "$DT_WORK/opened.png"
    dt_log "ok: back at the contents"
done

dt_log "case: a second F1 brings the open help to the front at its contents"
follow_a_link
dt_keys "$win" F1
dt_wait_for "the help to be the active window" "$DT_TIMEOUT" is_active "$help"
dt_wait_for "the help at its contents" "$DT_TIMEOUT" strip_is same "$DT_WORK/opened.png"
dt_expect "help windows" "$(xdotool search --all --pid "$DT_PID" --onlyvisible --name '^Pairlore Help$' | wc -l)" 1

dt_keys "$win" F3
dt_wait_gone
dt_log "PASS: the help viewer"
