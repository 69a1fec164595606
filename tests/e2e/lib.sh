# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the end-to-end scenarios: start the program, find its windows, give real
# input, take screenshots, and check how it ended. Sourced by each file in cases/.
set -euo pipefail

fail() { echo "e2e FAILED: $*" >&2; [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; exit 1; }

# start_vistrel [ARGS...]: starts the program with a settings folder of its own, and a
# data folder of its own for the desktop's list of recent files.
start_vistrel() {
  export XDG_CONFIG_HOME="$E2E_WORK/config-$RANDOM"
  export XDG_DATA_HOME="$E2E_WORK/data"
  mkdir -p "$XDG_CONFIG_HOME"
  "$VISTREL" "$@" > "$E2E_WORK/vistrel.log" 2>&1 &
  app_pid=$!
}

# wait_window REGEX [SECONDS]: prints the id of the first visible window whose name matches.
wait_window() {
  local regex=$1 seconds=${2:-15} id
  for _ in $(seq $((seconds * 10))); do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended while waiting for '$regex'"
    sleep 0.1
  done
  fail "no window named '$regex' appeared"
}

# activate WINDOW: gives the window the focus and waits until it has it.
activate() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  sleep 0.3
}

# click WINDOW X Y [BUTTON] [MODIFIER...]: a real click at (X, Y) inside the window.
click() {
  local win=$1 x=$2 y=$3 button=${4:-1}
  shift 4 || shift $#
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.1
  for m in "$@"; do xdotool keydown "$m"; done
  xdotool click "$button"
  for m in "$@"; do xdotool keyup "$m"; done
  sleep 0.3
}

# wait_file FILE EXPECTED [SECONDS]: waits until FILE holds the bytes of the file EXPECTED
# (a save may take a moment on a busy machine) and fails with what it holds otherwise.
wait_file() {
  local file=$1 expected=$2 seconds=${3:-10}
  for _ in $(seq $((seconds * 10))); do
    cmp -s "$file" "$expected" && return 0
    sleep 0.1
  done
  fail "$file holds $(od -An -tx1 "$file" 2>/dev/null | tr -s ' '), not $(od -An -tx1 "$expected" | tr -s ' ')"
}

keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.3; }

# shot NAME [WINDOW]: keeps a screenshot of the whole screen or of one window.
shot() {
  local name=$1 win=${2:-root}
  sleep 0.5
  import -window "$win" "$SHOTS/$name.png"
}

# wait_exit [SECONDS]: waits for the program to end and fails unless it ended cleanly.
wait_exit() {
  local seconds=${1:-15}
  for _ in $(seq $((seconds * 10))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      local rc=0
      wait "$app_pid" || rc=$?
      [ "$rc" -eq 0 ] || fail "the program ended with status $rc: $(cat "$E2E_WORK/vistrel.log")"
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end"
}

# choose_new_kind NAME: answers File New's choice of kind when the program asks.
choose_new_kind() {
  local name=$1 win
  win=$(xdotool search --onlyvisible --name '^New$' 2>/dev/null | head -n1 || true)
  [ -n "$win" ] || return 0
  activate "$win"
  # The list starts on its first entry; type-ahead selects by the name's first letters.
  type_text "$name"
  keys Return
}

# table_origin WINDOW: prints "M T" of the data list inside the window, found from its
# drawing: the top of the table's frame is the topmost black line about 100 pixels
# long, from M - 25 at height T + 50.
table_origin() {
  import -window "$1" "$E2E_WORK/table.png"
  convert "$E2E_WORK/table.png" txt:- | awk -F'[,: ]+' '
    function endRun() {
      n = last - start + 1
      if (start >= 0 && n >= 100 && n <= 102 && best < 0) { best = row; left = start }
    }
    BEGIN { row = -1; start = -1; last = -2; best = -1 }
    /#000000/ {
      if ($2 != row || $1 != last + 1) { endRun(); start = $1; row = $2 }
      last = $1
    }
    END { endRun(); if (best < 0) exit 1; print left + 25, best - 50 }'
}

# Runs the rest of the calling case on a session bus of its own with the accessibility
# bus started and enabled, or skips the case where that cannot run. Call it first, as
# start_atspi_bus "$0" "what the case is"; the case runs again under dbus-run-session.
start_atspi_bus() {
  local script=$1 what=$2
  skip_case() { echo "e2e: $what skipped: $*"; exit 0; }
  command -v dbus-run-session > /dev/null || skip_case "no dbus-run-session"
  [ -x /usr/libexec/at-spi-bus-launcher ] || skip_case "no at-spi-bus-launcher"
  /usr/bin/python3 -c 'import pyatspi' 2> /dev/null || skip_case "no python3-pyatspi"
  if [ -z "${E2E_IN_BUS:-}" ]; then
    E2E_IN_BUS=1 exec dbus-run-session -- bash "$script"
  fi
  /usr/libexec/at-spi-bus-launcher --launch-immediately > "$E2E_WORK/atspi.log" 2>&1 &
  atspi_bus_pid=$!
  trap 'kill "$atspi_bus_pid" 2> /dev/null || true' EXIT
  local _
  for _ in $(seq 50); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
         string:org.a11y.Status string:IsEnabled variant:boolean:true > /dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  skip_case "the accessibility bus did not start"
}

# bar_centre PNG COLOUR: prints "x y", the centre of the one wide band of COLOUR on the
# screen (the window icons hold the same colour, but only a few pixels of a row).
bar_centre() {
  local png=$1 colour=$2 rows y0 y1 y
  rows=$(convert "$png" -fill black +opaque "$colour" -fill white -opaque "$colour" -colorspace gray \
           -scale "1x$(identify -format %h "$png")!" -depth 8 txt:- |
         awk -F'[,: ()]+' 'NR > 1 && $4 > 15 { print $2 }')
  [ -n "$rows" ] || fail "no bar of colour $colour on the screen"
  y0=$(echo "$rows" | head -n1)
  y1=$(echo "$rows" | tail -n1)
  y=$(((y0 + y1) / 2))
  convert "$png" -crop "$(identify -format %w "$png")x1+0+$y" +repage txt:- |
    awk -v y="$y" -v want="($(echo "$colour" | tr -dc '0-9,'))" \
      'index($0, want) { x = $1 + 0; if (first == "") first = x; last = x }
       END { if (first == "") exit 1; print int((first + last) / 2), y }'
}
