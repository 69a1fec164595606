# SPDX-License-Identifier: GPL-3.0-or-later
# File New at start-up gives a data list titled Data View 1 with twenty pairs;
# File Exit ends the program cleanly.
source "$(dirname "$0")/../lib.sh"

start_vistrel
sleep 1
choose_new_kind "Data View"
main=$(wait_window '^Vistrel - Data View 1$')
activate "$main"
shot main-data-view
keys alt+f x
wait_exit
