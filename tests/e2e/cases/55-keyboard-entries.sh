# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard alone, with real keys, and a screen reader's calls through the AT-SPI bus
# change a column chart's entries as the mouse does: a plain click gives the view the
# focus, Right moves the focus entry, + and the keypad's - change it, Insert adds a typed
# value after it through "Add Y-Value", Delete deletes it; the reader sees the range, the
# actions, the focused entry and the count, and its actions and values go through the same
# edits. Ctrl+S then saves exactly that. Skipped where the accessibility bus cannot run.
source "$(dirname "$0")/../lib.sh"

start_atspi_bus "$0" "keyboard entries"

doc="$E2E_WORK/keys.cc"
# Three entries: 5, 7, 2.
printf '\003\000\000\000\005\000\000\000\007\000\000\000\002\000\000\000' > "$doc"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_vistrel "$doc"
main=$(wait_window '^Vistrel - keys.cc$')
activate "$main"
name="Column chart of keys.cc"
here="$(dirname "$0")/.."
about() { /usr/bin/python3 "$here/atspi_act.py" "$app_pid" "$name" --about; }
act() { /usr/bin/python3 "$here/atspi_act.py" "$app_pid" "$name" "$@" || fail "the reader could not do $*"; }
# Waits until the reader sees what is expected.
expect_about() {
  local expected=$1 out=""
  for _ in $(seq 30); do
    out=$(about) || true
    [ "$out" = "$expected" ] && return 0
    sleep 0.2
  done
  fail "the reader found:
$out
instead of:
$expected"
}

out=$(/usr/bin/python3 "$here/atspi_entries.py" "$app_pid" "$name") || fail "the chart could not be read"
read -r _ x y < <(echo "$out" | grep '^centre' | sed -n 1p)
# A plain click gives the view the focus, on the entry under it, and changes nothing.
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool click 1
sleep 0.5
shot keyboard-before-keys
all="Increase,Decrease,Add after,Delete"
expect_about "Num of pairs:3
X = 1, Y = 5 5 0..100 $all focused=1 showing=1
X = 2, Y = 7 7 0..100 $all focused=0 showing=1
X = 3, Y = 2 2 0..100 $all focused=0 showing=1"

keys Right plus plus Home KP_Subtract
expect_about "Num of pairs:3
X = 1, Y = 4 4 0..100 $all focused=1 showing=1
X = 2, Y = 9 9 0..100 $all focused=0 showing=1
X = 3, Y = 2 2 0..100 $all focused=0 showing=1"
keys Insert
dlg=$(wait_window '^Add Y-Value$')
activate "$dlg"
# Opened by a key, the box has the focus with its text selected.
type_text 33
keys Return
# The value added after the first entry has the focus; the mark shows round it.
expect_about "Num of pairs:4
X = 1, Y = 4 4 0..100 $all focused=0 showing=1
X = 2, Y = 33 33 0..100 $all focused=1 showing=1
X = 3, Y = 9 9 0..100 $all focused=0 showing=1
X = 4, Y = 2 2 0..100 $all focused=0 showing=1"
shot keyboard-focus-mark
keys End Delete
expect_about "Num of pairs:3
X = 1, Y = 4 4 0..100 $all focused=0 showing=1
X = 2, Y = 33 33 0..100 $all focused=0 showing=1
X = 3, Y = 9 9 0..100 $all focused=1 showing=1"

# The reader's actions and values, through the same edits.
act 0 Increase
act 2 =50
expect_about "Num of pairs:3
X = 1, Y = 5 5 0..100 $all focused=0 showing=1
X = 2, Y = 33 33 0..100 $all focused=0 showing=1
X = 3, Y = 50 50 0..100 $all focused=1 showing=1"
act 1 =101
box=$(wait_window '^Vistrel$')
activate "$box"
keys Return
activate "$main"
expect_about "Num of pairs:3
X = 1, Y = 5 5 0..100 $all focused=0 showing=1
X = 2, Y = 33 33 0..100 $all focused=0 showing=1
X = 3, Y = 50 50 0..100 $all focused=1 showing=1"

keys ctrl+s
printf '\003\000\000\000\005\000\000\000\041\000\000\000\062\000\000\000' > "$E2E_WORK/expected.cc"
wait_file "$doc" "$E2E_WORK/expected.cc"
kill "$app_pid"
wait "$app_pid" 2> /dev/null || true
