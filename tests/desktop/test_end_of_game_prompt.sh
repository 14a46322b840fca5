#!/usr/bin/env bash
# The end-of-game prompt on a real desktop: a menu opened and closed, by the keyboard or the
# mouse, changes nothing on the table or in the status bar once a game is over.
# Usage: test_end_of_game_prompt.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1

dt_start_themed_desktop default
dt_make_copy "$program"
# Two computers that never wait, and a long wait before the next game. Line 20 stops the
# read (it is shorter than its key), so the window keeps its first size and place.
mapfile -t lines < <(dt_settings_lines "3=Player 1 = Computer" "5=Player 1 Computer Skill = 10" \
    "7=Player 2 = Computer" "9=Player 2 Computer Skill = 10" "11=Match Flip Time = 0" \
    "12=No Match Flip Time = 0" "13=Time Between Computer Selections = 0" \
    "14=Time Between Computer Matches = 60")
dt_write_ini "${lines[@]}" "Height" "Width  = 0" "Top    = 0" "Left   = 0"

# The game is over when the table is bare green but for the winner's text at its top left.
game_is_over() {
    local shot=$DT_WORK/table.png colours
    dt_grab "$shot" root "$table"
    colours=$(convert "$shot" +repage -fill '#008000' \
        -draw 'rectangle 32,22,662,110' -format %k info:)
    [ "$colours" = 1 ]
}

# The window's inside: menu bar, table and status bar.
grab_window() {
    local x y w h
    read -r x y w h < <(dt_client_geometry "$win")
    dt_grab "$1" root "${w}x${h}+${x}+${y}"
}

same_picture() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

dt_start_program
win=$(dt_wait_window '^Pairlore$')
dt_wait_for "the table" "$DT_TIMEOUT" table_region "$win"
table=$(table_region "$win")
# A grab now and then: the computers need the machine more than the test does.
DT_POLL=1 dt_wait_for "two computers to finish a game" 120 game_is_over
grab_window "$DT_WORK/before.png"

# Succeeds when the program shows at least (-ge) or exactly (-eq) that many windows.
windows_are() {
    local count
    count=$(dt_window_count)
    case $1 in
    -ge) [ "$count" -ge "$2" ] ;;
    -eq) [ "$count" -eq "$2" ] ;;
    esac
}

# Opens a menu by the given means, closes it with the keys given, and checks that the
# window looks as it did before: the prompt and the winner stay.
case_menu_changes_nothing() {
    local how=$1
    shift
    dt_log "case: the Game menu opened by $how and closed changes nothing"
    if [ "$how" = mouse ]; then
        # The Game menu's title at the menu bar's left end.
        local x y _
        read -r x y _ _ < <(dt_client_geometry "$win")
        xdotool mousemove $((x + 25)) $((y + 8)) click 1
    else
        dt_keys "$win" alt+g
    fi
    dt_wait_for "the Game menu to open" "$DT_TIMEOUT" windows_are -ge 2
    dt_keys "$win" "$@"
    dt_wait_for "the Game menu to close" "$DT_TIMEOUT" windows_are -eq 1
    # The pointer leaves the menu bar, so no hover shows there.
    [ "$how" = mouse ] && xdotool mousemove 1270 1010
    dt_wait_for "the window as before the menu" "$DT_TIMEOUT" same_window
    # Once more after a moment, should anything come late.
    sleep 0.5
    same_window || dt_fail "the window changed after the menu closed"
    dt_log "ok: the prompt and the winner stay"
}

same_window() {
    grab_window "$DT_WORK/after.png"
    same_picture "$DT_WORK/before.png" "$DT_WORK/after.png"
}

case_menu_changes_nothing keyboard Escape Escape
case_menu_changes_nothing mouse Escape
dt_keys "$win" F3
dt_wait_gone
dt_log "PASS: the end-of-game prompt"
