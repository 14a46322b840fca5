#!/usr/bin/env bash
# Play Alone on a real desktop: Player One, a person going by sight (play_alone_by_sight.py),
# clears the table alone with the mouse; the end shows the count over a bare table, the game
# goes into the records as a new best, and the switch and the settings file are kept as
# they were. A screenshot of the end is kept as solo-end.png.
# Usage: test_play_alone.sh PROGRAM
set -uo pipefail
. "$(dirname "$0")/common.sh"
program=$1
here=$(cd "$(dirname "$0")" && pwd)

dt_start_themed_desktop default
dt_make_copy "$program"
# No wait after a pair, two seconds to see a miss; a large window, so each corner is read
# from many pixels.
dt_write_settings 12600 18600 900 300 "11=Match Flip Time = 0" "12=No Match Flip Time = 2"
switches=$'[Table]\r\nAnimateCards=Off\r\nSounds=Off\r\nPlayAlone=On\r\n'
printf '%s' "$switches" >"$XDG_CONFIG_HOME/Pairlore/Switches.ini"
# A best of 90 turns to beat.
records=$XDG_DATA_HOME/Pairlore/records.json
mkdir -p "$(dirname "$records")"
cat >"$records" <<'JSON'
{"format": "Pairlore records", "version": 1, "pairings": [],
 "solo": [{"player": {"kind": "person", "name": "Player One"}, "games": 1, "bestTurns": 90,
   "lastPlayed": "2026-01-01T20:00:00.000Z",
   "history": [{"ended": "2026-01-01T20:00:00.000Z", "turns": 90}]}]}
JSON

dt_start_program
win=$(dt_wait_window '^Pairlore$')
dt_wait_for "the table" "$DT_TIMEOUT" table_region "$win"
table=$(table_region "$win")
turns=$(python3 "$here/play_alone_by_sight.py" "$table") || dt_fail "the game alone was not played to its end"
dt_log "cleared in $turns turns"
[ "$turns" -ge 26 ] || dt_fail "$turns turns for 26 pairs"

# The records hold the game as the new best.
recorded() {
    python3 - "$records" "$turns" <<'PY'
import json, sys
solo = json.load(open(sys.argv[1]))["solo"][0]
turns = int(sys.argv[2])
sys.exit(0 if (solo["games"], solo["bestTurns"], solo["history"][-1]["turns"]) == (2, turns, turns) else 1)
PY
}
dt_wait_for "the game in the records as the best" "$DT_TIMEOUT" recorded

# The table is bare green but for the count and the verdict at its top left.
shot=$DT_WORK/end.png
dt_grab "$shot" root "$table"
[ "$(convert "$shot" +repage -fill '#008000' -draw 'rectangle 32,22,662,174' -format %k info:)" = 1 ] ||
    dt_fail "the table is not bare at the end"
[ "$(convert "$shot" +repage -crop 631x153+32+22 -format %k info:)" -gt 1 ] ||
    dt_fail "no count over the table at the end"
dt_screenshot solo-end

dt_keys "$win" F3
dt_wait_gone
[ "$(grep -c $'\r$' "$DT_INI")" = 23 ] || dt_fail "the settings file does not hold its 23 lines"
cmp -s <(printf '%s' "$switches") "$XDG_CONFIG_HOME/Pairlore/Switches.ini" ||
    dt_fail "the switches file changed: $(od -c "$XDG_CONFIG_HOME/Pairlore/Switches.ini")"
dt_log "PASS: a game alone"
