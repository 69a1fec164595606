# SPDX-License-Identifier: GPL-3.0-or-later
# A bar chart opened from a file: a real Ctrl + left click on its bar adds 1, a data
# window opened on the same document shows the new value, and File Save writes it.
# Then a window of each chart kind on the same document, each kept as a screenshot.
source "$(dirname "$0")/../lib.sh"

doc="$E2E_WORK/one.bc"
# One entry of 40: its bar runs along the top of the chart.
printf '\001\000\000\000\050\000\000\000' > "$doc"
start_vistrel "$doc"
main=$(wait_window '^Vistrel - one.bc$')
activate "$main"
shot chart-bar-before
read -r x y < <(bar_centre "$SHOTS/chart-bar-before.png" 'rgb(134,134,240)')
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool keydown ctrl click 1 keyup ctrl
sleep 0.5
shot chart-bar-after-ctrl-click

keys alt+w n
wait_window '^Vistrel - one.bc:2$' > /dev/null
shot chart-edit-in-data-view
keys ctrl+s
printf '\001\000\000\000\051\000\000\000' > "$E2E_WORK/expected.bc"
wait_file "$doc" "$E2E_WORK/expected.bc"

keys alt+w l
wait_window '^Vistrel - one.bc:3$' > /dev/null
shot chart-lines-markers
keys alt+w e
wait_window '^Vistrel - one.bc:4$' > /dev/null
shot chart-columns
keys alt+w t
shot charts-tiled
keys alt+f x
wait_exit
