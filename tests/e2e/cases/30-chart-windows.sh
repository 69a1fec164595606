# A bar chart opened from a file: a real Ctrl + left click on its bar adds 1, a data
# window opened on the same document shows the new value, and File Save writes it.
# Then a window of each chart kind on the same document, each kept as a screenshot.
source "$(dirname "$0")/../lib.sh"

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
