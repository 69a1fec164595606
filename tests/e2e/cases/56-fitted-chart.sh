# SPDX-License-Identifier: GPL-3.0-or-later
# A column chart of 300,010 values, all in one pixel column as laid out: F lays them over
# the axis, a real Ctrl + left click adds 1 to the entries of the pixel column under it
# and to no other, and F again gives back the layout as given; Ctrl+S then saves them.
source "$(dirname "$0")/../lib.sh"

# block_centre PNG COLOUR: prints "x y", the middle of the area of COLOUR that spans many
# rows and columns (the window icons hold a few pixels of it).
block_centre() {
  convert "$1" -fill black +opaque "$2" -fill white -opaque "$2" txt:- |
    awk -F'[,: ]+' '/#FFFFFF/ { col[$1]++; row[$2]++ }
      END {
        for (x in col) if (col[x] >= 50) { if (l == "" || x + 0 < l) l = x + 0; if (x + 0 > r) r = x + 0 }
        for (y in row) if (row[y] >= 10) { if (t == "" || y + 0 < t) t = y + 0; if (y + 0 > b) b = y + 0 }
        if (l == "" || t == "") exit 1
        print int((l + r) / 2), int((t + b) / 2)
      }' || fail "no block of colour $2 on the screen"
}

file="$E2E_WORK/wave.csv"
/usr/bin/python3 -c 'import sys; sys.stdout.write("".join(f"{(i * 7) % 50 + 10}\n" for i in range(300010)))' > "$file"
cp "$file" "$E2E_WORK/before.csv"
start_vistrel --view columns "$file"
main=$(wait_window '^Vistrel - wave\.csv$')
activate "$main"
shot fitted-as-given
# A plain click on the one column gives the chart the focus and changes nothing.
read -r x y < <(block_centre "$SHOTS/fitted-as-given.png" 'rgb(5,187,117)')
xdotool mousemove "$x" "$y"
sleep 0.2
xdotool click 1
sleep 0.3
keys f
shot fitted-columns
read -r x y < <(block_centre "$SHOTS/fitted-columns.png" 'rgb(5,187,117)')
xdotool mousemove "$x" "$y"
sleep 1.5
shot fitted-tooltip
xdotool keydown ctrl click 1 keyup ctrl
sleep 0.5
keys f
shot fitted-back-as-given
keys ctrl+s
for _ in $(seq 100); do
  cmp -s "$file" "$E2E_WORK/before.csv" || break
  sleep 0.1
done
sleep 0.5
/usr/bin/python3 - "$E2E_WORK/before.csv" "$file" <<'CHECK' || fail "the click did not add 1 to one pixel column's run of entries"
import sys
a = open(sys.argv[1]).read().split()
b = open(sys.argv[2]).read().split()
assert len(a) == len(b) == 300010, (len(a), len(b))
changed = [i for i in range(len(a)) if a[i] != b[i]]
assert changed and changed == list(range(changed[0], changed[-1] + 1)), "not one run"
assert all(int(b[i]) == int(a[i]) + 1 for i in changed), "not each + 1"
assert 300 <= len(changed) <= 3000, len(changed)
print("e2e: the click added 1 to entries", changed[0] + 1, "to", changed[-1] + 1)
CHECK
keys alt+f x
wait_exit
