# SPDX-License-Identifier: GPL-3.0-or-later
# A document file named on the command line opens in a data list; a Ctrl + left click
# on the X label of entry 2 opens "Modification of Y-value"; Modify with 42 typed
# (real clicks and keys), then Ctrl+S writes the file, which is compared byte for byte.
source "$(dirname "$0")/../lib.sh"

file="$E2E_WORK/values.dv"
# Count 3, then 5, 7, 9: little-endian 32-bit integers.
printf '\x03\x00\x00\x00\x05\x00\x00\x00\x07\x00\x00\x00\x09\x00\x00\x00' > "$file"
printf '\x03\x00\x00\x00\x05\x00\x00\x00\x2a\x00\x00\x00\x09\x00\x00\x00' > "$E2E_WORK/expected.dv"

start_vistrel "$file"
main=$(wait_window '^Vistrel - values\.dv$')
activate "$main"
read -r M T < <(table_origin "$main") || fail "the data list's table was not found"
shot data-view-file "$main"

# The X label of entry 2 (row 1): its box is (M - 10, T + 120) to (M + 20, T + 140).
click "$main" $((M + 5)) $((T + 130)) 1 ctrl
dlg=$(wait_window '^Modification of Y-value$')
activate "$dlg"
shot modify-dialog "$dlg"
eval "$(xdotool getwindowgeometry --shell "$dlg")"
# Positions in the dialog's own units (174 x 79): the "Modify" button's circle, the
# edit box.
click "$dlg" $((15 * WIDTH / 174)) $((35 * HEIGHT / 79))
click "$dlg" $((58 * WIDTH / 174)) $((16 * HEIGHT / 79))
keys ctrl+a
type_text 42
keys Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Modification of Y-value$' > /dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Modification of Y-value$' > /dev/null 2>&1 && fail "the dialog stayed open"

activate "$main"
keys ctrl+s
wait_file "$file" "$E2E_WORK/expected.dv"
shot data-view-saved "$main"

keys alt+f x
wait_exit
