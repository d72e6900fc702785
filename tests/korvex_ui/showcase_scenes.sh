#!/usr/bin/env bash
# Every scene of korvex_ui_showcase reaches its state ("ready") and, asked to close by
# itself, ends with status 0; an unknown scene or option is refused with status 2.
#   showcase_scenes.sh RUN SHOWCASE_EXE    (RUN: what starts a program, such as scripts/wine-exec)
set -euo pipefail
run=$1
showcase=$2

for scene in tabs resized celledit list; do
  status=0
  output=$(timeout 60 "$run" "$showcase" "$scene" --close-after 1 </dev/null 2>&1) || status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: scene $scene ended with status $status: $output"; exit 1; }
  grep -q '^ready' <<<"$output" || { echo "FAIL: scene $scene never got ready: $output"; exit 1; }
done
for wrong in "grid" "tabs list" "tabs --close-after" "--close-after 0" "--close-after x"; do
  status=0
  # shellcheck disable=SC2086
  timeout 60 "$run" "$showcase" $wrong </dev/null >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || { echo "FAIL: \"$wrong\" ended with status $status, not 2"; exit 1; }
done
echo "PASS: every scene shows and closes when asked; wrong arguments are refused"
