#!/usr/bin/env bash
# A person's path through the main window: korvex.exe opens a copy of a sample drawing, SAVE
# and QUIT are typed into its command line with real key presses, and the saved file then
# carries the Windows login name as its last-saved-by value.
#   gui_command_line.sh BIN_FOLDER SAMPLES_FOLDER WINE_EXEC
set -euo pipefail
bin=$1
samples=$2
wine_exec=$3

source "$(dirname "${BASH_SOURCE[0]}")/gui_session.sh"
gui_session e2e_gui

cp "$samples/site-plan.dwg" "$work/plan.dwg"
cd "$work"
timeout 60 "$wine_exec" "$bin/korvex.exe" --settings-root "$settings_root" plan.dwg >"$work/output.txt" 2>&1 &
host_pid=$!

if ! window=$(wait_window '^Korvex - plan\.dwg$'); then
  echo "FAIL: the main window did not appear"; cat "$work/output.txt"; exit 1
fi

timeout 10 xdotool windowfocus --sync "$window"
timeout 10 xdotool type --delay 20 'save'
timeout 10 xdotool key Return
timeout 10 xdotool type --delay 20 'QUIT'
timeout 10 xdotool key Return

status=0
wait "$host_pid" || status=$?
host_pid=""
cat "$work/output.txt"
[ "$status" -eq 0 ] || { echo "FAIL: korvex.exe ended with status $status"; exit 1; }
grep -q '^Command: save' "$work/output.txt" || { echo "FAIL: the typed command did not run"; exit 1; }
grep -q '^Saved ' "$work/output.txt" || { echo "FAIL: the drawing was not saved"; exit 1; }

login=$(timeout 30 "$wine_exec" cmd /c 'echo %USERNAME%' </dev/null 2>/dev/null | tr -d '\r\n')
if ! grep -q "\"lastSavedBy\": \"$login\"" "$work/plan.dwg"; then
  echo "FAIL: the saved drawing does not carry the login name \"$login\""; grep lastSavedBy "$work/plan.dwg"; exit 1
fi
echo "PASS: saved from the command line by $login"
