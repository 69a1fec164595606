# SPDX-License-Identifier: GPL-3.0-or-later
# The real screen reader: Orca runs on the accessibility bus with its debug log, which
# holds every string it speaks (no speech server is needed for that), and the case
# checks what it would say as a blind user works a column chart and a data list with its
# default desktop keys: the value after a move and after +, the new count after Delete,
# the typed value after the keyboard's add, the entry that "Modification of Y-value"
# edits and its box after a refused 101, "Ready" from the status bar and the file saved.
# Skipped where Orca or the bus cannot run.
source "$(dirname "$0")/../lib.sh"

start_atspi_bus "$0" "Orca"
command -v orca > /dev/null || skip_case "no orca"
# Orca refuses to start beside another Orca of the same user; wait for one to end (it is
# never ended from here: --replace would kill every Orca of the user).
for _ in $(seq 120); do
  pgrep -u "$(id -u)" -x orca > /dev/null || break
  sleep 1
done
pgrep -u "$(id -u)" -x orca > /dev/null && fail "another Orca of this user is still running"

doc="$E2E_WORK/sales.cc"
# Five values: 5, 7, 2, 9, 3.
printf '\005\000\000\000\005\000\000\000\007\000\000\000\002\000\000\000\011\000\000\000\003\000\000\000' > "$doc"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_vistrel "$doc"
main=$(wait_window '^Vistrel - sales.cc$')

log="$E2E_WORK/orca-debug.log"
mkdir -p "$E2E_WORK/orca-prefs"
orca_pid=""
# The accessibility bus, where the registry tells each keyboard listener it registers.
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
start_orca() {
  rm -f "$log"
  # A key pressed while Orca registers its keyboard listener, the last step of its
  # start-up, can hang that call until Orca's start-up timeout (10 s) gives up, and Orca
  # then stays mute: no key before the registry has told the listener registered.
  local registered="$E2E_WORK/keystroke-listener" _
  : > "$registered"
  dbus-monitor --address "$a11y_bus" "type='signal',member='KeystrokeListenerRegistered'" > "$registered" 2>&1 &
  local monitor_pid=$!
  sleep 0.3
  orca --disable braille --user-prefs "$E2E_WORK/orca-prefs" --debug-file "$log" >> "$E2E_WORK/orca.out" 2>&1 &
  orca_pid=$!
  for _ in $(seq 150); do
    grep -q "member=KeystrokeListenerRegistered" "$registered" && break
    sleep 0.1
  done
  kill "$monitor_pid" 2> /dev/null || true
  sleep 0.3
}
stop_orca() {
  [ -n "$orca_pid" ] || return 0
  kill "$orca_pid" 2> /dev/null || return 0
  # Orca may take long to shut its speech down; it is ended by its own id.
  for _ in $(seq 30); do kill -0 "$orca_pid" 2> /dev/null || return 0; sleep 0.1; done
  kill -9 "$orca_pid" 2> /dev/null || true
}
trap 'stop_orca; kill "$atspi_bus_pid" 2> /dev/null || true' EXIT

# What Orca spoke, one string a line. Its log is written in blocks: a Shift pressed, which
# it logs at length and which the program ignores, pushes the last strings out.
spoken() { sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'[ ]*{.*$/\1/p" "$log" 2> /dev/null; }
seen=0
# expect_spoken TEXT...: waits until Orca has spoken each TEXT, in this order, after what
# the case last looked at.
# heard TEXT: whether Orca speaks TEXT within about 30 s (Orca is slow to start on a busy
# machine), after what the case last looked at; the case then looks past it.
heard() {
  local found=""
  for _ in $(seq 100); do
    found=$(spoken | tail -n +"$((seen + 1))" | grep -n -x -F -m1 -- "$1" | cut -d: -f1 || true)
    if [ -n "$found" ]; then
      seen=$((seen + found))
      return 0
    fi
    xdotool key shift
    sleep 0.25
  done
  return 1
}
expect_spoken() {
  local want
  for want in "$@"; do
    heard "$want" || fail "Orca did not say '$want'; after what was checked it said:
$(spoken | tail -n +"$((seen + 1))")"
  done
}
# Should Orca still start without speech (its log shows keys but no "SPEECH OUTPUT" line,
# as it did when keys came during its start-up), it gets a second start, and a machine
# where it stays mute skips the case.
start_orca
if ! heard "Screen reader on."; then
  echo "e2e: Orca started without speech; started again"
  stop_orca
  start_orca
  if ! heard "Screen reader on."; then
    kill "$app_pid" 2> /dev/null
    echo "e2e: Orca skipped: it started twice without speech"
    exit 0
  fi
fi
activate "$main"
expect_spoken "sales.cc frame."

# The value is spoken with the entry, as the focus moves and after +.
keys Right
expect_spoken "X = 2, Y = 7."
keys plus
expect_spoken "X = 2, Y = 8."
# A deletion speaks the entry that has the focus now and the new count.
keys Delete
expect_spoken "X = 2, Y = 2." "Num of pairs:4."
# The entry that went (the last of five) is told removed at its index.
grep -q -F "object:children-changed:remove for [chart | Column chart of sales.cc] in [application | Vistrel] (4, 0," "$log" ||
  fail "no children-changed:remove at index 4: $(grep -a -F 'children-changed:remove for' "$log" | head -3)"
# "a" (Orca keeps Insert) opens Add Y-Value with its box ready for typing.
keys a
expect_spoken "Add Y-Value dialog."
type_text 42
keys Return
expect_spoken "X = 3, Y = 42."
printf '\005\000\000\000\005\000\000\000\002\000\000\000\052\000\000\000\011\000\000\000\003\000\000\000' > "$E2E_WORK/expected.cc"

# A data list of the document: Return opens "Modification of Y-value", which says the
# entry it edits.
keys alt+w n
expect_spoken "1: 5." "Data list of sales.cc, Num of pairs:5."
keys Down
expect_spoken "2: 2."
keys Return
expect_spoken "Modification of Y-value dialog X = 2, Y = 2."
# Modify, then 101 in its box: refused at once, and the box read with all it holds.
keys Tab space
keys shift+Tab
expect_spoken "New Y-value text." "0 selected."
type_text 101
expect_spoken "Please enter a whole number between 0 and 100."
keys Return
expect_spoken "101 selected."
keys Escape
expect_spoken "2: 2."

# Orca's status bar command (Orca + keypad Enter, twice) reads the message pane.
xdotool keydown Insert key --delay 60 KP_Enter KP_Enter keyup Insert
sleep 0.3
expect_spoken "statusbar." "Ready."

# The save, which the screen does not show, is spoken as a notification.
keys ctrl+s
expect_spoken "notification Saved sales.cc."
wait_file "$doc" "$E2E_WORK/expected.cc"
stop_orca
kill "$app_pid"
wait "$app_pid" 2> /dev/null || true
