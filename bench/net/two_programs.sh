#!/usr/bin/env bash
# Two copies of the program playing a network game over loopback on one Xvfb desktop (both
# players computers, no delays), beside one copy playing a local game of two computers for the
# same wall time. Prints the delay from a card turned on one side to its face shown on the other
# (from both logs, which stamp each line with the seconds since boot), and for each program the
# CPU time it used while the games ran and its largest resident memory.
# Usage: bench/net/two_programs.sh PROGRAM [SECONDS]   (default 60 seconds of play)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/desktop/common.sh"
. "$root/tests/desktop/net_sides.sh"
program=$(readlink -f "${1:?usage: two_programs.sh PROGRAM [SECONDS]}")
seconds=${2:-60}
ticks=$(getconf CLK_TCK)

# CPU seconds (user and system) the process has used so far.
# (utime and stime are the 14th and 15th fields, the 12th and 13th after the name.)
cpu_of() { sed 's/.*) //' "/proc/$1/stat" | awk -v t="$ticks" '{ printf "%.2f\n", ($12 + $13) / t }'; }
# Its largest resident memory so far, in MiB.
peak_of() { awk '/^VmHWM:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }
report() {
    local what=$1 id=$2 start=$3 used
    used=$(awk -v a="$(cpu_of "$id")" -v b="$start" 'BEGIN { printf "%.2f", a - b }')
    printf '%-30s CPU %6.2f s in %d s (%4.1f %%), peak RSS %6.1f MiB\n' "$what" "$used" \
        "$seconds" "$(awk -v u="$used" -v s="$seconds" 'BEGIN { print u * 100 / s }')" \
        "$(peak_of "$id")"
}

dt_start_themed_desktop default
port=$(free_port)

# The network game.
make_side host 0 10
make_side guest 9750 10
start_side host --host "$port"
wait_logged host "listening $port"
DT_PID=${pid[host]} dt_wait_window '^Pairlore$' >/dev/null || fail "no host window"
join_and_accept --join "127.0.0.1:$port"
host_cpu=$(cpu_of "${pid[host]}")
guest_cpu=$(cpu_of "${pid[guest]}")
sleep "$seconds"
echo "Network game, $seconds s of play on $(nproc) cores ($(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1))"
report "  host (computer, skill 10)" "${pid[host]}" "$host_cpu"
report "  guest (computer, skill 10)" "${pid[guest]}" "$guest_cpu"
for side in host guest; do kill -TERM "${pid[$side]}"; done
for side in host guest; do dt_wait_gone "${pid[$side]}"; done
python3 "$root/tests/desktop/net_game_logs.py" "${dir[host]}/program.log" \
    "${dir[guest]}/program.log" --figures-only | sed 's/^/  /'
echo "  deals finished: host $(grep -c 'pairlore.net: deal [0-9]* over' "${dir[host]}/program.log")," \
    "guest $(grep -c 'pairlore.net: deal [0-9]* over' "${dir[guest]}/program.log")"

# The local game: both players computers at skill 10 in one window, no delays.
make_side local 0 10 "7=Player 2 = Computer" "9=Player 2 Computer Skill = 10"
start_side local
DT_PID=${pid[local]} dt_wait_window '^Pairlore$' >/dev/null || fail "no window"
local_cpu=$(cpu_of "${pid[local]}")
sleep "$seconds"
echo "Local game of two computers, $seconds s of play"
report "  the one program" "${pid[local]}" "$local_cpu"
kill -TERM "${pid[local]}"
dt_wait_gone "${pid[local]}"
