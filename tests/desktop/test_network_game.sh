#!/usr/bin/env bash
# A network game between two copies of the program on one desktop, over loopback: the hosting
# box names where to join and leaves Help usable, the host's player is asked about the guest and accepts it from the keyboard (Enter does not accept), the
# two computers play whole deals one after the other, and both logs tell the same game (the same
# cards in the same order, the same scores summing to 52, every commitment checked). F3 on the
# guest ends it there; the host hears that the guest left and plays on in its window.
# Usage: test_network_game.sh PROGRAM
# With PAIRLORE_NET_SHOT=FILE, a screenshot of both windows in the middle of a deal is saved
# there.
set -uo pipefail
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/net_sides.sh"
program=$1
help_closed() { ! xdotool search --all --pid "${pid[host]}" --onlyvisible --name '^Pairlore Help$' >/dev/null 2>&1; }
here=$(cd "$(dirname "$0")" && pwd)
deals=${PAIRLORE_NET_DEALS:-3}

dt_start_themed_desktop default

port=$(free_port)
make_side host 0 10
make_side guest 9750 5

start_side host --host "$port"
wait_logged host "listening $port"
host_win=$(DT_PID=${pid[host]} dt_wait_window '^Pairlore$') || fail "no host window"

# The hosting box says where a friend can join (an address with the port, when this machine
# has one another could reach) and blocks nothing: Help opens beside it, and it stays.
wait_logged host "reachable at "
grep -Eq "pairlore.net: reachable at (nothing|.*:$port)" "${dir[host]}/program.log" ||
    fail "the hosting box names no address with port $port"
dt_wait_for "the hosting box" "$DT_TIMEOUT" other_windows host
hosting_box=$(other_windows host | tail -n 1)
dt_keys "$host_win" F1
help_win=$(DT_PID=${pid[host]} dt_wait_window '^Pairlore Help$') ||
    fail "Help did not open beside the hosting box"
xdotool search --all --pid "${pid[host]}" --onlyvisible 2>/dev/null | grep -qx "$hosting_box" ||
    fail "the hosting box went when Help opened"
dt_keys "$help_win" Escape
dt_wait_for "Help to close" "$DT_TIMEOUT" help_closed
dt_log "ok: the hosting box names where to join and leaves Help usable"

# The host's player is asked; Enter is no answer that lets a stranger in, Alt+A is.
join_and_accept --join "127.0.0.1:$port"
guest_win=$(main_window guest) || fail "no guest window"

# Both windows side by side in the middle of a deal.
xdotool windowmove "$host_win" 0 60
xdotool windowmove "$guest_win" 650 60
# Well into the first deal (40 cards shown), both windows in one picture.
cards_shown() { [ "$(grep -c 'pairlore.net: card ' "${dir[guest]}/program.log")" -ge "$1" ]; }
if [ -n "${PAIRLORE_NET_SHOT:-}" ]; then
    dt_wait_for "40 cards shown on the guest" 60 cards_shown 40
    read -r _ y _ h < <(dt_frame_geometry "$guest_win")
    mkdir -p "$(dirname "$PAIRLORE_NET_SHOT")"
    dt_grab "$PAIRLORE_NET_SHOT" root "1280x$((y + h))+0+0" || dt_log "no screenshot could be taken"
    dt_log "screenshot: $PAIRLORE_NET_SHOT"
fi

# The computers deal again by themselves, deal after deal.
wait_logged host "deal $deals over" $((deals * 120))
wait_logged guest "deal $deals over" 30
wait_logged host "commitments checked $deals" 30
wait_logged guest "commitments checked $deals" 30
python3 "$here/net_game_logs.py" "${dir[host]}/program.log" "${dir[guest]}/program.log" \
    --min-deals "$deals" >&2 || fail "the two logs tell different games"

# F3 on the guest: it leaves in order, and the host hears it and plays on.
dt_keys "$guest_win" F3
dt_wait_gone "${pid[guest]}"
[ "$DT_STATUS" = 0 ] || fail "the guest ended with status $DT_STATUS"
wait_logged host "ended peer-left"
sleep 0.5
dt_process_gone "${pid[host]}" && fail "the host ended with its guest"
main_window host >/dev/null || fail "the host's window is gone"
[ "$(grep -c 'pairlore.net: ended peer-left' "${dir[host]}/program.log")" = 1 ] ||
    fail "the host's game ended more than once"
dt_log "ok: the host plays on in its window"

# SIGTERM ends the host in order.
kill -TERM "${pid[host]}"
dt_wait_gone "${pid[host]}"
[ "$DT_STATUS" = 0 ] || fail "the host ended with status $DT_STATUS on SIGTERM"
dt_log "PASS: a network game between two copies of the program"
