# shellcheck shell=bash
# Shared harness for the tests that run the real program on a real X desktop (Xvfb + openbox)
# and drive it with real input events (XTEST through xdotool). Source it from a test script:
#
#   . "$(dirname "$0")/harness.sh"
#   dt_start_desktop                    # Xvfb on a free display + openbox; exports DISPLAY
#   dt_make_copy /path/to/pairlore      # temporary folder with the program and its data
#   dt_start_program                    # starts the copy; DT_PID is its process id
#   win=$(dt_wait_window)               # its visible main window
#
# Everything it starts is killed by the EXIT trap it installs (dt_cleanup). Every wait has a
# deadline (DT_TIMEOUT seconds, default 20, scaled for a loaded machine); nothing relies on a
# fixed sleep alone.
#
# Variables (read after the calls that set them):
#   DISPLAY       the display the desktop runs on (set by dt_start_desktop)
#   DT_WORK       the harness's own temporary folder (HOME, runtime folder, logs, shots)
#   DT_DIR        the folder holding the program copy (set by dt_make_copy)
#   DT_PROGRAM    the program copy's path;  DT_INI  its settings file (beside it)
#   DT_PID        the running program's process id (set by dt_start_program)
#   DT_SHOTS      where screenshots are written (default: $DT_WORK/shots, or as set before)
#   DT_TIMEOUT    default deadline in seconds for the waits
#
# Functions (names are stable; other tests rely on them):
#   dt_start_desktop [RC_XML]        start Xvfb and openbox (with this rc.xml if given)
#   dt_stop_desktop                  stop openbox and Xvfb (dt_cleanup does it too)
#   dt_make_copy PROGRAM [FILE...]   copy PROGRAM and its data (Pairlore.html and the modules
#                                    pairlore-*.so beside it, and any FILE given) into a fresh
#                                    folder; sets DT_DIR etc.
#   dt_start_program                 start the copy in the background (log in $DT_DIR/program.log);
#                                    call it directly, not in $(...), so the program is this
#                                    shell's child and DT_PID is set here
#   dt_wait_for DESC TIMEOUT CMD...  poll CMD until it succeeds; fail with DESC at the deadline
#                                    (every DT_POLL seconds, default 0.1; set it higher for a
#                                    costly CMD such as a screen grab)
#   dt_find_window [NAME]            print the id of the program's largest visible window (none:
#                                    status 1); with NAME (a regular expression), only of the
#                                    windows whose title matches it
#   dt_wait_window [NAME] [TIMEOUT]  wait for dt_find_window and print the id
#   dt_window_count                  print how many visible windows the program has (menus
#                                    and other popups included)
#   dt_client_geometry WID           print "x y width height" of the client area on the screen
#   dt_frame_extents WID             print "left right top bottom" of the window manager's frame
#   dt_frame_geometry WID            print "x y width height" of the outer frame on the screen
#   dt_screen_size                   print "width height" of the screen
#   dt_grab FILE [WID] [GEOMETRY]    save the screen (or the window WID; or the part of it
#                                    GEOMETRY, as WxH+X+Y) as FILE (PNG)
#   dt_pixel FILE X Y                print the colour of pixel X,Y of a grabbed FILE as RRGGBB
#   dt_keys WID KEY...               activate WID (waiting for it) and type the keys (XTEST)
#   dt_ini_line N                    print line N (1-based) of the settings file, without CR
#   dt_write_ini LINE...             write the settings file from lines (CR LF ends)
#   dt_process_gone PID              succeed when PID has ended (gone or a zombie)
#   dt_wait_gone [PID] [TIMEOUT]     wait until it has ended, then reap it; its exit status
#                                    lands in DT_STATUS (call it directly, not in $(...))
#   dt_screenshot NAME               save the whole screen as $DT_SHOTS/NAME.png
#   dt_fail MESSAGE                  screenshot, print MESSAGE and the program log, exit 1
#   dt_cleanup                       kill everything the harness started, remove DT_WORK

DT_TIMEOUT=${DT_TIMEOUT:-20}
DT_WORK=$(mktemp -d "${TMPDIR:-/tmp}/pairlore-desktop.XXXXXX")
DT_SHOTS=${DT_SHOTS:-$DT_WORK/shots}
DT_KEEP_SHOTS=0
DT_XVFB_PID=
DT_WM_PID=
DT_PID=
DT_PIDS=()
# shellcheck disable=SC2034 # read by the tests after dt_wait_gone
DT_STATUS=

# The program reads no environment of its own; these only keep Qt and openbox away from the
# user's real files and sessions.
export HOME=$DT_WORK/home
export XDG_RUNTIME_DIR=$DT_WORK/runtime
export XDG_CONFIG_HOME=$HOME/.config
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb QT_AUTO_SCREEN_SCALE_FACTOR=0 QT_ENABLE_HIGHDPI_SCALING=0
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# The desktop tests are not about moving cards or sounds: both switched off, as a player would.
mkdir -p "$XDG_CONFIG_HOME/Pairlore"
printf '[Table]\r\nAnimateCards=Off\r\nSounds=Off\r\n' >"$XDG_CONFIG_HOME/Pairlore/Switches.ini"

dt_log() { printf '[desktop] %s\n' "$*" >&2; }

dt_kill_all() {
    local pid
    # The program goes at once, the window manager is asked to end, and Xvfb too, so that
    # it removes its display lock; whatever has not ended within a few seconds is killed.
    for pid in "${DT_PIDS[@]}"; do
        kill -KILL "$pid"
    done
    for pid in $DT_WM_PID $DT_XVFB_PID; do
        kill -TERM "$pid"
        local deadline=$((SECONDS + 5))
        until dt_process_gone "$pid" || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
        kill -KILL "$pid"
    done
    for pid in "${DT_PIDS[@]}" $DT_WM_PID $DT_XVFB_PID; do
        wait "$pid"
    done
}

dt_cleanup() {
    # Quietly: the shell would report each killed child.
    dt_kill_all >/dev/null 2>&1
    DT_PIDS=() DT_WM_PID='' DT_XVFB_PID=''
    if [ "$DT_KEEP_SHOTS" = 1 ] && [ -d "$DT_SHOTS" ] && [[ $DT_SHOTS == "$DT_WORK"/* ]]; then
        local keep=${TMPDIR:-/tmp}/pairlore-desktop-shots
        mkdir -p "$keep" && cp -f "$DT_SHOTS"/*.png "$keep"/ 2>/dev/null
        dt_log "screenshots kept in $keep"
    fi
    rm -rf "$DT_WORK"
}
trap dt_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

dt_wait_for() {
    local desc=$1 timeout=$2
    shift 2
    local deadline=$((SECONDS + timeout))
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            dt_fail "timed out after ${timeout}s waiting for: $desc"
        fi
        sleep "${DT_POLL:-0.1}"
    done
}

dt_fail() {
    dt_log "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && [ -n "$DT_XVFB_PID" ] && dt_screenshot "failure-$(date +%H%M%S)-$$"
    if [ -n "${DT_DIR:-}" ] && [ -s "$DT_DIR/program.log" ]; then
        dt_log "program log:" && sed 's/^/    /' "$DT_DIR/program.log" >&2
    fi
    exit 1
}

dt_screenshot() {
    mkdir -p "$DT_SHOTS"
    if import -display "$DISPLAY" -window root "$DT_SHOTS/$1.png" 2>/dev/null; then
        DT_KEEP_SHOTS=1
        dt_log "screenshot: $DT_SHOTS/$1.png"
    fi
}

dt_x_answers() { xdpyinfo -display "$1" >/dev/null 2>&1; }

dt_wm_ready() {
    # openbox sets the supporting-WM check window once it manages the screen.
    xprop -root -display "$DISPLAY" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

dt_start_desktop() {
    local rc=${1:-} n
    for ((n = 100 + RANDOM % 200; ; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$DT_WORK/xvfb.log" 2>&1 &
        DT_XVFB_PID=$!
        local deadline=$((SECONDS + DT_TIMEOUT))
        while ! dt_x_answers ":$n"; do
            if dt_process_gone "$DT_XVFB_PID" || [ "$SECONDS" -ge "$deadline" ]; then
                kill -KILL "$DT_XVFB_PID" 2>/dev/null
                wait "$DT_XVFB_PID" 2>/dev/null
                DT_XVFB_PID=
                break
            fi
            sleep 0.1
        done
        [ -n "$DT_XVFB_PID" ] && break
        [ $((n % 100)) -eq 99 ] && dt_fail "no display could be started (see $DT_WORK/xvfb.log)"
    done
    export DISPLAY=:$n
    local args=()
    [ -n "$rc" ] && args=(--config-file "$rc")
    openbox "${args[@]}" >"$DT_WORK/openbox.log" 2>&1 &
    DT_WM_PID=$!
    dt_wait_for "openbox to manage the screen" "$DT_TIMEOUT" dt_wm_ready
    dt_log "desktop on $DISPLAY${rc:+ with $rc}"
}

dt_stop_desktop() {
    local pid
    for pid in $DT_WM_PID $DT_XVFB_PID; do
        kill -TERM "$pid" 2>/dev/null
        dt_wait_for "process $pid to end" "$DT_TIMEOUT" dt_process_gone "$pid"
        { wait "$pid"; } 2>/dev/null
    done
    DT_WM_PID='' DT_XVFB_PID=''
}

dt_make_copy() {
    local program=$1 from
    shift
    from=$(dirname "$program")
    DT_DIR=$(mktemp -d "$DT_WORK/copy.XXXXXX")
    cp "$program" "$DT_DIR/"
    [ -f "$from/Pairlore.html" ] && cp "$from/Pairlore.html" "$DT_DIR/"
    # The modules the program loads when first needed (sounds, network game) sit beside it.
    for module in "$from"/pairlore-*.so; do
        [ -f "$module" ] && cp "$module" "$DT_DIR/"
    done
    [ $# -gt 0 ] && cp "$@" "$DT_DIR/"
    DT_PROGRAM=$DT_DIR/$(basename "$program")
    DT_INI=$DT_DIR/Pairlore.ini
}

dt_start_program() {
    # Job control keeps the child from inheriting the ignored SIGINT that a script's
    # background commands get, so it sees Ctrl+C as a program started in a terminal does.
    set -m
    (cd "$DT_DIR" && exec "$DT_PROGRAM") >>"$DT_DIR/program.log" 2>&1 &
    DT_PID=$!
    set +m
    DT_PIDS+=("$DT_PID")
}

dt_find_window() {
    local ids id
    ids=$(xdotool search --all --pid "$DT_PID" --onlyvisible ${1:+--name "$1"} 2>/dev/null) || return 1
    # The largest visible window of the process is its main window (a dialog names itself).
    local best='' best_area=0 w h
    for id in $ids; do
        read -r _ _ w h < <(dt_client_geometry "$id") || continue
        if [ $((w * h)) -gt "$best_area" ]; then best=$id best_area=$((w * h)); fi
    done
    [ -n "$best" ] && echo "$best"
}

dt_wait_window() {
    local name=${1:-} timeout=${2:-$DT_TIMEOUT}
    dt_wait_for "a visible window${name:+ named $name}" "$timeout" dt_find_window "$name"
    dt_find_window "$name"
}

dt_window_count() {
    xdotool search --all --pid "$DT_PID" --onlyvisible 2>/dev/null | wc -l
}

dt_client_geometry() {
    xwininfo -display "$DISPLAY" -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^  Width:/ {w=$NF} /^  Height:/ {h=$NF}
        END { if (w == "") exit 1; print x, y, w, h }'
}

dt_frame_extents() {
    local line
    line=$(xprop -display "$DISPLAY" -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
    if [[ $line == *=* ]]; then
        echo "${line#*= }" | tr -d ','
    else
        echo "0 0 0 0"
    fi
}

dt_frame_geometry() {
    local x y w h l r t b
    read -r x y w h < <(dt_client_geometry "$1") || return 1
    read -r l r t b < <(dt_frame_extents "$1")
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

dt_screen_size() {
    xdpyinfo -display "$DISPLAY" | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2]; exit }'
}

dt_grab() {
    import -display "$DISPLAY" -window "${2:-root}" ${3:+-crop "$3" +repage} "$1" 2>/dev/null
}

dt_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}

dt_keys() {
    local wid=$1
    shift
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || xdotool windowfocus --sync "$wid"
    xdotool key --clearmodifiers --delay 60 "$@"
}

dt_ini_line() {
    sed -n "${1}p" "$DT_INI" | tr -d '\r'
}

dt_write_ini() {
    printf '%s\r\n' "$@" >"$DT_INI"
}

dt_process_gone() {
    local state
    [ -r "/proc/$1/stat" ] || return 0
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
    [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}

# shellcheck disable=SC2034 # DT_STATUS is read by the tests
dt_wait_gone() {
    local pid=${1:-$DT_PID} timeout=${2:-$DT_TIMEOUT} p
    dt_wait_for "process $pid to end" "$timeout" dt_process_gone "$pid"
    DT_STATUS=0
    { wait "$pid"; } 2>/dev/null || DT_STATUS=$?
    local kept=()
    for p in "${DT_PIDS[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
    DT_PIDS=("${kept[@]}")
}
