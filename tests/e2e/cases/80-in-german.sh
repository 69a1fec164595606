# SPDX-License-Identifier: GPL-3.0-or-later
# Under LANG=de_DE.UTF-8 the program speaks German: the titles of the Add and
# Modification dialogs, Print Preview and Qt's own Open and Print Setup are the German
# catalogue's, the refusal and the save prompt come up, and screenshots of the menus and
# each of these windows keep them for a look (docs/screenshots/de-*.png are copies).
source "$(dirname "$0")/../lib.sh"
# The program's locale only; the shell's tools keep theirs. Window names are matched on
# their ASCII part: xdotool's expressions do not take the umlauts.
unset LC_ALL LC_MESSAGES

# wait_gone REGEX: waits until no visible window's name matches.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' stayed open"
}

doc="$E2E_WORK/hundert.bc"
# One entry of 100: its bar runs along the top of the chart, at the limit.
printf '\001\000\000\000\144\000\000\000' > "$doc"
LANG=de_DE.UTF-8 LANGUAGE=de start_vistrel "$doc"
main=$(wait_window '^Vistrel - hundert.bc$')
activate "$main"
shot de-chart

# The menus: Datei (Alt+D), then Block > Farbe.
keys alt+d
shot de-file-menu
keys Escape Escape
activate "$main"
keys alt+l f
shot de-block-colour-menu
keys Escape Escape Escape
activate "$main"

# A Ctrl + click on the bar at 100 is refused with the gestures' message.
read -r x y < <(bar_centre "$SHOTS/de-chart.png" 'rgb(134,134,240)')
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool keydown ctrl click 1 keyup ctrl
box=$(wait_window '^Vistrel$')
shot de-refusal "$box"
activate "$box"
keys Return
wait_gone '^Vistrel$'

# A Shift + click asks for the value to add.
activate "$main"
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool keydown shift click 1 keyup shift
add=$(wait_window '^Y-Wert hinzuf.*gen$')
shot de-add-dialog "$add"
activate "$add"
keys Escape
wait_gone '^Y-Wert hinzuf.*gen$'

# A data list on the document (Fenster > Neue Datenansicht): Ctrl + click on the X
# label of entry 1 opens the Modification dialog.
activate "$main"
keys alt+f n
wait_window '^Vistrel - hundert.bc:2$' > /dev/null
activate "$main"
read -r M T < <(table_origin "$main") || fail "the data list's table was not found"
click "$main" $((M + 5)) $((T + 110)) 1 ctrl
dlg=$(wait_window '^Y-Wert .*ndern$')
shot de-modify-dialog "$dlg"
activate "$dlg"
keys Escape
wait_gone '^Y-Wert .*ndern$'

# Datei > Druckvorschau, then Qt's own Druckereinrichtung.
activate "$main"
keys alt+d v
preview=$(wait_window '^Druckvorschau')
shot de-print-preview "$preview"
activate "$preview"
keys Escape
wait_gone '^Druckvorschau'
activate "$main"
keys alt+d e
setup=$(wait_window '^Druckereinrichtung$')
shot de-print-setup "$setup"
activate "$setup"
keys Escape
wait_gone '^Druckereinrichtung$'

# Datei > Öffnen: Qt's file dialog in German, with the catalogue's filters.
activate "$main"
keys alt+d f
open=$(wait_window '^.*ffnen$')
shot de-open-dialog "$open"
activate "$open"
keys Escape
wait_gone '^.*ffnen$'

# Hilfe > Über Vistrel: the About box's texts whole in their places.
activate "$main"
keys alt+h b
sleep 0.5
about=$(xdotool getactivewindow)
[ "$about" != "$main" ] || fail "no About box came up"
shot de-about-box "$about"
keys Escape
sleep 0.3

# Datei > Beenden: the Modification dialog's click marked the document modified, so the
# save prompt asks, in German with Qt's buttons (Nein, Alt+N).
activate "$main"
keys alt+d b
prompt=$(wait_window '^Vistrel$')
shot de-save-prompt "$prompt"
activate "$prompt"
keys alt+n
wait_exit
