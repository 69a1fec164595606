# A file whose name is not UTF-8 (Latin-1 "café") named on the command line opens; it is
# replaced on disk behind the program's back, and Ctrl+S asks before writing over it:
# No leaves the other program's file, Yes writes the document, byte for byte.
source "$(dirname "$0")/../lib.sh"

file="$E2E_WORK/caf"$'\xe9'".dv"
# Count 2, then 4, 6: little-endian 32-bit integers.
printf '\x02\x00\x00\x00\x04\x00\x00\x00\x06\x00\x00\x00' > "$file"
cp "$file" "$E2E_WORK/ours.dv"
printf '\x01\x00\x00\x00\x63\x00\x00\x00' > "$E2E_WORK/theirs.dv"

start_vistrel "$file"
main=$(wait_window '^Vistrel - caf.+\.dv$')
activate "$main"

# Another program puts its own version in place.
cp "$E2E_WORK/theirs.dv" "$E2E_WORK/swap.tmp"
mv -f "$E2E_WORK/swap.tmp" "$file"

keys ctrl+s
box=$(wait_window '^Vistrel$')
activate "$box"
shot changed-on-disk-question "$box"
keys alt+n
sleep 0.5
cmp "$file" "$E2E_WORK/theirs.dv" || fail "No wrote over the other program's file: $(od -An -tx1 "$file")"

activate "$main"
keys ctrl+s
box=$(wait_window '^Vistrel$')
activate "$box"
keys alt+y
wait_file "$file" "$E2E_WORK/ours.dv"
[ "$(ls -A "$E2E_WORK" | grep -c vistrel-save)" -eq 0 ] || fail "a temporary was left: $(ls -A "$E2E_WORK")"
shot latin1-name-saved "$main"

keys alt+f x
wait_exit
rm -f "$file"
