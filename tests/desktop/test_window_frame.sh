#!/usr/bin/env bash
# The main window's outer frame on a real desktop: the first start's place, the stored frame
# given back unchanged start after start, and stored sizes no screen can show.
# Usage: test_window_frame.sh PROGRAM THEME   (THEME: default or thick)
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1 theme=${2:-default}

dt_start_themed_desktop "$theme"
read -r screen_w screen_h < <(dt_screen_size)

# Starts the copy and waits for its window; its id lands in $win. (Not in a command
# substitution: the program must be this shell's child.)
start() {
    dt_start_program
    win=$(dt_wait_window '^Pairlore$')
}

# Ends the running copy with F3 and waits until it is gone.
exit_by_f3() {
    dt_keys "$1" F3
    dt_wait_gone
}

table_green=008000

# The area below the menu bar (621 x 405 at 7,67): green table from its top-left pixel, the
# status bar's 20 rows at its bottom, and neither the menu bar nor the frame inside it.
first_place_is_right() {
    local shot=$DT_WORK/first.png
    dt_grab "$shot"
    [ "$(dt_pixel "$shot" 7 67)" = $table_green ] &&
        [ "$(dt_pixel "$shot" 627 451)" = $table_green ] &&
        [ "$(dt_pixel "$shot" 7 66)" != $table_green ] &&
        [ "$(dt_pixel "$shot" 6 67)" != $table_green ] &&
        [ "$(dt_pixel "$shot" 628 451)" != $table_green ] &&
        [ "$(dt_pixel "$shot" 7 452)" != $table_green ]
}

case_first_start_and_three_exits() {
    dt_log "case: first start at 7,67; F3 three times stores the same frame"
    dt_make_copy "$program"
    local win stored first
    start
    dt_wait_for "the area below the menu bar at 7,67, 621 x 405" "$DT_TIMEOUT" first_place_is_right
    first=$(dt_main_frame)
    exit_by_f3 "$win"
    stored=$(dt_stored_frame)
    dt_expect "frame stored at the first exit" "$stored" "$first"
    local round
    for round in 2 3; do
        start
        dt_wait_for "the frame where it was stored ($stored)" "$DT_TIMEOUT" dt_frame_is "$stored"
        exit_by_f3 "$win"
        dt_expect "frame stored at exit $round" "$(dt_stored_frame)" "$stored"
    done
}

case_stored_frame_opens_there() {
    dt_log "case: a stored frame of 600 x 400 at 200,100 opens there, frame included"
    dt_make_copy "$program"
    dt_write_settings 6000 9000 1500 3000
    local win
    start
    dt_wait_for "the frame at 200,100, 600 x 400" "$DT_TIMEOUT" dt_frame_is 200 100 600 400
    exit_by_f3 "$win"
    dt_expect "frame stored back" "$(dt_stored_frame)" "200 100 600 400"
}

# A frame within the screen, with a usable table: wider than the three status panels and
# high enough for a menu bar, a table and the status bar.
frame_is_usable() {
    local x y w h
    read -r x y w h < <(dt_main_frame) || return 1
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
        [ $((y + h)) -le "$screen_h" ] && [ "$w" -ge 300 ] && [ "$h" -ge 200 ]
}

case_unshowable_size() {
    local height=$1 width=$2
    dt_log "case: a stored size of $width x $height twips opens a usable window on the screen"
    dt_make_copy "$program"
    dt_write_settings "$height" "$width" 600 900
    local win x y w h
    start
    dt_wait_for "a usable frame within the screen" "$DT_TIMEOUT" frame_is_usable
    exit_by_f3 "$win"
    read -r x y w h < <(dt_stored_frame)
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] &&
        [ $((y + h)) -le "$screen_h" ] && [ "$w" -ge 300 ] && [ "$h" -ge 200 ] ||
        dt_fail "stored frame $x $y $w $h is not a usable one on the screen"
    dt_log "ok: stored back as $x $y $w $h"
}

case_first_start_and_three_exits
case_stored_frame_opens_there
# Too large for any screen, none at all, and below nothing.
case_unshowable_size 14999985 14999985
case_unshowable_size 0 0
case_unshowable_size -4500 -300
dt_log "PASS: window frame under the $theme theme"
