#!/usr/bin/env bash
# Every scene of korvex_ui_showcase reaches its state ("ready" and the dialog's size) and,
# asked to close by itself, ends with status 0; no run remembers a size for the next one (the
# tabbed dialog opens as large after the enlarged scene as before it); an unknown scene or
# option is refused with status 2.
#   showcase_scenes.sh RUN SHOWCASE_EXE    (RUN: what starts a program, such as scripts/wine-exec)
set -euo pipefail
run=$1
showcase=$2

declare -A size
for scene in tabs resized celledit list tabs-again; do
  status=0
  output=$(timeout 60 "$run" "$showcase" "${scene%-again}" --close-after 1 </dev/null 2>&1) || status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: scene $scene ended with status $status: $output"; exit 1; }
  ready=$(grep -m1 '^ready [0-9]*x[0-9]*' <<<"$output") || { echo "FAIL: scene $scene never got ready: $output"; exit 1; }
  size[$scene]=${ready#ready }
done
[ "${size[resized]}" != "${size[tabs]}" ] || { echo "FAIL: the resized scene kept the size ${size[tabs]}"; exit 1; }
[ "${size[tabs-again]}" = "${size[tabs]}" ] ||
  { echo "FAIL: the dialog opened at ${size[tabs-again]} after the resized scene, at ${size[tabs]} before"; exit 1; }
for wrong in "grid" "tabs list" "tabs --close-after" "--close-after 0" "--close-after x"; do
  status=0
  # shellcheck disable=SC2086
  timeout 60 "$run" "$showcase" $wrong </dev/null >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || { echo "FAIL: \"$wrong\" ended with status $status, not 2"; exit 1; }
done
echo "PASS: every scene shows and closes when asked, at the size it should; wrong arguments are refused"
