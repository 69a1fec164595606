# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view of a bar chart: through the AT-SPI bus the chart is named for
# its document and has one entry per value, in order, with its value; after a real
# Ctrl + left click on an entry's rectangle (found through the bus) the reader sees the
# new value, and the pointer resting on another entry shows a tooltip that names it.
# Skipped where the accessibility bus cannot run.
source "$(dirname "$0")/../lib.sh"

start_atspi_bus "$0" "accessible chart"

doc="$E2E_WORK/read.bc"
# Three entries: 5, 7, 2.
printf '\003\000\000\000\005\000\000\000\007\000\000\000\002\000\000\000' > "$doc"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_vistrel "$doc"
main=$(wait_window '^Vistrel - read.bc$')
activate "$main"

read_chart() { /usr/bin/python3 "$(dirname "$0")/../atspi_entries.py" "$app_pid" "Bar chart of read.bc"; }
out=$(read_chart) || fail "the chart could not be read through the accessibility bus"
entries=$(echo "$out" | grep -v '^centre')
[ "$entries" = "$(printf 'X = 1, Y = 5 5\nX = 2, Y = 7 7\nX = 3, Y = 2 2')" ] || fail "the reader found: $entries"

read -r _ x y < <(echo "$out" | grep '^centre' | sed -n 2p)
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool keydown ctrl click 1 keyup ctrl
sleep 0.5
out=$(read_chart) || fail "the chart could not be read again"
entries=$(echo "$out" | grep -v '^centre')
[ "$entries" = "$(printf 'X = 1, Y = 5 5\nX = 2, Y = 8 8\nX = 3, Y = 2 2')" ] || fail "after the click the reader found: $entries"
shot accessible-chart-after-click

read -r _ x y < <(echo "$out" | grep '^centre' | sed -n 3p)
xdotool mousemove "$x" "$((y - 1))"
sleep 0.2
xdotool mousemove "$x" "$y"
tip=$(/usr/bin/python3 "$(dirname "$0")/../atspi_entries.py" "$app_pid" --tooltip) || fail "no tooltip over the entry"
[ "$tip" = "X = 3, Y = 2" ] || fail "the tooltip over the third bar says: $tip"
shot tooltip-over-bar

kill "$app_pid"
wait "$app_pid" 2> /dev/null || true
