# SPDX-License-Identifier: GPL-3.0-or-later
# Printing a data list with real keys: Ctrl+P and Return print to the proposed PDF
# file, whose words keep the window's proportions (poppler's pdftotext reads them);
# Print Preview and Print Setup open and close; Qt reports no unbalanced painter. Then a
# long list previewed (first, middle and last page) and scrolled to its end by the wheel: the frame runs beside the last rows, and
# a Ctrl + click there shows the selection at the top of what is in view.
source "$(dirname "$0")/../lib.sh"

export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
doc="$E2E_WORK/five.dv"
# Count 5, then 7, 0, 42, 100, 3.
printf '\005\000\000\000\007\000\000\000\000\000\000\000\052\000\000\000\144\000\000\000\003\000\000\000' > "$doc"
start_vistrel "$doc"
main=$(wait_window '^Vistrel - five\.dv$')
activate "$main"

keys ctrl+p
dlg=$(wait_window '^Print$')
shot print-dialog "$dlg"
keys Return
pdf="$HOME/five.pdf"
for _ in $(seq 50); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "Print wrote no $pdf"
sleep 0.5
pdftoppm -r 72 -png -singlefile "$pdf" "$SHOTS/printed-page"
# The rows are 20 screen pixels, 15 points, apart; a word is less than a row high; all
# of it is on the page.
pdftotext -bbox "$pdf" - | awk -F'"' '
  /<page / { width = $2; height = $4 }
  /<word / {
    word = $0; sub(/.*">/, "", word); sub(/<.*/, "", word)
    if ($2 < 0 || $4 < 0 || $6 > width || $8 > height) { print "off the page: " word; bad = 1 }
    if ($8 - $4 >= 15) { print "too high: " word " " ($8 - $4); bad = 1 }
    if (word == "1" && one == "") one = $4
    if (word == "5" && five == "") five = $4
    if (word == "pairs:5") count = 1
  }
  END {
    if (!count) { print "no count of pairs"; bad = 1 }
    if (five - one < 59 || five - one > 61) { print "rows 1 to 5 are " (five - one) " points apart"; bad = 1 }
    exit bad
  }' || fail "the printed page is not the window's picture"

activate "$main"
keys alt+f v
preview=$(wait_window '^Print Preview')
shot print-preview "$preview"
keys Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Print Preview' > /dev/null 2>&1 || break; sleep 0.1; done
activate "$main"
keys alt+f r
setup=$(wait_window '^Print Setup$')
shot print-setup "$setup"
keys Escape
sleep 0.5
grep -q "QPainter" "$E2E_WORK/vistrel.log" && fail "Qt warned: $(grep QPainter "$E2E_WORK/vistrel.log" | head -n2)"
keys alt+f x
wait_exit

# 5,000 rows, values i % 101.
long="$E2E_WORK/long.dv"
python3 -c "import struct, sys; sys.stdout.buffer.write(struct.pack('<5001i', 5000, *(i % 101 for i in range(5000))))" > "$long"
start_vistrel "$long"
main=$(wait_window '^Vistrel - long\.dv$')
activate "$main"
# Print Preview of the long list: its first page, one in the middle, its last.
keys alt+f v
preview=$(wait_window '^Print Preview')
shot preview-first-page "$preview"
xdotool key --delay 20 --repeat 52 Next
sleep 0.3
shot preview-middle-page "$preview"
keys End
shot preview-last-page "$preview"
keys Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name '^Print Preview' > /dev/null 2>&1 || break; sleep 0.1; done
activate "$main"
read -r M T < <(table_origin "$main") || fail "the data list's table was not found"
xdotool mousemove --window "$main" $((M + 150)) $((T + 150))
xdotool click --repeat 1500 --delay 2 5
sleep 0.5
import -window "$main" "$E2E_WORK/scrolled.png"
# The frame's left edge (x = M - 25) runs from the top of the view down to the last
# row and stops there.
read -r top bottom < <(convert "$E2E_WORK/scrolled.png" -crop "1x2000+$((M - 25))+0" txt:- | awk -F'[,: ]+' -v T="$T" '
  /#000000/ && $2 >= T { if (first == "") first = $2; last = $2 }
  END { print first, last }')
[ "$top" -le $((T + 1)) ] || fail "the frame starts at $top, below the top of the view ($T)"
# The last row (X = 5000) lies just above where the frame stops.
click "$main" $((M + 5)) $((bottom - 10)) 1 ctrl
dlg=$(wait_window '^Modification of Y-value$')
shot scrolled-data-view-selection "$main"
import -window "$main" "$E2E_WORK/selected.png"
# "Selected X entry: 5000" at 20, 10 in the view: dark pixels left of the frame, near
# the top of the view (from x = 8, inside the child window's border).
dark=$(convert "$E2E_WORK/selected.png" -crop "$((M - 48))x20+8+$((T + 10))" -threshold 50% -negate \
  -format '%[fx:mean*w*h]' info:)
[ "${dark%.*}" -gt 50 ] || fail "no selection text at the top of the scrolled view ($dark dark pixels)"
activate "$dlg"
keys Escape
activate "$main"
# The click wrote the list back, so the document is modified: leave without saving.
keys alt+f x
box=$(wait_window '^Vistrel$')
activate "$box"
keys alt+n
wait_exit

# 100 rows, Y = 1000 + i: the printout goes on over pages, every row on one of them once,
# each page with its headers and the count.
hundred="$E2E_WORK/hundred.dv"
python3 -c "import struct, sys; sys.stdout.buffer.write(struct.pack('<101i', 100, *(1000 + i for i in range(100))))" > "$hundred"
start_vistrel "$hundred"
main=$(wait_window '^Vistrel - hundred\.dv$')
activate "$main"
keys ctrl+p
dlg=$(wait_window '^Print$')
keys Return
pdf="$HOME/hundred.pdf"
for _ in $(seq 50); do [ -s "$pdf" ] && break; sleep 0.1; done
[ -s "$pdf" ] || fail "Print wrote no $pdf"
sleep 0.5
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -ge 2 ] || fail "100 rows printed on $pages page(s)"
pdftoppm -r 60 -png -f 2 -l 2 -singlefile "$pdf" "$SHOTS/printed-second-page"
pdftotext -layout "$pdf" - | awk -v pages="$pages" '
  {
    # A row is an X label and its Y value; the count may stand on the same line.
    for (i = 1; i < NF; i++)
      if ($i ~ /^[0-9]+$/ && $(i + 1) ~ /^1[0-9][0-9][0-9]$/) {
        if ($(i + 1) != 999 + $i) { print "row " $i " shows " $(i + 1); bad = 1 }
        seen[$i]++
      }
  }
  /pairs:100/ { counts++ }
  END {
    for (i = 1; i <= 100; i++) if (seen[i] != 1) { print "row " i " printed " seen[i] + 0 " times"; bad = 1 }
    if (counts != pages) { print "the count shows on " counts " of " pages " pages"; bad = 1 }
    exit bad
  }' || fail "the printout does not hold every row once"

activate "$main"
keys alt+f x
wait_exit
