#!/usr/bin/env bash
# The Debian package: made with cpack from a build folder, checked by lintian (no
# errors), unpacked into a scratch root whose programs must run from there: the batch
# renderer draws a CSV file, the program starts, and under a real X server its About box
# finds the package's sound module and wave file. With --install the package is also
# installed on this machine with apt-get, the same checks run on /usr, and it is removed.
#   run.sh BUILD_DIR [--install]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
install=false
[ "${2:-}" = "--install" ] && install=true

fail() {
  echo "package: FAILED: $*" >&2
  exit 1
}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_get() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "$@"
}

# What only this check needs: dpkg-shlibdeps for cpack, lintian, strace to see the files opened.
need=()
for p in dpkg-dev lintian strace; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
[ ${#need[@]} -eq 0 ] || apt_get install "${need[@]}" > /dev/null

work="$(mktemp -d)"
installed=false
cleanup() {
  if $installed; then apt_get purge vistrel > /dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/vistrel_*_amd64.deb)
echo "package: $(basename "$deb") made"

if ! lintian --fail-on error "$deb" > "$work/lintian.log" 2>&1; then
  cat "$work/lintian.log"
  fail "lintian reports errors"
fi
grep -v 'root privileges' "$work/lintian.log" || true
echo "package: lintian reports no errors"
# Nor, among its notes too, any of these: the programs are hardened as Debian builds
# them, each has its manual page, and the menu entry has search words.
lintian --display-info "$deb" > "$work/lintian-info.log" 2>&1 || true
if grep -E 'hardening-|no-manual-page|desktop-entry-lacks-keywords-entry' "$work/lintian-info.log"; then
  fail "lintian finds the programs unhardened, a manual page missing or the menu entry without keywords"
fi
# Both programs call fortified functions at run time.
for program in vistrel vistrel-render; do
  dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/bin/$program" > "$work/$program.bin"
  nm -D --undefined-only "$work/$program.bin" > "$work/$program.syms"
  grep -q '__[a-z]*_chk@' "$work/$program.syms" || fail "$program calls no fortified function"
done
echo "package: lintian finds the programs hardened, their manual pages and the menu entry's keywords"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6widgets6 libqt6multimedia6; do
  [[ $depends == *"$lib"* ]] || fail "the dependencies lack $lib: $depends"
done

expected="usr/bin/vistrel
usr/bin/vistrel-render
usr/lib/vistrel/afxsound.so
usr/share/applications/vistrel.desktop
usr/share/doc/vistrel/changelog.gz
usr/share/doc/vistrel/copyright
usr/share/icons/hicolor/16x16/apps/vistrel.png
usr/share/icons/hicolor/32x32/apps/vistrel.png
usr/share/icons/hicolor/48x48/apps/vistrel.png
usr/share/man/man1/vistrel-render.1.gz
usr/share/man/man1/vistrel.1.gz
usr/share/vistrel/tessarine.wav
usr/share/vistrel/vistrel-render-fonts.conf"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files"

printf 'X,Y\r\n1,5\r\n2,0\r\n3,7\r\n' > "$work/values.csv"
printf '\003\000\000\000\005\000\000\000\000\000\000\000\007\000\000\000' > "$work/five.bc"

# The programs under PREFIX run: the renderer, the program itself offscreen, and the
# About box's hidden button under Xvfb, traced, opening PREFIX's module and wave file.
check_prefix() {
  local prefix=$1
  strace -f -qq -e trace=%file -o "$work/render.trace" \
    "$prefix/bin/vistrel-render" "$work/values.csv" --view bars -o "$work/bars.png" 2> "$work/render.log" \
    || { cat "$work/render.log"; fail "$prefix/bin/vistrel-render"; }
  [ "$(head -c 4 "$work/bars.png" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "no PNG from $prefix/bin/vistrel-render"
  grep "$prefix/share/vistrel/vistrel-render-fonts.conf\"" "$work/render.trace" | grep -v ' = -1 ' | grep -q open \
    || fail "$prefix/bin/vistrel-render did not read $prefix/share/vistrel/vistrel-render-fonts.conf"

  local rc=0
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" timeout 3 "$prefix/bin/vistrel" "$work/five.bc" \
    > "$work/start.log" 2>&1 || rc=$?
  [ "$rc" -eq 124 ] || { cat "$work/start.log"; fail "$prefix/bin/vistrel ended (status $rc) instead of running"; }

  rm -f "$work"/trace.*
  cat > "$work/traced-vistrel" <<EOF
#!/bin/sh
exec strace -f -qq -e trace=%file -o "$work/trace" -ff "$prefix/bin/vistrel" "\$@"
EOF
  chmod +x "$work/traced-vistrel"
  bash "$here/../e2e/run.sh" "$work/traced-vistrel" "$work/shots" "$here/../e2e/cases/40-about-box.sh" \
    > "$work/about.log" 2>&1 || { cat "$work/about.log"; fail "the About box of $prefix/bin/vistrel"; }
  grep -h "$prefix/lib/vistrel/afxsound.so\"" "$work"/trace.* | grep -v ' = -1 ' | grep -q open \
    || fail "$prefix/bin/vistrel did not load $prefix/lib/vistrel/afxsound.so"
  grep -h "$prefix/share/vistrel/tessarine.wav\"" "$work"/trace.* | grep -q -v ' = -1 ' \
    || fail "$prefix/bin/vistrel did not find $prefix/share/vistrel/tessarine.wav"
  echo "package: $prefix/bin/vistrel starts and plays $prefix/share/vistrel/tessarine.wav through its module"
}

dpkg -x "$deb" "$work/root"
check_prefix "$work/root/usr"

if $install; then
  [ ! -e /usr/bin/vistrel ] || fail "/usr/bin/vistrel is there already; remove it first"
  installed=true
  apt_get install "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
  dpkg-query -W -f='${Status}' vistrel | grep -q 'install ok installed' || fail "vistrel is not installed"
  # What the desktop's menu reads.
  grep -q '^Exec=vistrel' /usr/share/applications/vistrel.desktop || fail "no menu entry"
  [ -f /usr/share/icons/hicolor/48x48/apps/vistrel.png ] || fail "no icon"
  check_prefix /usr
  apt_get purge vistrel > /dev/null 2>&1 || fail "apt-get purge"
  installed=false
  [ ! -e /usr/bin/vistrel ] || fail "/usr/bin/vistrel is still there after the removal"
  echo "package: installed with apt-get, run from /usr and removed"
fi
echo "package: all checks passed"
