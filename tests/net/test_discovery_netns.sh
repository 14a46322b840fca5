#!/usr/bin/env bash
# Finding a game across a real network: two network namespaces joined by a veth pair
# (10.213.0.1/24 and 10.213.0.2/24), each with its own system bus and Avahi daemon. One side
# publishes a game, the other must find it with its address, port, version and name, and see
# it go when it is withdrawn. Needs root (ip netns); skips without it.
# Usage: tests/net/test_discovery_netns.sh PATH/TO/discovery_probe
set -euo pipefail

probe=$(realpath "${1:?usage: $0 PATH/TO/discovery_probe}")
skip() {
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root to make network namespaces"
for tool in ip unshare avahi-daemon dbus-daemon dbus-send; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
done

id=$$
# shellcheck source=tests/net/netns_common.sh
. "$(dirname "$0")/netns_common.sh"
cleanup() {
  stop_pids
  ip netns del "pl-dns-a-$id" 2>/dev/null || true
  ip netns del "pl-dns-b-$id" 2>/dev/null || true
  ip link del "pl-a-$id" 2>/dev/null || true
  remove_work
}
trap cleanup EXIT

mkdir -p /run/avahi-daemon
ip link add "pl-a-$id" type veth peer name "pl-b-$id"
for side in a b; do
  ns="pl-dns-$side-$id"
  dev="pl-$side-$id"
  address=$([ "$side" = a ] && echo 10.213.0.1 || echo 10.213.0.2)
  ip netns add "$ns"
  ip link set "$dev" netns "$ns"
  ip -n "$ns" addr add "$address/24" dev "$dev"
  ip -n "$ns" link set lo up
  ip -n "$ns" link set "$dev" up

  mkdir -p "$work/$side"
  cat >"$work/$side/bus.conf" <<CONF
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/$side/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF
  cat >"$work/$side/avahi.conf" <<CONF
[server]
host-name=pairlore-$side
use-ipv4=yes
use-ipv6=no
allow-interfaces=$dev
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
CONF
  ip netns exec "$ns" dbus-daemon --config-file="$work/$side/bus.conf" --nofork \
    >"$work/bus-$side.log" 2>&1 &
  pids+=($!)
  wait_for 100 test -S "$work/$side/bus" || fail "the bus of side $side did not start"
  # Each daemon keeps its pid file and socket in a /run/avahi-daemon of its own ($1 is the
  # inner shell's).
  # shellcheck disable=SC2016
  ip netns exec "$ns" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/$side/bus" unshare -m sh -c \
    'mount -t tmpfs tmpfs /run/avahi-daemon && exec avahi-daemon --file="$1" \
       --no-drop-root --no-chroot --no-rlimits --no-proc-title' \
    sh "$work/$side/avahi.conf" >"$work/avahi-$side.log" 2>&1 &
  pids+=($!)
done

avahi_on_bus() {
  dbus-send --bus="unix:path=$work/$1/bus" --print-reply --dest=org.freedesktop.DBus \
    / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Avahi 2>/dev/null |
    grep -q "boolean true"
}
for side in a b; do
  wait_for 150 avahi_on_bus "$side" || fail "Avahi of side $side is not on its bus"
done

run_in() {
  local side=$1
  shift
  ip netns exec "pl-dns-$side-$id" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/$side/bus" \
    QT_QPA_PLATFORM=offscreen "$@"
}

name="Zoë at the table"
run_in a "$probe" publish 4321 "$name" "$work/stop" 60 >"$work/publish.log" 2>&1 &
pids+=($!)
run_in b "$probe" browse "$name" 60 >"$work/browse.log" 2>&1 &
browser=$!
pids+=("$browser")

wait_for 300 grep -q '^found' "$work/browse.log" || fail "the guest did not find the game"
read -r _ found_rest <"$work/browse.log"
# The protocol's version the game announces is the one the program speaks.
protocol=$(dirname "$0")/../../src/net/NetProtocol.h
version=$(sed -n 's/.*kProtocolMajor = \([0-9]*\);.*/\1/p' "$protocol").$(sed -n 's/.*kProtocolMinor = \([0-9]*\);.*/\1/p' "$protocol")
expected="$name 10.213.0.1 4321 $version pairlore-a.local"
[ "$found_rest" = "$expected" ] || fail "found \"$found_rest\", expected \"$expected\""
grep -q "^published $name\$" "$work/publish.log" || fail "the host did not say it published"
echo "found: $found_rest"

touch "$work/stop"
wait_for 200 grep -q '^gone' "$work/browse.log" || fail "the game did not go when withdrawn"
wait "$browser" || fail "the browser ended with $?"
echo "gone after withdrawal"

# Two hosts under one name: the daemons find the clash, and one host takes Avahi's alternative.
for side in a b; do
  run_in "$side" "$probe" publish 4321 Twin "$work/stop-$side" 60 >"$work/twin-$side.log" 2>&1 &
  pids+=($!)
done
both_published() { grep -q '^published' "$work/twin-a.log" && grep -q '^published' "$work/twin-b.log"; }
wait_for 300 both_published || fail "the two hosts of one name were not both published"
names=$(cat "$work/twin-a.log" "$work/twin-b.log" | grep '^published' | sort | tr '\n' '/')
[ "$names" = "published Twin/published Twin #2/" ] || fail "published as \"$names\""
echo "one name on two hosts: ${names%/}"
touch "$work/stop-a" "$work/stop-b"
echo "PASS"
