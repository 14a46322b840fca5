#!/usr/bin/env bash
# A second start hands its network game to the running copy on one desktop: a plain second start
# still shows the warning and ends; a second start with an invitation link (as a desktop starts
# the program for a clicked one) ends at once and the running copy opens its join dialog with
# the link, joining nothing until asked to; a second start with --join ends at once with status 0, and
# the running copy comes to the front and joins the game hosted by another copy over loopback.
# While that game runs, a second start with --host is refused in the running copy's window with
# a sentence, and also ends with status 0.
# Usage: test_handoff.sh PROGRAM
# With PAIRLORE_HANDOFF_SHOT=FILE, a screenshot of the refusal is saved there.
set -uo pipefail
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/net_sides.sh"
program=$1

dt_start_themed_desktop default

port=$(free_port)
make_side host 0 10
make_side running 9750 5
# A second start is the running copy's program, settings and home once more.
dir[second]=${dir[running]} exe[second]=${exe[running]} home[second]=${home[running]}

start_side host --host "$port"
wait_logged host "listening $port"
host_win=$(DT_PID=${pid[host]} dt_wait_window '^Pairlore$') || fail "no host window"
start_side running
running_win=$(DT_PID=${pid[running]} dt_wait_window '^Pairlore$') || fail "no running window"

dt_log "case: a plain second start shows the warning and ends"
start_side second
warning=$(DT_PID=${pid[second]} dt_wait_window '^Warning$') || fail "no warning"
dt_keys "$warning" Return
dt_wait_gone "${pid[second]}"
[ "$DT_STATUS" = 0 ] || fail "the plain second start ended with status $DT_STATUS"
dt_log "ok: the warning was shown"

dt_log "case: a clicked invitation goes to the running copy's join dialog"
# What a desktop runs for a clicked pairlore:// link: the program with the link alone.
link="pairlore://join?v=1&a=127.0.0.1:$port&k=$(printf 'A%.0s' $(seq 43))&t=$(printf 'A%.0s' $(seq 22))"
start_side second "$link"
dt_wait_gone "${pid[second]}"
[ "$DT_STATUS" = 0 ] || fail "the second start with a link ended with status $DT_STATUS"
join=$(DT_PID=${pid[running]} dt_wait_window '^Join a Network Game$') ||
    fail "the running copy did not open the join dialog with the link"
dt_keys "$join" Escape
dt_wait_for "the join dialog to close" "$DT_TIMEOUT" bash -c "! xdotool search --all --pid ${pid[running]} --onlyvisible | grep -qx $join"
logged running "connected" && fail "the running copy joined before its player said so"
dt_log "ok: the link opened the join dialog and nothing was joined"

dt_log "case: a second start's --join goes to the running copy"
# Another window in front, so that coming to the front is seen; every window made active from
# here on is written down (the host's question takes the front soon after).
xdotool windowactivate --sync "$host_win" >/dev/null 2>&1
xprop -root -spy _NET_ACTIVE_WINDOW >"$DT_WORK/active" 2>&1 &
DT_PIDS+=("$!")
host_before=$(other_windows host)
start_side second --join "127.0.0.1:$port"
dt_wait_gone "${pid[second]}"
[ "$DT_STATUS" = 0 ] || fail "the second start ended with status $DT_STATUS"
wait_logged running connected
in_front() { grep -qi "window id # $(printf '0x%x' "$running_win")\$" "$DT_WORK/active"; }
dt_wait_for "the running copy's window to come to the front" "$DT_TIMEOUT" in_front
dt_log "ok: the running copy came to the front and joined"
dt_wait_for "the host to ask about the guest" "$DT_TIMEOUT" host_question
dt_keys "$(host_question)" alt+a
wait_logged host "deal 1 started"
wait_logged running "deal 1 started"

dt_log "case: a second start's --host while the game runs is refused with a sentence"
running_before=$(other_windows running)
refusal() { other_windows running | grep -vxF "${running_before:-none}" | tail -n 1 | grep .; }
start_side second --host
dt_wait_gone "${pid[second]}"
[ "$DT_STATUS" = 0 ] || fail "the refused second start ended with status $DT_STATUS"
dt_wait_for "the refusal in the running copy's window" "$DT_TIMEOUT" refusal
box=$(refusal)
if [ -n "${PAIRLORE_HANDOFF_SHOT:-}" ]; then
    mkdir -p "$(dirname "$PAIRLORE_HANDOFF_SHOT")"
    dt_grab "$PAIRLORE_HANDOFF_SHOT" root || dt_log "no screenshot could be taken"
    dt_log "screenshot: $PAIRLORE_HANDOFF_SHOT"
fi
dt_keys "$box" Return
dt_wait_for "the refusal to close" "$DT_TIMEOUT" bash -c "! xdotool search --all --pid ${pid[running]} --onlyvisible | grep -qx $box"
logged running "listening" && fail "the running copy hosted beside its game"
dt_log "ok: the refusal was shown and the game went on"

kill -TERM "${pid[running]}" "${pid[host]}"
dt_wait_gone "${pid[running]}"
dt_wait_gone "${pid[host]}"
dt_log "PASS: a second start hands its network game to the running copy"
