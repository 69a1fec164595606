# SPDX-License-Identifier: GPL-3.0-or-later
# The shell with real input: the toolbar's prompt under the pointer, Help > About, a
# double click on the box that shows "Unhide", pressing it twice for the dedication,
# Esc to close the box. Keeps screenshots of the main window, its toolbar and the box.
source "$(dirname "$0")/../lib.sh"

doc="$E2E_WORK/about.dv"
printf '\002\000\000\000\005\000\000\000\007\000\000\000' > "$doc"
start_vistrel "$doc"
main=$(wait_window '^Vistrel - about.dv$')
activate "$main"
shot main-window "$main"
# The menu bar, then the toolbar along the top of the client area.
convert "$SHOTS/main-window.png" -crop 280x34+0+16 +repage "$SHOTS/toolbar.png"
# The pointer resting on the About button: its tooltip, and its prompt in the status bar.
xdotool mousemove --window "$main" 213 33
sleep 1.5
shot toolbar-prompt

keys alt+h a
sleep 0.5
about=$(xdotool getactivewindow)
[ "$about" != "$main" ] || fail "no About box came up"
eval "$(xdotool getwindowgeometry --shell "$about")"
shot about-box "$about"

# A double click on an empty corner of the box shows the hidden button.
xdotool mousemove --window "$about" 6 $((HEIGHT - 6))
sleep 0.2
xdotool click --repeat 2 --delay 60 1
sleep 0.5
shot about-box-unhide "$about"

# "Unhide" sits at (112, 24) and is 50 by 16 dialog units in a box of 169 by 174.
for press in 1 2; do
  xdotool mousemove --window "$about" $(((112 + 25) * WIDTH / 169)) $(((24 + 8) * HEIGHT / 174))
  sleep 0.2
  xdotool click 1
  dedication=$(wait_window '^Dedicated to: Selvanne$')
  [ "$press" = 1 ] && shot dedication
  activate "$dedication"
  keys Return
  xdotool getwindowname "$about" > /dev/null 2>&1 || fail "the About box closed with the dedication"
done

activate "$about"
keys Escape
sleep 0.3
[ "$(xdotool getactivewindow)" = "$main" ] || fail "Esc did not close the About box"
keys alt+f x
wait_exit
