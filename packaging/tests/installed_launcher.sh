#!/usr/bin/env bash
# The installed suite as a teacher meets it: the command starts the launcher, "Zum  Menü"
# leads to the topic menu, and the first topic button starts the installed topic program from
# the suite's folder. Runs on a private X display (tools/with_window_manager.sh), clicking with
# xdotool. Arguments: build folder, library folder (relative).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
build=$1 libdir=$2
command -v xdotool >/dev/null || { echo "xdotool missing"; exit 77; }

stage=$(mktemp -d)
menu="" topic=""
cleanup() {
  [ -z "$topic" ] || kill "$topic" 2>/dev/null || true
  [ -z "$menu" ] || kill "$menu" 2>/dev/null || true
  rm -rf "$stage" "$stage.install.log"
}
trap cleanup EXIT
stage_install "$build" "$stage"
programdir=$(readlink -f "$stage/usr/$libdir/wellensuite")

# A window of the launcher with this client size in pixels; prints "id x y" once it is shown.
# The sizes are the windows' twips at 100 %, 15 twips to the pixel.
window_of_size() {
  local width=$1 height=$2 w
  for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --pid "$menu" 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ]; then
        echo "$w $X $Y"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}
# click <window x> <window y> <x> <y>: a click at a point of the window, in window pixels.
click() {
  xdotool mousemove --sync $(($1 + $3)) $(($2 + $4)) click 1
}

export XDG_CONFIG_HOME=$stage/config   # the launcher's remembered size stays in the stage
"$stage/usr/bin/wellensuite" --zoom 100 &
menu=$!

read -r _ x y < <(window_of_size 605 401) || { fail "the title window did not appear"; finish; }
click "$x" "$y" 201 336   # cmdBeginn, 2040, 4740; 1950 × 615 twips
read -r _ x y < <(window_of_size 594 561) || { fail "the topic menu did not appear"; finish; }
click "$x" "$y" 117 76    # cmdSchwing, 420, 780; 2660 × 735 twips: topic 1, Zeiger

for _ in $(seq 200); do
  for p in $(pgrep -f "^$programdir/Zeiger( |\$)" || true); do
    # The program the system really runs, not only its name.
    if [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$programdir/Zeiger" ]; then
      topic=$p
      break 2
    fi
  done
  sleep 0.1
done
[ -n "$topic" ] || fail "the first topic button did not start $programdir/Zeiger"
kill -0 "$menu" 2>/dev/null || fail "the launcher ended when it started a topic program"
finish
