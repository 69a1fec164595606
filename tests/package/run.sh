#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: made with cpack from a build folder, checked by lintian (nothing
# reported, pedantic tags included), its menu entry by desktop-file-validate and its
# software centre's page by appstreamcli (pedantic), unpacked into a scratch root whose
# programs must run from there: the batch renderer draws a CSV file, the program starts,
# --help and --version answer without a display, under a real X server its About box
# finds the package's sound module and wave file, and the desktop's MIME database and
# xdg-open give .bc, .lm and .csv files to Vistrel and leave .dv and .cc to DV video and
# C++. With --install the package is also installed on this machine with apt-get, the
# same checks run on /usr, and it is removed.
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

# What only this check needs: dpkg-shlibdeps for cpack, lintian, strace to see the files
# opened, the validators of the menu entry and the metainfo, the MIME database and its
# tools (mimetype, which xdg-mime asks outside a desktop session), groff for the manuals.
need=()
for p in dpkg-dev lintian strace desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl \
  groff-base; do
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

lintian --pedantic "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
if grep -v 'root privileges' "$work/lintian.log"; then
  fail "lintian --pedantic reports the above"
fi
echo "package: lintian --pedantic reports nothing"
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
# The copyright file in Debian's machine-readable format, naming the licence.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vistrel/copyright > "$work/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$work/copyright" \
  || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$work/copyright" || fail "the copyright file names no GPL-3.0-or-later"
# vistrel-render's one font.
[ "$(dpkg-deb -f "$deb" Recommends)" = "fonts-dejavu-core, qt6-translations-l10n" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
# A private module in the multiarch folder asks for no ldconfig calls.
dpkg-deb -e "$deb" "$work/control"
[ ! -e "$work/control/triggers" ] || fail "the package has triggers: $(cat "$work/control/triggers")"

libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vistrel
expected="usr/bin/vistrel
usr/bin/vistrel-render
$libdir/afxsound.so
usr/share/applications/org.vistrel.vistrel.desktop
usr/share/doc/vistrel/changelog.gz
usr/share/doc/vistrel/copyright
usr/share/icons/hicolor/128x128/apps/vistrel.png
usr/share/icons/hicolor/16x16/apps/vistrel.png
usr/share/icons/hicolor/16x16/mimetypes/application-x-vistrel-bar-chart.png
usr/share/icons/hicolor/16x16/mimetypes/application-x-vistrel-lines-markers.png
usr/share/icons/hicolor/256x256/apps/vistrel.png
usr/share/icons/hicolor/32x32/apps/vistrel.png
usr/share/icons/hicolor/32x32/mimetypes/application-x-vistrel-bar-chart.png
usr/share/icons/hicolor/32x32/mimetypes/application-x-vistrel-lines-markers.png
usr/share/icons/hicolor/48x48/apps/vistrel.png
usr/share/icons/hicolor/48x48/mimetypes/application-x-vistrel-bar-chart.png
usr/share/icons/hicolor/48x48/mimetypes/application-x-vistrel-lines-markers.png
usr/share/icons/hicolor/64x64/apps/vistrel.png
usr/share/icons/hicolor/scalable/apps/vistrel.svg
usr/share/man/man1/vistrel-render.1.gz
usr/share/man/man1/vistrel.1.gz
usr/share/metainfo/org.vistrel.vistrel.metainfo.xml
usr/share/mime/packages/org.vistrel.vistrel.xml
usr/share/vistrel/tessarine.wav
usr/share/vistrel/translations/vistrel_de.qm
usr/share/vistrel/vistrel-render-fonts.conf"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files"

printf 'X,Y\r\n1,5\r\n2,0\r\n3,7\r\n' > "$work/values.csv"
printf '\003\000\000\000\005\000\000\000\000\000\000\000\007\000\000\000' > "$work/five.bc"
for name in five.lm five.dv five.cc; do cp "$work/five.bc" "$work/$name"; done

# The menu entry and the software centre's page under PREFIX validate, pedantic
# notes included; the page's screenshots are those of docs/screenshots/; --help and
# --version answer without a display, and the manual pages name every option --help lists.
check_desktop_files() {
  local prefix=$1
  local entry="$prefix/share/applications/org.vistrel.vistrel.desktop"
  local page="$prefix/share/metainfo/org.vistrel.vistrel.metainfo.xml"
  desktop-file-validate "$entry" > "$work/desktop.log" 2>&1 && [ ! -s "$work/desktop.log" ] \
    || { cat "$work/desktop.log"; fail "desktop-file-validate $entry"; }
  grep -qx 'Exec=vistrel %F' "$entry" || fail "$entry does not pass every file: $(grep ^Exec= "$entry")"
  grep -qx 'StartupWMClass=Vistrel' "$entry" || fail "$entry does not name the window's class"
  # The network stays out of the test: the screenshots' addresses are not fetched.
  appstreamcli validate --pedantic --no-net "$page" > "$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "appstreamcli validate $page"; }
  if grep -E '^[EWIP]: ' "$work/appstream.log"; then
    fail "appstreamcli validate --pedantic reports the above"
  fi
  local shots
  shots=$(grep -oE 'screenshots/[^<]+\.png' "$page" | sed 's|.*/||')
  [ -n "$shots" ] || fail "$page shows no screenshots"
  for shot in $shots; do
    [ -f "$here/../../docs/screenshots/$shot" ] || fail "$page shows $shot, which docs/screenshots/ lacks"
  done
  echo "package: the menu entry and the metainfo validate (pedantic)"

  for program in vistrel vistrel-render; do
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --help > "$work/help.txt" 2> "$work/help.err" \
      || { cat "$work/help.err"; fail "$program --help without a display"; }
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version > "$work/version.txt" \
      || fail "$program --version without a display"
    grep -q "^$program [0-9]" "$work/version.txt" || fail "$program --version says: $(cat "$work/version.txt")"
    zcat "$prefix/share/man/man1/$program.1.gz" | groff -man -Tascii -P -cbou 2> /dev/null > "$work/manual.txt"
    for option in $(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' "$work/help.txt" | sed 's/^[ ,]*//' | sort -u); do
      grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" "$work/manual.txt" || fail "the manual of $program lacks $option"
    done
    grep -q '^EXIT STATUS' "$work/manual.txt" || fail "the manual of $program has no EXIT STATUS"
  done
  echo "package: --help and --version answer without a display; the manuals list every option"
}

# The MIME database and xdg-open, as a desktop outside any session asks them (xdg-mime's
# generic mode): Vistrel's types for .bc and .lm, DV video and C++ for .dv and .cc, and
# Vistrel the default for its types and CSV. A scratch root gets a database of its own
# beside the system's.
check_file_types() {
  local prefix=$1
  local ask=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID
             XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data")
  if [ "$prefix" != /usr ]; then
    update-mime-database "$prefix/share/mime" > /dev/null 2>&1
    update-desktop-database "$prefix/share/applications"
    ask+=(XDG_DATA_DIRS="$prefix/share:/usr/share" PATH="$prefix/bin:$PATH")
  fi
  local pair
  for pair in five.bc=application/x-vistrel-bar-chart five.lm=application/x-vistrel-lines-markers \
              values.csv=text/csv five.dv=video/dv five.cc=text/x-c++src; do
    local got
    got=$("${ask[@]}" xdg-mime query filetype "$work/${pair%%=*}")
    [ "$got" = "${pair#*=}" ] || fail "xdg-mime gives ${pair%%=*} the type $got, not ${pair#*=}"
  done
  for type in application/x-vistrel-bar-chart application/x-vistrel-lines-markers text/csv; do
    local app
    app=$("${ask[@]}" xdg-mime query default "$type")
    [ "$app" = org.vistrel.vistrel.desktop ] || fail "xdg-mime gives $type to '$app'"
  done
  # xdg-open starts the program on the file (a display is named, so that xdg-open looks
  # for an application; the program itself runs offscreen).
  local name
  for name in five.bc five.lm values.csv; do
    timeout 5 strace -f -qq -e trace=execve -o "$work/open.trace" \
      "${ask[@]}" DISPLAY=:none QT_QPA_PLATFORM=offscreen xdg-open "$work/$name" > /dev/null 2>&1 || true
    grep -F "execve(\"$prefix/bin/vistrel\", [" "$work/open.trace" | grep -qF ", \"$work/$name\"]" \
      || fail "xdg-open $name did not start $prefix/bin/vistrel on it"
  done
  echo "package: xdg-open gives .bc, .lm and .csv files to $prefix/bin/vistrel; .dv and .cc keep their types"
}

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
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" timeout 3 "$prefix/bin/vistrel" "$work/five.bc" \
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
  grep -h "$prefix/${libdir#usr/}/afxsound.so\"" "$work"/trace.* | grep -v ' = -1 ' | grep -q open \
    || fail "$prefix/bin/vistrel did not load $prefix/${libdir#usr/}/afxsound.so"
  grep -h "$prefix/share/vistrel/tessarine.wav\"" "$work"/trace.* | grep -q -v ' = -1 ' \
    || fail "$prefix/bin/vistrel did not find $prefix/share/vistrel/tessarine.wav"
  echo "package: $prefix/bin/vistrel starts and plays $prefix/share/vistrel/tessarine.wav through its module"
}

dpkg -x "$deb" "$work/root"
check_desktop_files "$work/root/usr"
check_file_types "$work/root/usr"
check_prefix "$work/root/usr"

if $install; then
  [ ! -e /usr/bin/vistrel ] || fail "/usr/bin/vistrel is there already; remove it first"
  installed=true
  apt_get install "$deb" > "$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install"; }
  dpkg-query -W -f='${Status}' vistrel | grep -q 'install ok installed' || fail "vistrel is not installed"
  # What the desktop's menu reads.
  grep -q '^Exec=vistrel' /usr/share/applications/org.vistrel.vistrel.desktop || fail "no menu entry"
  [ -f /usr/share/icons/hicolor/48x48/apps/vistrel.png ] || fail "no icon"
  # What the package's triggers built: the MIME database and the menu's cache know it.
  grep -q '^application/x-vistrel-bar-chart:\*\.bc$' /usr/share/mime/globs || fail "the MIME database lacks .bc"
  grep -q '^text/csv=.*org\.vistrel\.vistrel\.desktop' /usr/share/applications/mimeinfo.cache \
    || fail "the menu's cache does not offer Vistrel for text/csv"
  check_desktop_files /usr
  check_file_types /usr
  check_prefix /usr
  apt_get purge vistrel > /dev/null 2>&1 || fail "apt-get purge"
  installed=false
  [ ! -e /usr/bin/vistrel ] || fail "/usr/bin/vistrel is still there after the removal"
  ! grep -q 'vistrel' /usr/share/mime/globs || fail "the MIME database still has Vistrel's types after the removal"
  echo "package: installed with apt-get, run from /usr and removed"
fi
echo "package: all checks passed"
