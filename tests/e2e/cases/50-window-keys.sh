# SPDX-License-Identifier: GPL-3.0-or-later
# The child windows by keyboard on a real X server: Ctrl+F6 and Ctrl+Shift+F6 go round
# them, Ctrl+W closes nothing, Ctrl+F4 closes the active one, Alt+- opens its system
# menu, whose Maximize shows the child's caption once in the main caption.
source "$(dirname "$0")/../lib.sh"

doc="$E2E_WORK/keys.dv"
printf '\002\000\000\000\003\000\000\000\004\000\000\000' > "$doc"
start_vistrel "$doc"
main=$(wait_window '^Vistrel - keys.dv$')
activate "$main"
keys alt+w n
wait_window '^Vistrel - keys.dv:2$' > /dev/null
keys alt+w n
wait_window '^Vistrel - keys.dv:3$' > /dev/null

keys ctrl+F6
wait_window '^Vistrel - keys.dv:1$' > /dev/null
keys ctrl+shift+F6
wait_window '^Vistrel - keys.dv:3$' > /dev/null
keys ctrl+w
[ "$(xdotool getwindowname "$main")" = "Vistrel - keys.dv:3" ] || fail "Ctrl+W changed the windows"
keys ctrl+F4
wait_window '^Vistrel - keys.dv:2$' > /dev/null

keys alt+minus
shot child-system-menu
keys x
wait_window '^Vistrel - \[keys.dv:2\]$' > /dev/null
shot child-maximised
keys alt+f x
wait_exit
