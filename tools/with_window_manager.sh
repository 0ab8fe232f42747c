#!/usr/bin/env bash
# Runs a command on a private X server with a window manager (Xvfb and openbox), as a user's
# desktop has them: for tests of what only a real window manager does. Exit code 77 (skipped)
# when Xvfb, openbox or xprop is missing.
set -uo pipefail
command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xprop >/dev/null ||
  { echo "Xvfb, openbox or xprop missing"; exit 77; }
display=""
for n in $(seq 70 99); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${wm:-}" "$xvfb" 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X${display#:}" ] || { echo "Xvfb did not start on $display"; exit 77; }
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
# As on a desktop, the window manager is up before the program starts: a window mapped while
# openbox is still taking the screen over can stay unmapped for good.
for _ in $(seq 200); do
  DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
sleep 0.2   # openbox sets the property before it has adopted the screen's windows
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$@"
