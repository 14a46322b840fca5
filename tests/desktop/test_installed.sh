#!/usr/bin/env bash
# The game as its Debian package installs it, on a real desktop with a fresh home: apt
# installs the package from its file without recommended packages; the desktop entry's
# command starts the game, its window shows with its icon, F1 opens the installed help (in
# the desktop's language too), the records are read from ~/.local/share/Pairlore/, a second
# start finds the first one running, F3 writes the settings to
# ~/.config/Pairlore/Pairlore.ini, the program's folder being read-only, and the sounds and
# the network game load from their installed modules at their first use, not before. Then the package
# is removed (also when a case fails), and the player's files stay.
# Usage: test_installed.sh PACKAGE.deb   (as root: it installs and removes the package)
set -uo pipefail
. "$(dirname "$0")/common.sh"
deb=$(readlink -f "${1:?usage: test_installed.sh PACKAGE.deb}")
program=/usr/games/pairlore
share=/usr/share

[ "$(id -u)" = 0 ] || dt_fail "installing the package needs root"
export DEBIAN_FRONTEND=noninteractive
apt() { apt-get -o DPkg::Lock::Timeout=600 -qq "$@" >"$DT_WORK/apt.log" 2>&1; }
remove_package() {
    apt remove -y pairlore || cat "$DT_WORK/apt.log" >&2
}
trap 'remove_package; dt_cleanup' EXIT
apt install -y --no-install-recommends "$deb" || { cat "$DT_WORK/apt.log" >&2; dt_fail "apt could not install $deb"; }
dt_log "installed $(dpkg-query -W -f='${Package} ${Version}' pairlore)"

[ -x "$program" ] || dt_fail "$program is not installed"
[ -w "$(dirname "$program")" ] && dt_log "note: $(dirname "$program") is writable here"

# The harness's copy is the installed program itself; its log goes to a folder of ours.
DT_DIR=$(mktemp -d "$DT_WORK/run.XXXXXX")
DT_PROGRAM=$program
DT_INI=$XDG_CONFIG_HOME/Pairlore/Pairlore.ini

dt_start_themed_desktop default

dt_log "case: the desktop entry's command is the installed program"
entry=$share/applications/io.github.pairlore.Pairlore.desktop
desktop-file-validate "$entry" || dt_fail "$entry does not validate"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
# A desktop session's search path on Debian includes /usr/games.
found=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$command")
dt_expect "the entry's command" "$found" "$program"
# A clicked pairlore:// link opens the game: the entry claims the scheme and takes the link as its
# argument, and the desktop's database (kept by desktop-file-utils' trigger) knows it.
grep -q '^MimeType=.*x-scheme-handler/pairlore;' "$entry" || dt_fail "the entry does not claim pairlore:// links"
grep -q '^Exec=[^ ]* %u$' "$entry" || dt_fail "the entry does not take a clicked link"
if command -v update-desktop-database >/dev/null; then
    grep -q '^x-scheme-handler/pairlore=.*io\.github\.pairlore\.Pairlore\.desktop' \
        "$share/applications/mimeinfo.cache" || dt_fail "the desktop database does not send pairlore:// links to the game"
fi
for size in 16x16 48x48 256x256 scalable; do
    ls "$share/icons/hicolor/$size/apps/pairlore".* >/dev/null 2>&1 ||
        dt_fail "no $size icon installed"
done
[ -s "$share/man/man6/pairlore.6.gz" ] || dt_fail "no manual page installed"

# Which help file the program opens, watched in the installed data folder.
help_watch() {
    inotifywait -q -m -e open --format '%f' "$share/pairlore" "$records" >"$DT_WORK/opened" 2>/dev/null &
    DT_PIDS+=("$!")
    sleep 0.5
}
help_opened() {
    grep -qx "$1" "$DT_WORK/opened"
}

# A record of one game between two persons, where the installed game keeps its records.
records=$XDG_DATA_HOME/Pairlore
mkdir -p "$records"
cat >"$records/records.json" <<'JSON'
{"format": "Pairlore records", "version": 1, "pairings": [{"players": [{"kind": "person", "name": "Player One"}, {"kind": "person", "name": "Player Two"}], "games": 1, "ties": 0, "wins": [1, 0], "pairs": [16, 10], "bestGame": [16, 0], "longestRun": [4, 3], "streak": [1, 0], "longestStreak": [1, 0], "lastPlayed": "2026-12-01T20:15:00.000Z"}]}
JSON
cp "$records/records.json" "$DT_WORK/records.json"

dt_log "case: the window shows with its icon, F1 opens the installed help"
help_watch
dt_start_program
win=$(dt_wait_window '^Pairlore$')
xprop -display "$DISPLAY" -id "$win" _NET_WM_ICON | grep '=' >/dev/null || dt_fail "the window has no icon"
dt_keys "$win" F1
dt_wait_window '^Pairlore Help$' >/dev/null
dt_wait_for "the program to read $share/pairlore/Pairlore.html" "$DT_TIMEOUT" help_opened Pairlore.html
dt_log "ok: the help shown is $share/pairlore/Pairlore.html"

dt_log "case: Game, Records... reads the records kept in $records"
dt_keys "$win" alt+g r
dt_wait_window '^Pairlore Records$' >/dev/null
dt_wait_for "the program to read $records/records.json" "$DT_TIMEOUT" help_opened records.json
dt_log "ok: the records shown are $records/records.json"

dt_log "case: a second start finds the first one running"
first=$DT_PID
lock=$XDG_CONFIG_HOME/Pairlore/Pairlore.ini.lock
[ -f "$lock" ] || dt_fail "no lock file at $lock"
dt_start_program
warning=$(dt_wait_window)
dt_keys "$warning" Return
dt_wait_gone
dt_expect "the second copy's exit status" "$DT_STATUS" 0
dt_process_gone "$first" && dt_fail "the first copy ended"
DT_PID=$first

dt_log "case: F3 writes the settings to the configuration folder"
dt_keys "$win" F3
dt_wait_gone
dt_expect "settings lines in $DT_INI" "$(tr -d '\r' <"$DT_INI" | wc -l)" 23
[ -e "$(dirname "$program")/Pairlore.ini" ] && dt_fail "a settings file beside the program"

dt_log "case: the desktop's language picks the translated help"
: >"$DT_WORK/opened"
LANGUAGE=de LANG=de_DE.UTF-8 dt_start_program
win=$(dt_wait_window '^Pairlore$')
dt_keys "$win" F1
dt_wait_for "the program to read $share/pairlore/Pairlore_de.html" "$DT_TIMEOUT" help_opened Pairlore_de.html
dt_keys "$win" F3
dt_wait_gone
dt_log "ok: the German help is $share/pairlore/Pairlore_de.html"

dt_log "case: the sounds and the network game load from their installed modules when first needed"
modules=$(dirname "$(dpkg -L pairlore | grep '/pairlore-network\.so$')")
[ -f "$modules/pairlore-sounds.so" ] || dt_fail "no sounds module beside $modules/pairlore-network.so"
loaded() { grep -q "$1" "/proc/$DT_PID/maps"; }
printf '[Table]\r\nAnimateCards=Off\r\nSounds=On\r\n' >"$XDG_CONFIG_HOME/Pairlore/Switches.ini"
dt_start_program
win=$(dt_wait_window '^Pairlore$')
for part in pairlore-sounds.so libQt6Multimedia pairlore-network.so libQt6Network; do
    loaded "$part" && dt_fail "$part is loaded before it is needed"
done
# The first Space shows the keyboard's frame, the second turns that card: its sound.
dt_keys "$win" space space
dt_wait_for "the first sound to load $modules/pairlore-sounds.so" "$DT_TIMEOUT" \
    loaded "$modules/pairlore-sounds.so"
loaded pairlore-network.so && dt_fail "a sound loaded the network game"
dt_keys "$win" F3
dt_wait_gone
port=$(python3 -c 'import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')
set -m
(cd "$DT_DIR" && QT_LOGGING_RULES=pairlore.net.info=true exec "$program" --host "$port") \
    >>"$DT_DIR/program.log" 2>&1 &
DT_PID=$!
set +m
DT_PIDS+=("$DT_PID")
dt_wait_window '^Pairlore$' >/dev/null
listens() { grep -q "pairlore.net: listening $port" "$DT_DIR/program.log"; }
dt_wait_for "the game to listen on port $port" "$DT_TIMEOUT" listens
loaded "$modules/pairlore-network.so" || dt_fail "the network game is not $modules/pairlore-network.so"
# The session's end ends a hosting game in order.
kill -TERM "$DT_PID"
dt_wait_gone
dt_expect "the hosting copy's exit status" "$DT_STATUS" 0
printf '[Table]\r\nAnimateCards=Off\r\nSounds=Off\r\n' >"$XDG_CONFIG_HOME/Pairlore/Switches.ini"
dt_log "ok: sounds and network game from $modules, each at its first use"

dt_log "case: removing the package leaves the player's files"
trap dt_cleanup EXIT
apt remove -y pairlore || { cat "$DT_WORK/apt.log" >&2; dt_fail "apt could not remove pairlore"; }
[ -e "$program" ] && dt_fail "$program is still there"
dt_expect "settings lines after the removal" "$(tr -d '\r' <"$DT_INI" | wc -l)" 23
cmp -s "$records/records.json" "$DT_WORK/records.json" || dt_fail "the records changed"
dt_log "PASS: the installed program"
