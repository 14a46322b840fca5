#!/usr/bin/env bash
# A look at the network game's boxes in the program itself, on a real desktop (Xvfb + openbox):
# two copies over loopback, Ann hosting and Bea joining, both people. Each step is screenshotted
# whole (the screen) into OUT_DIR as lobby-<step>.png. Not a test; for a person to view the
# pictures, or to compare two builds of the program picture by picture (with a fixed PORT).
#   tests/netwindow/look_lobby.sh [PROGRAM] [OUT_DIR] [PORT]   (default: build/pairlore, ./shots)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "${1:-build/pairlore}")
out=$(mkdir -p "${2:-shots}" && cd "${2:-shots}" && pwd)
. "$here/../desktop/common.sh"
. "$here/../desktop/net_sides.sh"
port=${3:-$(free_port)}

dt_start_themed_desktop default
person() { # side name left (in twips, 15 to a pixel)
    make_side "$1" "$3" 5 "3=Player 1 = Person" "4=Player 1 Person Name = $2"
}
shot() {
    sleep "${2:-0.7}"
    dt_grab "$out/lobby-$1.png" root
    dt_log "$out/lobby-$1.png"
}
# The newest visible window of a side other than its main window.
newest_box() { other_windows "$1" | sort -n | tail -n 1 | grep .; }

person host Ann 0
person guest Bea 9750
# The join dialog, as the Game menu opens it (finding games as this machine's Avahi allows).
start_side guest
guest_win=$(DT_PID=${pid[guest]} dt_wait_window '^Pairlore$') || fail "no guest window"
dt_keys "$guest_win" alt+g j
dt_wait_for "the join dialog" "$DT_TIMEOUT" newest_box guest
shot join-dialog 1.5
kill -TERM "${pid[guest]}"
dt_wait_gone "${pid[guest]}"

start_side host --host "$port"
wait_logged host "listening $port"
host_win=$(DT_PID=${pid[host]} dt_wait_window '^Pairlore$') || fail "no host window"
dt_wait_for "the host's waiting box" "$DT_TIMEOUT" newest_box host
shot host-waiting
# The box blocks nothing: Help opens beside it (where the program's box allows).
dt_keys "$host_win" F1
if help_win=$(DT_PID=${pid[host]} dt_wait_window '^Pairlore Help$' 5 2>/dev/null); then
    shot host-help
    dt_keys "$help_win" Escape
    sleep 0.5
else
    dt_log "no help window while hosting"
fi

host_before=$(other_windows host)
start_side guest --join "127.0.0.1:$port"
guest_win=$(DT_PID=${pid[guest]} dt_wait_window '^Pairlore$') || fail "no guest window"
wait_logged guest connected
shot guest-waiting 1.5
dt_wait_for "the host's question" "$DT_TIMEOUT" host_question
shot host-asked

# Refused: the guest reads why.
dt_keys "$(host_question)" alt+r
wait_logged guest "ended refused"
shot guest-refused

# Joined again and let in; F2 on the host is an offer the guest is asked about.
kill -TERM "${pid[guest]}"
dt_wait_gone "${pid[guest]}"
: >"${dir[guest]}/program.log"
host_before=$(other_windows host)
start_side guest --join "127.0.0.1:$port"
guest_win=$(DT_PID=${pid[guest]} dt_wait_window '^Pairlore$') || fail "no guest window"
dt_wait_for "the host's question" "$DT_TIMEOUT" host_question
dt_keys "$(host_question)" alt+a
wait_logged host "deal 1 started"
wait_logged guest "deal 1 started"
shot playing
dt_keys "$host_win" F2
dt_wait_for "the guest's question" "$DT_TIMEOUT" newest_box guest
shot offer-waiting

# Declined: the host hears it; then the guest leaves and the host reads that it did.
dt_keys "$(newest_box guest)" alt+d
shot offer-declined
dt_keys "$guest_win" alt+g l
wait_logged host "ended peer-left"
shot host-told
