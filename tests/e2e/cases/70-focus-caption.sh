# SPDX-License-Identifier: GPL-3.0-or-later
# The main caption names the active child's document also while another program has the
# focus: a second X client takes it, Vistrel's caption stays "Vistrel - long.lm", and
# it is the same once Vistrel has the focus again.
source "$(dirname "$0")/../lib.sh"

doc="$E2E_WORK/long.lm"
printf '\003\000\000\000\003\000\000\000\004\000\000\000\005\000\000\000' > "$doc"
start_vistrel "$doc"
main=$(wait_window '^Vistrel - long\.lm$')
activate "$main"

xmessage -name other -title "another program" "another program" > /dev/null 2>&1 &
other_pid=$!
other=$(wait_window '^another program$')
activate "$other"
[ "$(xdotool getactivewindow)" = "$other" ] || { kill "$other_pid"; fail "the other program did not take the focus"; }
sleep 0.5
caption=$(xdotool getwindowname "$main")
shot caption-while-inactive
kill "$other_pid" 2>/dev/null || true
[ "$caption" = "Vistrel - long.lm" ] || fail "while another program had the focus the caption was '$caption'"

activate "$main"
[ "$(xdotool getwindowname "$main")" = "Vistrel - long.lm" ] || fail "the caption did not come back"
keys alt+f x
wait_exit
