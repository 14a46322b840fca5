# shellcheck shell=bash
# What the network-namespace tests share: a work folder for their logs, the processes they
# started and how those are stopped, a failure that shows the logs' ends, and a bounded wait.
# Source it, then define a cleanup that calls stop_pids, removes the test's own namespaces and
# calls remove_work, and trap it on EXIT.

work=$(mktemp -d)
pids=()

# Ends every process the test started: politely, then after 5 s for good.
stop_pids() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
}

remove_work() {
  if [ -n "${KEEP_LOGS:-}" ]; then echo "logs in $work"; else rm -rf "$work"; fi
}

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    echo "--- $(basename "$log")"
    tail -n 30 "$log"
  done
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
