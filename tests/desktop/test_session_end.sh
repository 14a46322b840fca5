#!/usr/bin/env bash
# The session's end on a real desktop: SIGTERM (logout, shutdown), SIGHUP (the terminal
# closed) and SIGINT (Ctrl+C), while the game waits for a player and inside the pause of a
# turn, end the game as its Exit does: the settings file written once with the window's real
# place, the process gone, its lock released, and the next start opening normally.
# Usage: test_session_end.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1

dt_start_themed_desktop default

# The settings written by the program in its folder, one line per file written: a save
# replaces the file by renaming a finished copy over it, or writes it in place.
start_watching_writes() {
    inotifywait -m -q -e moved_to -e close_write --format '%e %f' "$DT_DIR" \
        >"$DT_WORK/writes.log" 2>"$DT_WORK/inotify.log" &
    DT_PIDS+=($!)
    watcher=$!
    # inotifywait says nothing once it watches when quiet; a file touched shows that it does.
    dt_wait_for "the folder to be watched" "$DT_TIMEOUT" watching
}
watching() {
    : >"$DT_DIR/probe" && grep -q ' probe$' "$DT_WORK/writes.log"
}
# Counts the writes of the settings file. The watcher reports in order, so once a file written
# after the program ended shows in its log, every write of the program is there too.
settings_writes() {
    : >"$DT_DIR/ended"
    dt_wait_for "the watcher to report every write" "$DT_TIMEOUT" grep -q ' ended$' "$DT_WORK/writes.log"
    kill "$watcher" 2>/dev/null
    grep -c ' Pairlore.ini$' "$DT_WORK/writes.log"
}

frame_is_at() {
    local x y _
    read -r x y _ _ < <(dt_main_frame) || return 1
    [ "$x $y" = "$1 $2" ]
}

# The table at its design size is ten columns of cards 43 x 64 from 95 pixels in, six rows
# from its top. The third row is full: its first two places are turned.
card_x=(95 138)
card_y=128
turn_two_cards() {
    local x y
    IFS='x+' read -r _ _ x y <<<"$table"
    xdotool mousemove $((x + card_x[0] + 21)) $((y + card_y + 32)) click 1
    xdotool mousemove $((x + card_x[1] + 21)) $((y + card_y + 32)) click 1
}
second_card() {
    local x y
    IFS='x+' read -r _ _ x y <<<"$table"
    echo "43x64+$((x + card_x[1]))+$((y + card_y))"
}
second_card_is_up() {
    dt_grab "$DT_WORK/now.png" root "$(second_card)"
    [ "$(compare -metric AE "$DT_WORK/card-before.png" "$DT_WORK/now.png" 2>&1)" != 0 ]
}

case_signal() {
    local signal=$1 state=$2
    dt_log "case: SIG$signal while the game $([ "$state" = pause ] && echo "pauses in a turn" || echo "waits for a player")"
    dt_make_copy "$program"
    # Two people; a long wait after a pair is turned, so a turn stays in its pause.
    dt_write_settings 6735 9345 1500 1500 "11=Match Flip Time = 10" "12=No Match Flip Time = 10"
    dt_start_program
    win=$(dt_wait_window '^Pairlore$')
    dt_wait_for "the stored place" "$DT_TIMEOUT" frame_is_at 100 100
    # The place the file must get is where the window really is: moved away from the stored one.
    xdotool windowmove "$win" 240 160
    dt_wait_for "the window to move" "$DT_TIMEOUT" eval '! frame_is_at 100 100'
    local frame
    frame=$(dt_main_frame)
    if [ "$state" = pause ]; then
        dt_wait_for "the table" "$DT_TIMEOUT" table_region "$win"
        table=$(table_region "$win")
        [ "${table%%+*}" = 621x385 ] || dt_fail "the table is $table, not at its design size"
        dt_grab "$DT_WORK/card-before.png" root "$(second_card)"
        turn_two_cards
        dt_wait_for "two cards up, in the pause of the turn" "$DT_TIMEOUT" second_card_is_up
    fi
    start_watching_writes
    kill -s "$signal" "$DT_PID"
    dt_wait_gone
    dt_expect "exit status after SIG$signal" "$DT_STATUS" 0
    local writes
    writes=$(settings_writes)
    dt_expect "settings files written" "$writes" 1
    dt_expect "stored frame" "$(dt_stored_frame)" "$frame"
    # Only the place was written: the spacer lines come back empty, the options as they were.
    dt_expect "line 2" "$(dt_ini_line 2)" ""
    dt_expect "line 11" "$(dt_ini_line 11)" "Match Flip Time = 10"
    # The single-copy lock beside the settings file is free again.
    local lock=$DT_DIR/Pairlore.ini.lock
    [ ! -e "$lock" ] || flock -n "$lock" true || dt_fail "the lock is still held"
    dt_log "ok: the lock is free"

    dt_start_program
    win=$(dt_wait_window '^Pairlore$')
    dt_expect "the next start's window" "$(xdotool getwindowname "$win")" Pairlore
    dt_wait_for "the frame where it was stored" "$DT_TIMEOUT" dt_frame_is "$frame"
    dt_expect "windows of the next start" "$(dt_window_count)" 1
    dt_keys "$win" F3
    dt_wait_gone
}

for signal in TERM HUP INT; do
    for state in play pause; do
        case_signal "$signal" "$state"
    done
done
dt_log "PASS: the session's end"
