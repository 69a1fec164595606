# SPDX-License-Identifier: GPL-3.0-or-later
# Printing 10^6 rows to a file with real keys: the printing box shows while the job runs,
# the window repaints under it, a click on the menu bar is refused at once by the box
# (not kept and carried out when the job ends), and the file, once the box goes, holds
# every page. A second job is cancelled from its box with Escape: a message says so and
# no file is left, not even a part of one.
source "$(dirname "$0")/../lib.sh"

export HOME="$E2E_WORK/home"
mkdir -p "$HOME"
doc="$E2E_WORK/million.dv"
python3 -c "import struct, sys; n = 10**6; sys.stdout.buffer.write(struct.pack('<i', n) + struct.pack('<%di' % n, *(i % 101 for i in range(n))))" > "$doc"
start_vistrel "$doc"
main=$(wait_window '^Vistrel - million\.dv$')
activate "$main"
pdf="$HOME/million.pdf"

# Windows of the program that are shown now.
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort; }

keys ctrl+p
wait_window '^Print$' > /dev/null
keys Return
box=$(wait_window '^Vistrel$' 10)
[ -e "$pdf" ] && fail "the printout took its name before the job was done"
ls -A "$HOME" | grep -q '^\.million\.pdf\.vistrel-print-' || fail "no temporary printout beside $pdf"
shot printing-box
before=$(shown_windows)
# A click on File in the menu bar while the job runs.
xdotool mousemove --window "$main" 20 10 click 1
sleep 1
[ "$(shown_windows)" = "$before" ] || fail "a window opened over the printing box"
xdotool search --onlyvisible --name '^Vistrel$' > /dev/null || fail "the printing box went away before the job was done"
shot printing-box-after-click
# The job ends: the box goes and the file has every page.
# Up to about ten minutes: the sanitizer build prints far more slowly.
for _ in $(seq 6000); do xdotool search --onlyvisible --name '^Vistrel$' > /dev/null 2>&1 || break; sleep 0.1; done
for _ in $(seq 100); do [ -s "$pdf" ] && break; sleep 0.1; done
xdotool search --onlyvisible --name '^Vistrel$' > /dev/null 2>&1 && fail "the printing box stayed for ten minutes"
[ -s "$pdf" ] || fail "Print wrote no $pdf"
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
[ "${pages:-0}" -gt 10000 ] || fail "10^6 rows printed on ${pages:-no} pages"
pdftotext -f "$pages" -l "$pages" "$pdf" - | grep -qw 1000000 || fail "the last page does not hold row 1000000"
sleep 1
# The click on the menu bar was not kept for after the job.
[ "$(shown_windows)" = "$(echo "$before" | grep -v "^$box\$")" ] || fail "a window opened after the job"
ls -A "$HOME" | grep -q 'vistrel-print' && fail "a temporary printout was left: $(ls -A "$HOME")"
mv "$pdf" "$HOME/first.pdf"

# The second job, cancelled.
activate "$main"
keys ctrl+p
wait_window '^Print$' > /dev/null
keys Return
box=$(wait_window '^Vistrel$' 10)
sleep 0.5
activate "$box"
keys Escape
for _ in $(seq 50); do shown_windows | grep -qx "$box" || break; sleep 0.1; done
message=$(wait_window '^Vistrel$' 5)
[ "$message" != "$box" ] || fail "the printing box did not go on Escape"
shot printing-cancelled
keys Return
ls -A "$HOME" | grep -q 'million\.pdf' && fail "the cancelled job left a file: $(ls -A "$HOME")"
grep -q "QPainter" "$E2E_WORK/vistrel.log" && fail "Qt warned: $(grep QPainter "$E2E_WORK/vistrel.log" | head -n2)"
activate "$main"
keys alt+f x
wait_exit
