# SPDX-License-Identifier: GPL-3.0-or-later
# A long run of random real gestures: a document file opened in all four kinds of
# window, then a few hundred Ctrl/Shift clicks on the charts and the data list and
# menu commands, every dialog and message box answered with real keys (random_run.py).
# The saved file must hold what the data list shows, the program must still answer
# and end cleanly, and the file opened again must show and save the same values.
# E2E_SEED=N repeats a run (the seed is printed); E2E_SEED=random picks a new one.
source "$(dirname "$0")/../lib.sh"

here="$(cd "$(dirname "$0")/.." && pwd)"
file="$E2E_WORK/random.dv"
# Twelve values from 0 to 100, the limits among them.
python3 -c 'import struct, sys; v = [5, 0, 100, 42, 7, 99, 1, 63, 20, 88, 50, 3]
sys.stdout.buffer.write(struct.pack("<%di" % (len(v) + 1), len(v), *v))' > "$file"

seed=${E2E_SEED:-20261222}
[ "$seed" = random ] && seed=
export E2E_RESULT="$E2E_WORK/random-result"
start_vistrel "$file"
APP_PID=$app_pid E2E_SEED=$seed python3 "$here/random_run.py" run "$file" || fail "the random run failed"
wait_exit 30

start_vistrel "$file"
APP_PID=$app_pid E2E_EXPECTED="$(cat "$E2E_RESULT")" python3 "$here/random_run.py" reopen "$file" ||
  fail "the reopened file differs"
wait_exit 30
