#!/usr/bin/env bash
# Installs what is missing, builds, runs every test headless, then the soak of every program
# under the sanitizers (tools/soak.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
"$root/tools/soak.sh"
