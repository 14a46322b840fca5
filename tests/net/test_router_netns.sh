#!/usr/bin/env bash
# Hosting across a home router: three network namespaces, a home (192.168.77.2/24 and
# 2001:db8:77::2/64) behind a router (192.168.77.1 and 2001:db8:77::1 inside, 11.77.0.1/24 and
# 2001:db8:100::1/64 outside, forwarding, masquerading IPv4 and letting nothing in unasked with
# nftables, running miniupnpd for NAT-PMP and UPnP IGD 2) and a machine outside (11.77.0.2/24,
# 2001:db8:100::2/64) with no IPv4 route into the home network. The host maps its port through
# the router and opens an IPv6 pinhole; the outside guest joins the router's outside address,
# or the host's IPv6 address through the pinhole, with the invitation the host made for it
# (TLS with the host's key, a one-time ticket); both play a whole deal and must agree on it;
# once the host stops, the router must hold no mapping and no pinhole. Then the router with
# only UPnP, a host that crashed and hosts again (one mapping, not two), and a router with no
# daemon or one that drops everything: no router, within the bound.
# The outside IPv4 network is not a documentation range: miniupnpd refuses to map on an
# outside address in any reserved range. No packet leaves the namespaces, which have no link to the
# machine's own network.
# Needs root (ip netns); skips without it.
# Usage: tests/net/test_router_netns.sh PATH/TO/router_probe
set -euo pipefail

probe=$(realpath "${1:?usage: $0 PATH/TO/router_probe}")
skip() {
  echo "SKIP: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "needs root to make network namespaces"
for tool in ip nft miniupnpd timeout; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
done

id=$$
home="pl-rh-$id"
router="pl-rr-$id"
outside="pl-ro-$id"
inner="pl-ri-$id" # the router's side of the home link
outer="pl-rx-$id" # the router's side of the outside link
external=11.77.0.1
# shellcheck source=tests/net/netns_common.sh
. "$(dirname "$0")/netns_common.sh"
cleanup() {
  stop_pids
  # The veths, the router's rules and its daemon's sockets go with the namespaces.
  for ns in "$home" "$router" "$outside"; do ip netns del "$ns" 2>/dev/null || true; done
  remove_work
}
trap cleanup EXIT

# For commands in the foreground only: a function sent to the background is a subshell, whose
# pid is not the command's.
in_ns() {
  local ns=$1
  shift
  ip netns exec "$ns" "$@"
}

# Sets a kernel setting of a namespace's network ($2 under /proc/sys) to $3, without sysctl(8),
# which a small system may lack.
set_in() {
  # shellcheck disable=SC2016 # $1 and $2 are the inner shell's
  ip netns exec "$1" sh -c 'echo "$2" >"/proc/sys/$1"' sh "$2" "$3"
}

for ns in "$home" "$router" "$outside"; do
  ip netns add "$ns"
  ip -n "$ns" link set lo up
done
ip link add "pl-h-$id" netns "$home" type veth peer name "$inner" netns "$router"
ip link add "pl-o-$id" netns "$outside" type veth peer name "$outer" netns "$router"
ip -n "$home" addr add 192.168.77.2/24 dev "pl-h-$id"
ip -n "$home" link set "pl-h-$id" up
ip -n "$home" route add default via 192.168.77.1
# IPv6 is routed, not translated: the router's firewall alone keeps the outside out.
for ns in "$home" "$router" "$outside"; do
  set_in "$ns" net/ipv6/conf/all/accept_dad 0
  set_in "$ns" net/ipv6/conf/default/accept_dad 0
done
ip -n "$home" addr add 2001:db8:77::2/64 dev "pl-h-$id" nodad
ip -n "$home" -6 route add default via 2001:db8:77::1
ip -n "$router" addr add 192.168.77.1/24 dev "$inner"
ip -n "$router" addr add "$external/24" dev "$outer"
ip -n "$router" addr add 2001:db8:77::1/64 dev "$inner" nodad
ip -n "$router" addr add 2001:db8:100::1/64 dev "$outer" nodad
ip -n "$router" link set "$inner" up
ip -n "$router" link set "$outer" up
ip -n "$outside" addr add 11.77.0.2/24 dev "pl-o-$id"
ip -n "$outside" addr add 2001:db8:100::2/64 dev "pl-o-$id" nodad
ip -n "$outside" link set "pl-o-$id" up
ip -n "$outside" -6 route add 2001:db8:77::/64 via 2001:db8:100::1
set_in "$router" net/ipv4/ip_forward 1
set_in "$router" net/ipv6/conf/all/forwarding 1
# The outside machine reaches the home's IPv4 network only through a mapping on the router.
if in_ns "$outside" ip route get 192.168.77.2 >/dev/null 2>&1; then
  fail "the outside namespace has a route into the home network"
fi

# The router's firewall: forward what the home sends and the answers, masquerade IPv4 on the
# way out, and the chains miniupnpd fills with its mappings and pinholes (its own forward and
# NAT chains).
in_ns "$router" nft -f - <<NFT
table inet miniupnpd {
  chain forward_miniupnpd {
  }
  chain prerouting_miniupnpd {
  }
  chain postrouting_miniupnpd {
  }
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "$inner" accept
    jump forward_miniupnpd
  }
  chain prerouting {
    type nat hook prerouting priority -100; policy accept;
    jump prerouting_miniupnpd
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    jump postrouting_miniupnpd
    oifname "$outer" masquerade
  }
}
NFT

# Starts miniupnpd in the router with NAT-PMP on or off ($1: yes or no).
daemon_pid=
start_daemon() {
  cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=$outer
listening_ip=$inner
enable_natpmp=$1
enable_upnp=yes
secure_mode=yes
system_uptime=yes
upnp_table_name=miniupnpd
upnp_nat_table_name=miniupnpd
upnp_forward_chain=forward_miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
uuid=5e1f3c2a-7d0b-4f6e-9a51-pl$(printf '%010d' "$id")
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
  ip netns exec "$router" miniupnpd -d -f "$work/miniupnpd.conf" -P "$work/miniupnpd-$1.pid" \
    >"$work/miniupnpd-$1.log" 2>&1 &
  daemon_pid=$!
  pids+=("$daemon_pid")
  wait_for 100 grep -q "HTTP listening" "$work/miniupnpd-$1.log" ||
    fail "miniupnpd did not start"
}
stop_daemon() {
  local watchdog
  kill "$daemon_pid"
  (sleep 5 && kill -9 "$daemon_pid" 2>/dev/null) &
  watchdog=$!
  wait "$daemon_pid" 2>/dev/null || true
  kill "$watchdog" 2>/dev/null || true
}

# The port forwarded by the router, as its NAT chain holds it: "192.168.77.2:PORT" per rule.
mappings_of() {
  in_ns "$router" nft list chain inet miniupnpd prerouting_miniupnpd |
    grep -o "dport $1 dnat ip to [0-9.:]*" | sed 's/.* to //' || true
}

# The rules that let the outside in to port $1 (mappings and pinholes).
openings_of() {
  in_ns "$router" nft list chain inet miniupnpd forward_miniupnpd | grep -c "dport $1 " || true
}

# Hosts on port $1 and plays a deal against a guest outside that joins at $3 (the router's
# outside address, or the host's IPv6 address); $2 is the protocol expected.
play_across() {
  local port=$1 method=$2 join=$3 host_pid guest_pid
  ip netns exec "$home" timeout 60 "$probe" host "$port" 50 >"$work/host-$port.log" 2>&1 &
  host_pid=$!
  pids+=("$host_pid")
  wait_for 100 grep -q '^mapped\|^FAULT' "$work/host-$port.log" || fail "the host did not map"
  grep -qx "mapped $external $port $method" "$work/host-$port.log" ||
    fail "mapped as \"$(grep '^mapped\|^FAULT' "$work/host-$port.log")\", expected $external $port by $method"
  [ "$(mappings_of "$port")" = "192.168.77.2:$port" ] ||
    fail "the router forwards port $port to \"$(mappings_of "$port")\""
  grep -qx "pinholes 2001:db8:77::2" "$work/host-$port.log" ||
    fail "no pinhole: \"$(grep '^pinholes' "$work/host-$port.log")\""
  [ "$(openings_of "$port")" = 2 ] || fail "the router lets port $port in by $(openings_of "$port") rules, not 2"
  echo "$method: $(grep '^mapped' "$work/host-$port.log"), $(grep '^took' "$work/host-$port.log")"

  local link
  link=$(sed -n "s/^link $join //p" "$work/host-$port.log")
  [ -n "$link" ] || fail "the host made no invitation to $join"
  ip netns exec "$outside" timeout 60 "$probe" guest "$link" 50 >"$work/guest-$port.log" 2>&1 &
  guest_pid=$!
  pids+=("$guest_pid")
  wait "$guest_pid" || fail "the guest ended with $?"
  wait "$host_pid" || fail "the host ended with $?"
  local host_deal guest_deal
  host_deal=$(grep '^deal ' "$work/host-$port.log")
  guest_deal=$(grep '^deal ' "$work/guest-$port.log")
  if [ -z "$host_deal" ] || [ "$host_deal" != "$guest_deal" ]; then
    fail "the two sides saw different deals: \"$host_deal\" and \"$guest_deal\""
  fi
  grep -qx 'invited guest' "$work/host-$port.log" || fail "the guest did not come as the invited friend"
  grep -q '^unmapped' "$work/host-$port.log" || fail "the host did not stop hosting"
  [ -z "$(mappings_of "$port")" ] || fail "the router still forwards port $port after the host stopped"
  [ "$(openings_of "$port")" = 0 ] || fail "the router still lets port $port in after the host stopped"
  echo "$method, joined at $join: $(grep '^first deal' "$work/guest-$port.log"), $host_deal on both sides, mapping and pinhole gone"
}

# 1. A router that speaks both: the host maps by NAT-PMP.
start_daemon yes
play_across 52052 NAT-PMP "$external"
# The same, the guest joining over IPv6 through the pinhole.
play_across 52054 NAT-PMP 2001:db8:77::2
stop_daemon

# 2. UPnP only; first a host that is killed once mapped, as in a crash: the next host on the
# same port replaces its mapping and its pinhole, and there is one of each.
start_daemon no
# Without timeout(1) in between, so that the kill reaches the probe; its own 50 s bound it.
ip netns exec "$home" "$probe" host 52053 50 >"$work/crashed.log" 2>&1 &
crashed=$!
pids+=("$crashed")
wait_for 100 grep -q '^mapped' "$work/crashed.log" || fail "the host that crashes did not map"
kill -9 "$crashed"
wait "$crashed" 2>/dev/null || true
[ "$(mappings_of 52053)" = "192.168.77.2:52053" ] || fail "the crashed host's mapping is not there"
play_across 52053 "UPnP IGD" "$external"
# The second host's mapping and pinhole took the crashed host's places (two rules let the port
# in while it hosted, not four), and nothing of either is left once it is gone.
if in_ns "$router" nft list chain inet miniupnpd prerouting_miniupnpd | grep -q dnat; then
  fail "a mapping is left on the router"
fi
stop_daemon

# 3. No daemon: the router answers NAT-PMP with "port unreachable" and UPnP with nothing.
in_ns "$home" timeout 20 "$probe" norouter 15 >"$work/norouter.log" 2>&1 ||
  fail "no router: the probe ended with $?"
echo "no daemon: $(grep '^outcome' "$work/norouter.log")"

# 4. A router that drops everything from the home: no answer at all.
in_ns "$router" nft -f - <<NFT
table inet pl_silent {
  chain input {
    type filter hook input priority 0; policy accept;
    iifname "$inner" drop
  }
}
NFT
in_ns "$home" timeout 20 "$probe" norouter 15 >"$work/silent.log" 2>&1 ||
  fail "a silent router: the probe ended with $?"
echo "silent router: $(grep '^outcome' "$work/silent.log")"
echo "PASS"
