# shellcheck shell=bash
# The two sides of a network game on one desktop, for the network game's desktop test and its
# bench: each side a copy of the program in a folder of its own with its own home, started with
# its network log on (each line with the seconds since boot, one clock for both). Source it
# after common.sh, with the program to copy in $program.

# A TCP port on 127.0.0.1 that nothing listens on now.
free_port() {
    python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])'
}

# One copy of the program per side (host, guest, local), each in a folder of its own with its own
# home: the settings file beside the program, the records and switches under that home. Player
# One is the computer at SKILL, and no delay holds it up; more settings lines may follow, as
# for dt_settings_lines.
declare -A dir home pid exe
make_side() {
    local side=$1 left=$2 skill=$3
    shift 3
    dt_make_copy "$program"
    dir[$side]=$DT_DIR
    exe[$side]=$DT_PROGRAM
    home[$side]=$DT_WORK/home-$side
    mkdir -p "${home[$side]}/.config/Pairlore" "${home[$side]}/.local/share"
    cp "$XDG_CONFIG_HOME/Pairlore/Switches.ini" "${home[$side]}/.config/Pairlore/"
    dt_write_settings 6735 9345 1500 "$left" "3=Player 1 = Computer" \
        "5=Player 1 Computer Skill = $skill" "11=Match Flip Time = 0" "12=No Match Flip Time = 0" \
        "13=Time Between Computer Selections = 0" "14=Time Between Computer Matches = 0" "$@"
}

# Starts one side with the arguments given; its log in its folder. Sets pid[side].
start_side() {
    local side=$1
    shift
    set -m
    (cd "${dir[$side]}" && HOME=${home[$side]} XDG_CONFIG_HOME=${home[$side]}/.config \
        XDG_DATA_HOME=${home[$side]}/.local/share QT_LOGGING_RULES=pairlore.net.info=true \
        QT_MESSAGE_PATTERN='%{time boot} %{category}: %{message}' \
        exec "${exe[$side]}" "$@") >>"${dir[$side]}/program.log" 2>&1 &
    pid[$side]=$!
    set +m
    DT_PIDS+=("${pid[$side]}")
}

# The side's main window, or its other visible windows (its dialogs).
main_window() { DT_PID=${pid[$1]} dt_find_window '^Pairlore$'; }
other_windows() {
    local main
    main=$(main_window "$1") || return 1
    xdotool search --all --pid "${pid[$1]}" --onlyvisible 2>/dev/null | grep -vx "$main"
}
logged() { grep -q "pairlore.net: $2" "${dir[$1]}/program.log"; }
log_of() { [ -f "${dir[$1]:-}/program.log" ] && sed "s/^/      /" "${dir[$1]}/program.log" | tail -n 40 >&2; }
# Fails with the end of each side's log.
fail() {
    local side
    for side in "${!dir[@]}"; do
        dt_log "$side log (end):" && log_of "$side"
    done
    dt_fail "$@"
}
wait_logged() {
    local side=$1 what=$2 timeout=${3:-$DT_TIMEOUT}
    local deadline=$((SECONDS + timeout))
    until logged "$side" "$what"; do
        [ "$SECONDS" -ge "$deadline" ] && fail "the $side did not log '$what' within ${timeout}s"
        dt_process_gone "${pid[$side]}" && fail "the $side ended before it logged '$what'"
        sleep 0.2
    done
    dt_log "ok: the $side logged '$what'"
}

# The host's windows other than those listed in $host_before: the question about a guest.
host_question() {
    other_windows host | grep -vxF "${host_before:-none}" | sort -n | tail -n 1 | grep .
}

# Starts the guest with ARGS and has the host's player accept it (Alt+A), after Enter: Enter
# must not let the guest in. Should Enter refuse, the guest, told so, is started again to ask
# once more.
join_and_accept() {
    local dialog n
    # The host may say that it waits for a guest, in a window of its own: give it the time to
    # show before the windows are counted.
    for ((n = 0; n < 20; n++)); do
        other_windows host >/dev/null && break
        sleep 0.1
    done
    host_before=$(other_windows host)
    start_side guest "$@"
    DT_PID=${pid[guest]} dt_wait_window '^Pairlore$' >/dev/null || fail "no guest window"
    wait_logged guest connected
    dt_wait_for "the host to ask about the guest" "$DT_TIMEOUT" host_question
    dialog=$(host_question)
    dt_log "the host asks: $(xdotool getwindowname "$dialog")"
    dt_keys "$dialog" Return
    sleep 1
    logged host "deal 1 started" && fail "Enter accepted the guest"
    if ! host_question >/dev/null; then
        wait_logged guest "ended refused"
        dt_log "ok: Enter refused the guest; it joins again"
        # It says so in a message of its own; the session's end closes it all the same.
        kill -TERM "${pid[guest]}"
        dt_wait_gone "${pid[guest]}"
        [ "$DT_STATUS" = 0 ] || fail "the refused guest ended with status $DT_STATUS on SIGTERM"
        start_side guest "$@"
        DT_PID=${pid[guest]} dt_wait_window '^Pairlore$' >/dev/null || fail "no guest window"
        dt_wait_for "the host to ask about the guest again" "$DT_TIMEOUT" host_question
        dialog=$(host_question)
    else
        dt_log "ok: Enter left the question open"
    fi
    dt_keys "$dialog" alt+a
    wait_logged host "deal 1 started"
    wait_logged guest "deal 1 started"
}
