# SPDX-License-Identifier: GPL-3.0-or-later
# vistrel --follow: a shell loop appends to a CSV file that a lines chart follows; every
# value reaches the window (Ctrl+S then writes the file's own bytes back, one value a
# line), and the status bar says that the document follows its file.
source "$(dirname "$0")/../lib.sh"

file="$E2E_WORK/counts.csv"
seq 1 10 > "$file"
start_vistrel --follow --view lines "$file"
main=$(wait_window '^Vistrel - counts\.csv$')
activate "$main"
for i in $(seq 11 60); do echo $(( (i * 7) % 50 )); sleep 0.02; done >> "$file"
sleep 1
shot follow-lines "$main"
cp "$file" "$E2E_WORK/expected.csv"
keys ctrl+s
wait_file "$file" "$E2E_WORK/expected.csv"
keys alt+f x
wait_exit
