#!/usr/bin/env bash
# A stored name that looks like markup on a real desktop: a name holding an image tag that
# points to a FIFO must neither keep the window from appearing nor make the program open
# the FIFO (reading one waits for a writer forever). The name is shown as typed.
# Usage: test_plain_names.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1

dt_start_themed_desktop default
dt_make_copy "$program"
fifo=$DT_WORK/names/picture.png
mkdir -p "$(dirname "$fifo")"
mkfifo "$fifo" || dt_fail "cannot make a FIFO"
dt_write_settings 6075 9315 600 900 "4=Player 1 Person Name = <img src=\"$fifo\">" \
    "8=Player 2 Person Name = <u>Bob</u>"

# A reader of the FIFO, or one waiting to open it, lets a writer open it without waiting;
# with none, the open fails at once (ENXIO).
fifo_has_reader() {
    python3 -c 'import os, sys
try:
    os.close(os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK))
except OSError:
    sys.exit(1)' "$fifo"
}

dt_log "case: the window appears with the names as typed"
dt_start_program
win=$(dt_wait_window '^Pairlore$')
dt_log "ok: the main window $win appeared"
# The Records window's first line holds both names too.
dt_keys "$win" alt+g r
dt_wait_window '^Pairlore Records$' >/dev/null
sleep 1
fifo_has_reader && dt_fail "the program opened the FIFO named in a player's name"
ls -l "/proc/$DT_PID/fd" 2>/dev/null | grep -q "$fifo" && dt_fail "the FIFO is held open"
dt_process_gone "$DT_PID" && dt_fail "the program ended"
dt_log "ok: the FIFO stays unopened"
dt_screenshot plain-names
