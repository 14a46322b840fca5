# shellcheck shell=bash
# What the Pairlore desktop tests share beyond the harness: the settings lines they start
# from, the two window-manager themes they run under, and small checks.
. "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

# Lines 1 to 19 of a settings file as the game writes them from the starting options, taken
# from the list the C++ tests use (one quoted line each in tests/support/DefaultSettingsLines.h);
# the arguments replace lines by number: "3=Player 1 = Computer".
dt_settings_lines() {
    local lines
    mapfile -t lines < <(sed -n 's/^    "\(.*\)",$/\1/p' \
        "$(dirname "${BASH_SOURCE[0]}")/../support/DefaultSettingsLines.h")
    [ ${#lines[@]} -eq 19 ] || dt_fail "${#lines[@]} default settings lines read, not 19"
    local change
    for change in "$@"; do
        lines[${change%%=*} - 1]=${change#*=}
    done
    printf '%s\n' "${lines[@]}"
}

# Writes a settings file: the option lines (changed as dt_settings_lines) and the frame.
dt_write_settings() {
    local height=$1 width=$2 top=$3 left=$4
    shift 4
    local options
    mapfile -t options < <(dt_settings_lines "$@")
    dt_write_ini "${options[@]}" "Height = $height" "Width  = $width" "Top    = $top" "Left   = $left"
}

# Starts the desktop under the theme named: "default" (the system's openbox settings) or
# "thick" (a theme of our own with a wide border, handle and title padding).
dt_start_themed_desktop() {
    case $1 in
    default) dt_start_desktop ;;
    thick)
        local theme=$XDG_DATA_HOME/themes/PairloreThick/openbox-3
        mkdir -p "$theme"
        sed -e 's/^border.width:.*/border.width: 7/' \
            -e 's/^padding.height:.*/padding.height: 9/' \
            -e 's/^padding.width:.*/padding.width: 6/' \
            -e 's/^window.handle.width:.*/window.handle.width: 12/' \
            -e 's/^window.client.padding.width:.*/window.client.padding.width: 3/' \
            -e 's/^window.client.padding.height:.*/window.client.padding.height: 3/' \
            /usr/share/themes/Clearlooks/openbox-3/themerc >"$theme/themerc"
        sed 's|<name>Clearlooks</name>|<name>PairloreThick</name>|' /etc/xdg/openbox/rc.xml \
            >"$DT_WORK/rc-thick.xml"
        dt_start_desktop "$DT_WORK/rc-thick.xml"
        ;;
    *) dt_fail "unknown theme $1" ;;
    esac
}

# The frame's "x y width height" of the program's main window, or status 1.
dt_main_frame() {
    local wid
    wid=$(dt_find_window '^Pairlore$') || return 1
    dt_frame_geometry "$wid"
}

# Succeeds when the main window's frame is "x y width height" exactly.
dt_frame_is() {
    [ "$(dt_main_frame)" = "$*" ]
}

# The stored frame in pixels ("left top width height") from the settings file's lines 20-23.
dt_stored_frame() {
    local h w t l
    h=$(dt_ini_line 20) w=$(dt_ini_line 21) t=$(dt_ini_line 22) l=$(dt_ini_line 23)
    awk -v h="${h#*= }" -v w="${w#*= }" -v t="${t#*= }" -v l="${l#*= }" \
        'BEGIN { printf "%d %d %d %d\n", l / 15, t / 15, w / 15, h / 15 }'
}

# Where the table of the main window WID lies on the screen ("WxH+X+Y"): below the menu
# bar, whose height is found as the first green row of the window's inside; above the status
# bar of 20 rows.
table_region() {
    local x y w h shot=$DT_WORK/inside.png row
    read -r x y w h < <(dt_client_geometry "$1") || return 1
    dt_grab "$shot" root "${w}x${h}+${x}+${y}"
    row=$(convert "$shot" -crop "1x${h}+2+0" -depth 8 txt:- | grep -m1 '#008000' | sed 's/^0,\([0-9]*\):.*/\1/')
    [ -n "$row" ] || return 1
    echo "${w}x$((h - row - 20))+${x}+$((y + row))"
}

dt_expect() {
    local what=$1 got=$2 want=$3
    [ "$got" = "$want" ] || dt_fail "$what: got '$got', expected '$want'"
    dt_log "ok: $what = $got"
}
