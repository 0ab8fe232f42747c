#!/usr/bin/env bash
# Installs the suite as a package would and checks what lands where: every program in the
# suite's own folder and none in bin, the one command leading to the launcher there, the
# desktop entry, the icons and the metainfo, and that the validators accept them.
# Arguments: build folder, library folder (relative), the programs the tree builds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
build=$1 libdir=$2
shift 2
programs=("$@")
for tool in desktop-file-validate appstreamcli file; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage" "$stage.install.log"' EXIT
stage_install "$build" "$stage"
root=$stage/usr
programdir=$root/$libdir/wellensuite

# The programs, together, and nothing else beside them (no tests, no tools).
((${#programs[@]} >= 2)) || fail "the build names only ${programs[*]:-no} programs"
for p in "${programs[@]}"; do
  [ -f "$programdir/$p" ] && [ -x "$programdir/$p" ] || fail "$p is not installed in $programdir"
  [ ! -e "$root/bin/$p" ] || fail "$p landed in bin"
done
extra=$(comm -13 <(printf '%s\n' "${programs[@]}" | sort) <(ls "$programdir" | sort))
[ -z "$extra" ] || fail "unexpected files beside the programs: $extra"

# One command, and it leads to the launcher.
[ "$(ls "$root/bin")" = wellensuite ] || fail "bin holds $(ls "$root/bin" | tr '\n' ' ')instead of wellensuite alone"
[[ -L $root/bin/wellensuite && $(readlink "$root/bin/wellensuite") != /* ]] ||
  fail "the command is not a link that works wherever the tree lies"
[ "$(readlink -f "$root/bin/wellensuite")" = "$(readlink -f "$programdir/Menu")" ] ||
  fail "wellensuite leads to $(readlink -f "$root/bin/wellensuite"), not to the launcher"
"$root/bin/wellensuite" --help >"$stage/help.txt" 2>&1 || fail "the installed command does not answer --help"
grep -q -- --zoom "$stage/help.txt" || fail "--help does not name --zoom: $(cat "$stage/help.txt")"

# Desktop entry, icons and metainfo, all naming one another.
desktop=$root/share/applications/de.wellensuite.wellensuite.desktop
metainfo=$root/share/metainfo/de.wellensuite.wellensuite.metainfo.xml
if [ -f "$desktop" ]; then
  # Hints pass: Education and Science are both main categories, on purpose.
  verdict=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $verdict"
  ! grep -v ': hint: ' <<<"$verdict" | grep -q . || fail "desktop-file-validate warns: $verdict"
  grep -qx 'Exec=wellensuite' "$desktop" || fail "the desktop entry does not start the command"
  grep -qx 'Icon=wellensuite' "$desktop" || fail "the desktop entry does not name the icon"
  grep -qx 'Categories=Education;Science;Physics;' "$desktop" || fail "the desktop entry's categories"
  for word in Schwingung Welle Interferenz Beugung Fourier Huygens Zeiger; do
    grep -q "^Keywords=.*\b$word;" "$desktop" || fail "keyword $word missing"
  done
  for key in 'Name\[de\]' 'Name\[en\]' 'GenericName\[de\]' 'GenericName\[en\]' 'Comment\[de\]' 'Comment\[en\]'; do
    grep -q "^$key=." "$desktop" || fail "the desktop entry lacks $key"
  done
else
  fail "no desktop entry at $desktop"
fi
icons=$root/share/icons/hicolor
[ -f "$icons/scalable/apps/wellensuite.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/wellensuite.png
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a $size×$size PNG"
done
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli objects to the metainfo"
  grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo" ||
    fail "the metainfo does not name the desktop entry"
  grep -q '<binary>wellensuite</binary>' "$metainfo" || fail "the metainfo does not name the command"
  grep -q '<summary xml:lang="en">' "$metainfo" || fail "no English summary"
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
  for shot in $(sed -n 's#.*<image>.*/\([^/<]*\)</image>.*#\1#p' "$metainfo"); do
    [ -f "$root/share/wellensuite/screenshots/$shot" ] || fail "screenshot $shot is not installed"
  done
else
  fail "no metainfo at $metainfo"
fi
[ -f "$root/share/man/man1/wellensuite.1.gz" ] || fail "no manual page"
finish
