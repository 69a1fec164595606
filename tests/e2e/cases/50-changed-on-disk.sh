# SPDX-License-Identifier: GPL-3.0-or-later
# A file whose name is not UTF-8 (Latin-1 "café") named on the command line opens. Another
# program replaces it: the unmodified document reloads (Ctrl+S then writes the other
# program's values, byte for byte). Edited, and with another program's window active when
# the file is replaced again, the program asks nothing until it is activated; then it asks
# once whether to reload. No keeps the edit; Ctrl+S still asks before writing over the
# other program's file: No leaves that file, Yes writes the document.
source "$(dirname "$0")/../lib.sh"

file="$E2E_WORK/caf"$'\xe9'".dv"
# Count 3, then 5, 7, 9: little-endian 32-bit integers.
printf '\x03\x00\x00\x00\x05\x00\x00\x00\x07\x00\x00\x00\x09\x00\x00\x00' > "$file"
printf '\x03\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00' > "$E2E_WORK/theirs.dv"
printf '\x03\x00\x00\x00\x01\x00\x00\x00\x2a\x00\x00\x00\x03\x00\x00\x00' > "$E2E_WORK/ours.dv"
printf '\x01\x00\x00\x00\x63\x00\x00\x00' > "$E2E_WORK/theirs-again.dv"

# A message box of the program: a window named "Vistrel" other than the main window (whose
# caption is "Vistrel" alone while no child is active).
boxes() { xdotool search --onlyvisible --name '^Vistrel$' 2>/dev/null | grep -vx "$main" || true; }
wait_box() {
  local id
  for _ in $(seq 100); do
    id=$(boxes | head -n1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "no message box appeared"
}

start_vistrel "$file"
main=$(wait_window '^Vistrel - caf.+\.dv$')
activate "$main"

# Another program puts its own version in place; the document has no changes: it reloads.
cp "$E2E_WORK/theirs.dv" "$E2E_WORK/swap.tmp"
mv -f "$E2E_WORK/swap.tmp" "$file"
sleep 2
[ -z "$(boxes)" ] || fail "an unmodified document asked"
shot reloaded-from-disk "$main"
keys ctrl+s
sleep 1
[ -z "$(boxes)" ] || fail "Save asked: the document had not reloaded"
cmp "$file" "$E2E_WORK/theirs.dv" || fail "the reloaded document saved $(od -An -tx1 "$file")"

# Entry 2 becomes 42 through "Modification of Y-value".
read -r M T < <(table_origin "$main") || fail "the data list's table was not found"
click "$main" $((M + 5)) $((T + 130)) 1 ctrl
dlg=$(wait_window '^Modification of Y-value$')
activate "$dlg"
eval "$(xdotool getwindowgeometry --shell "$dlg")"
click "$dlg" $((15 * WIDTH / 174)) $((35 * HEIGHT / 79))
click "$dlg" $((58 * WIDTH / 174)) $((16 * HEIGHT / 79))
keys ctrl+a
type_text 42
keys Return
sleep 0.5

# Another program's window is active while the file is replaced: nothing is asked yet.
xmessage -name other -title other "another program" &
other_pid=$!
other=$(wait_window '^other$')
activate "$other"
cp "$E2E_WORK/theirs-again.dv" "$E2E_WORK/swap.tmp"
mv -f "$E2E_WORK/swap.tmp" "$file"
sleep 2
[ -z "$(boxes)" ] || fail "asked while another program was active"

activate "$main"
box=$(wait_box)
activate "$box"
shot reload-question "$box"
keys alt+n
sleep 1
kill "$other_pid" 2>/dev/null || true
[ -z "$(boxes)" ] || fail "asked a second time"

activate "$main"
keys ctrl+s
box=$(wait_box)
activate "$box"
shot changed-on-disk-question "$box"
keys alt+n
sleep 0.5
cmp "$file" "$E2E_WORK/theirs-again.dv" || fail "No wrote over the other program's file: $(od -An -tx1 "$file")"

activate "$main"
keys ctrl+s
box=$(wait_box)
activate "$box"
keys alt+y
wait_file "$file" "$E2E_WORK/ours.dv"
[ "$(ls -A "$E2E_WORK" | grep -c vistrel-save)" -eq 0 ] || fail "a temporary was left: $(ls -A "$E2E_WORK")"
shot latin1-name-saved "$main"

keys alt+f x
wait_exit
rm -f "$file"
