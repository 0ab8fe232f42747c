#!/usr/bin/env bash
# One soak as a test. LeakSanitizer's final check stops the process with a tracer of its own,
# and that tracer very rarely dies of a segmentation fault of its own ("Tracer caught signal")
# after a soak that had passed: a failure of the tool, not a finding. Only then the same soak
# runs once more; a leak, a crash or a broken rule fails at once, and a second tracer failure
# fails too.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2; do
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 0 ] || [ "$attempt" -eq 2 ] \
     || ! grep -q '^soak: .* passed: ' "$log" || ! grep -q '^Tracer caught signal' "$log"; then
    exit "$status"
  fi
  echo "soak: LeakSanitizer's tracer failed after the soak had passed; the same soak once more"
done
