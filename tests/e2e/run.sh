#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end check: starts the built program on a private Xvfb display with openbox
# (without a window manager nothing is ever activated), drives it with real input
# through xdotool and keeps screenshots. Each file in cases/ is one scenario.
#   run.sh VISTREL_BINARY SCREENSHOT_DIR [CASE...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export VISTREL="$1"
export SHOTS="$2"
shift 2
mkdir -p "$SHOTS"

work="$(mktemp -d)"
export E2E_WORK="$work"
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A free display, chosen by the server itself.
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 100); do
  [ -s "$work/displayfd" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/displayfd")"
unset QT_QPA_PLATFORM
# The cases drive Qt's own file and colour dialogs: the platform theme that offers no
# native ones, whatever desktop the harness runs in.
export QT_QPA_PLATFORMTHEME=generic
openbox > "$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

cases=("$@")
if [ ${#cases[@]} -eq 0 ]; then
  cases=("$here"/cases/*.sh)
fi
for c in "${cases[@]}"; do
  echo "== e2e: $(basename "$c")"
  bash "$c"
done
echo "e2e: all scenarios passed; screenshots in $SHOTS"
