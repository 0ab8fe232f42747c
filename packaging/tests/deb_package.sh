#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it: the programs, the command, the desktop
# entry, the icons, the metainfo and the documents are in it; nothing in it leads back to the
# build folder; shlibdeps found the libraries; lintian reports no error.
# Arguments: build folder, library folder (relative), the programs the tree builds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
build=$(readlink -f "$1") libdir=$2
shift 2
programs=("$@")
for tool in cpack dpkg-deb dpkg-shlibdeps readelf lintian; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; echo "cpack failed"; exit 1; }
debs=("$out"/*.deb)
((${#debs[@]} == 1)) && [ -f "${debs[0]}" ] || { ls "$out"; echo "cpack made no single .deb"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

dpkg-deb -c "$deb" | awk '{ print $6 ($7 ? " " $7 " " $8 : "") }' | sed 's#^\./#/#' >"$out/files"
has() { grep -qxF -- "$1" "$out/files" || fail "the package lacks $1"; }
for p in "${programs[@]}"; do
  has "/usr/$libdir/wellensuite/$p"
  ! grep -q "^/usr/bin/$p\$" "$out/files" || fail "$p is in /usr/bin"
done
has "/usr/bin/wellensuite -> ../$libdir/wellensuite/Menu"
has /usr/share/applications/de.wellensuite.wellensuite.desktop
has /usr/share/metainfo/de.wellensuite.wellensuite.metainfo.xml
has /usr/share/icons/hicolor/scalable/apps/wellensuite.svg
for size in 16 22 24 32 48 64 128 256; do
  has "/usr/share/icons/hicolor/${size}x${size}/apps/wellensuite.png"
done
has /usr/share/man/man1/wellensuite.1.gz
has /usr/share/doc/wellensuite/copyright
has /usr/share/doc/wellensuite/changelog.gz

# Nothing leads back to the build folder: no path in the package, no run path in a program.
! grep -qF "$build" "$out/files" || fail "the package holds paths of the build folder"
dpkg-deb -x "$deb" "$out/root"
for p in "${programs[@]}"; do
  ! readelf -d "$out/root/usr/$libdir/wellensuite/$p" | grep -qE 'RPATH|RUNPATH' ||
    fail "$p keeps a run path: $(readelf -d "$out/root/usr/$libdir/wellensuite/$p" | grep -E 'RPATH|RUNPATH')"
  ! grep -qF "$build" "$out/root/usr/$libdir/wellensuite/$p" || fail "$p names the build folder"
done

# The libraries were found, not written by hand; what is loaded at run time is added.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$dependency" ||
    fail "Depends lacks $dependency"
done
echo "Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) KiB"

# Warnings are shown; an error, or lintian failing to run, fails the test.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors (exit code $?)"
finish
