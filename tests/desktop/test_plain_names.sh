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
# The program starts in its own folder, where the image's name leads; the whole tag fits
# in a name (32 characters), so the name is read as it is.
fifo=$DT_DIR/p.png
mkfifo "$fifo" || dt_fail "cannot make a FIFO"
dt_write_settings 6075 9315 600 900 "4=Player 1 Person Name = <img src=\"p.png\">" \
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
win=$(dt_wait_window '^Pairlore$') || dt_fail "the main window did not appear"
dt_log "ok: the main window $win appeared"
# The Records window's first line holds both names too.
dt_keys "$win" alt+g r
dt_wait_window '^Pairlore Records$' >/dev/null || dt_fail "the Records window did not appear"
sleep 1
fifo_has_reader && dt_fail "the program opened the FIFO named in a player's name"
ls -l "/proc/$DT_PID/fd" 2>/dev/null | grep "$fifo" >/dev/null && dt_fail "the FIFO is held open"
[ "$(dt_ini_line 4)" = 'Player 1 Person Name = <img src="p.png">' ] ||
    dt_fail "the name was not kept as it was"
dt_process_gone "$DT_PID" && dt_fail "the program ended"
dt_log "ok: the FIFO stays unopened"
dt_screenshot plain-names
