#!/usr/bin/env bash
# An invitation between two copies of the program on one desktop, over loopback. The hosting box
# offers "Invite over the Internet...", whose dialog says within its bound that no router answered
# (this desktop has none) and copies a link. A link whose key was changed is refused by the guest
# with a sentence, and nothing is played. The link itself, given to the guest as a desktop hands
# over a clicked one, opens the join dialog filled in; Join connects over TLS 1.3, the host is
# asked about the friend it invited, and the two computers play a deal to its end on both
# sides, every commitment checked. The same link a second time leads to no game.
# Usage: test_invitation.sh PROGRAM
# With PAIRLORE_INVITE_SHOTS=FOLDER, screenshots of the invitation, the join dialog with the link
# and the refused key are saved there.
set -uo pipefail
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/net_sides.sh"
program=$1
command -v xclip >/dev/null || dt_fail "xclip is not installed (scripts/deps installs it)"
shots=${PAIRLORE_INVITE_SHOTS:-}
shot() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    sleep 0.5
    dt_grab "$shots/$1.png" "$2" || dt_log "no screenshot of $1"
    dt_log "screenshot: $shots/$1.png"
}

dt_start_themed_desktop default

port=$(free_port)
make_side host 0 10
make_side guest 9750 5

start_side host --host "$port"
wait_logged host "listening $port"
DT_PID=${pid[host]} dt_wait_window '^Pairlore$' >/dev/null || fail "no host window"
dt_wait_for "the hosting box" "$DT_TIMEOUT" other_windows host
hosting_box=$(other_windows host | tail -n 1)

# The invitation: the router is asked, and the dialog has a link once it answered, within its
# bound (about 2 s; no router here).
asked=$SECONDS
dt_keys "$hosting_box" alt+i
invite=$(DT_PID=${pid[host]} dt_wait_window '^Invite over the Internet$') || fail "no invitation dialog"
wait_logged host "router no router" 10
dt_log "ok: the router's answer came after $((SECONDS - asked)) s"
dt_keys "$invite" alt+c
link=""
for _ in $(seq 50); do
    link=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ -n "$link" ] && break
    sleep 0.1
done
case $link in
pairlore://join\?v=1\&a=*) dt_log "ok: the link copied (${#link} characters)" ;;
*) fail "the clipboard holds no invitation: '${link:0:60}'" ;;
esac
shot invitation "$invite"
dt_keys "$invite" Escape

# A link naming another key: the guest refuses the host that answers, says so, sends nothing.
wrong=$(sed -E 's/&k=[A-Za-z0-9_-]{43}/\&k=AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA/' <<<"$link")
[ "$wrong" != "$link" ] || fail "could not change the link's key"
start_side guest "$wrong"
join=$(DT_PID=${pid[guest]} dt_wait_window '^Join a Network Game$') || fail "no join dialog for the link"
dt_keys "$join" Return
wait_logged guest "ended wrong-key"
dt_wait_for "the guest to say why" "$DT_TIMEOUT" other_windows guest
refusal=$(other_windows guest | tail -n 1)
shot refused-key "$refusal"
logged host "deal 1 started" && fail "a game started with the wrong key"
logged guest "connected" && fail "the guest with the wrong key went on past the handshake"
kill -TERM "${pid[guest]}"
dt_wait_gone "${pid[guest]}"
dt_log "ok: the wrong key refused, nothing played"

# The link as sent: the join dialog filled in, then the host asked about its invited friend.
host_before=$(other_windows host)
start_side guest "$link"
join=$(DT_PID=${pid[guest]} dt_wait_window '^Join a Network Game$') || fail "no join dialog for the link"
shot join-with-link "$join"
clicked=$SECONDS
dt_keys "$join" Return
wait_logged guest "encrypted TLSv1.3"
wait_logged host "encrypted TLSv1.3"
dt_wait_for "the host to ask about its friend" "$DT_TIMEOUT" host_question
question=$(host_question)
dt_log "the host asks: $(xdotool getwindowname "$question")"
dt_keys "$question" alt+a
wait_logged host "deal 1 started"
wait_logged guest "deal 1 started"
dt_log "ok: from Join to the first deal in $((SECONDS - clicked)) s (with the host's answer)"
wait_logged host "deal 1 over" 120
wait_logged guest "deal 1 over" 30
wait_logged host "commitments checked 1" 30
wait_logged guest "commitments checked 1" 30

# The guest leaves, and the host's game goes back to its own table: the same link no longer
# leads to a game (the ticket is spent, and it expired when the hosting ended anyway).
guest_win=$(main_window guest) || fail "no guest window"
dt_keys "$guest_win" F3
dt_wait_gone "${pid[guest]}"
wait_logged host "ended peer-left"
start_side guest "$link"
join=$(DT_PID=${pid[guest]} dt_wait_window '^Join a Network Game$') || fail "no join dialog for the link"
dt_keys "$join" Return
spent() { logged guest "ended ticket" || logged guest "ended connection-refused"; }
dt_wait_for "the guest to be turned away" "$DT_TIMEOUT" spent
[ "$(grep -c 'pairlore.net: deal 1 started' "${dir[guest]}/program.log")" = 1 ] ||
    fail "the spent link started a game"
kill -TERM "${pid[guest]}" "${pid[host]}"
dt_wait_gone "${pid[guest]}"
dt_wait_gone "${pid[host]}"
dt_log "PASS: an invitation between two copies of the program"
