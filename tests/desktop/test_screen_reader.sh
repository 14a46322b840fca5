#!/usr/bin/env bash
# The game heard through a real screen reader: Orca on the accessibility bus, speaking through
# speech-dispatcher into a log instead of a voice. A person plays the computer from the
# keyboard; screen_reader_game.py plays, reads the log and checks what was said. Then two
# computers play a whole game on their own.
# Usage: test_screen_reader.sh PROGRAM
set -uo pipefail

# Orca, the accessibility bus and the program meet on a session bus of their own.
if [ -z "${PAIRLORE_SESSION_BUS:-}" ]; then
    PAIRLORE_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
session_bus=$DBUS_SESSION_BUS_ADDRESS
. "$(dirname "$0")/common.sh"
export DBUS_SESSION_BUS_ADDRESS=$session_bus
# No settings daemon for the bus launcher or Orca to start.
export GSETTINGS_BACKEND=memory
program=$1
here=$(cd "$(dirname "$0")" && pwd)

speech=$DT_WORK/speech.log
orca_debug=$DT_WORK/orca-debug.txt
: >"$speech"

# What this test starts besides the harness's desktop and program; ended before them.
# Orca goes at once; speech-dispatcher and the bus launcher are asked to end, so that they
# take their output module and the accessibility bus with them.
sr_pids=()
orca_pid=
sr_cleanup() {
    local pid
    [ -n "$orca_pid" ] && kill -KILL "$orca_pid"
    for pid in "${sr_pids[@]}"; do kill -TERM "$pid"; done
    for pid in "${sr_pids[@]}"; do
        local deadline=$((SECONDS + 5))
        until dt_process_gone "$pid" || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
        kill -KILL "$pid"
    done
    for pid in $orca_pid "${sr_pids[@]}"; do wait "$pid"; done
    sr_pids=() orca_pid=
}
# Quietly: the shell would report each killed child.
trap 'sr_cleanup >/dev/null 2>&1; dt_cleanup' EXIT

sr_fail() {
    dt_log "what was said:" && sed 's/^/    /' "$speech" >&2
    [ -s "$orca_debug" ] && dt_log "orca's debug log: $(wc -l <"$orca_debug") lines, last ones:" &&
        tail -n 40 "$orca_debug" | sed 's/^/    /' >&2
    dt_fail "$@"
}

# speech-dispatcher with one output module, a generic one whose "synthesis" appends each
# utterance as one line to the log. The module opens an audio device even though it never
# plays a sound: libao's null driver serves.
sd_config=$DT_WORK/speechd
mkdir -p "$sd_config/modules"
cat >"$sd_config/speechd.conf" <<EOF
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
DefaultLanguage "en"
AudioOutputMethod "libao"
EOF
# GenericDelimiters: speak each message whole, not cut into sentences.
cat >"$sd_config/modules/logger.conf" <<EOF
GenericExecuteSynth "printf %s\\\\\\\\n \\'\$DATA\\' >> $speech"
GenericDelimiters "|"
GenericMaxChunkLength 100000
AddVoice "en" "MALE1" "logger"
GenericLanguage "en" "en" "utf-8"
EOF
echo "default_driver=null" >"$HOME/.libao"

# Orca's own settings: speech only, no key echo (the keys the test presses would only
# crowd the log), no braille display to look for, no sounds.
orca_prefs=$DT_WORK/orca
mkdir -p "$orca_prefs"
cat >"$orca_prefs/user-settings.conf" <<'EOF'
{
  "general": {
    "enableSpeech": true,
    "enableKeyEcho": false,
    "enableBraille": false,
    "enableSound": false,
    "speechServerFactory": "speechdispatcherfactory",
    "keyboardLayout": 1,
    "orcaModifierKeys": ["Insert", "KP_Insert"],
    "startingProfile": ["Default", "default"],
    "activeProfile": ["Default", "default"],
    "firstStart": false
  },
  "profiles": {"default": {"profile": ["Default", "default"]}},
  "pronunciations": {},
  "keybindings": {}
}
EOF

# A person against the computer, one second for every delay.
dt_make_copy "$program"
dt_write_settings 6900 9555 525 75 \
    "7=Player 2 = Computer" "9=Player 2 Computer Skill = 10" \
    "11=Match Flip Time = 1" "12=No Match Flip Time = 1" "13=Time Between Computer Selections = 1"

dt_start_desktop

launcher=$(command -v at-spi-bus-launcher || echo /usr/libexec/at-spi-bus-launcher)
"$launcher" --launch-immediately >"$DT_WORK/at-spi.log" 2>&1 &
sr_pids+=($!)
# Asked without starting it: a question to org.a11y.Bus itself would have the session bus
# start a second launcher.
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
dt_wait_for "the accessibility bus" "$DT_TIMEOUT" a11y_bus_up

speech-dispatcher -s -t 0 -C "$sd_config" >"$DT_WORK/speechd.log" 2>&1 &
sr_pids+=($!)
dt_wait_for "speech-dispatcher's socket" "$DT_TIMEOUT" \
    test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

orca --replace -u "$orca_prefs" --debug-file "$orca_debug" \
    >"$DT_WORK/orca.log" 2>&1 &
orca_pid=$!
said() { grep -qF -- "$1" "$speech"; }
dt_wait_for "Orca to start speaking" "$((DT_TIMEOUT * 2))" said "Screen reader on"

# Qt offers its accessibility bridge only when something asks for it; with this it always does.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dt_start_program
win=$(dt_wait_window)
xdotool windowactivate --sync "$win" >/dev/null 2>&1
dt_wait_for "Orca to read the table" "$((DT_TIMEOUT * 2))" said "Card table"

python3 "$here/screen_reader_game.py" --log "$speech" --timeout "$((DT_TIMEOUT * 2))" ||
    sr_fail "the game was not heard as it should be"

# Then two computers with no delays, so that a whole game and the next deal are heard: the
# result, and sentences said in the same instant (the last card, the pair and the result).
dt_keys "$win" F3
dt_wait_gone >/dev/null
dt_write_settings 6900 9555 525 75 \
    "3=Player 1 = Computer" "5=Player 1 Computer Skill = 10" \
    "7=Player 2 = Computer" "9=Player 2 Computer Skill = 10" \
    "11=Match Flip Time = 0" "12=No Match Flip Time = 0" "13=Time Between Computer Selections = 0" \
    "14=Time Between Computer Matches = 1"
from_line=$(($(wc -l <"$speech") + 1))
dt_start_program
win=$(dt_wait_window)
xdotool windowactivate --sync "$win" >/dev/null 2>&1
python3 "$here/screen_reader_game.py" --log "$speech" --timeout "$((DT_TIMEOUT * 3))" \
    --computers --from-line "$from_line" ||
    sr_fail "the computers' game was not heard as it should be"

dt_log "what was said:"
sed 's/^/    /' "$speech" >&2
dt_log "ok: the game was heard"
