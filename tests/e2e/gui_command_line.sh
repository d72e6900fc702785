#!/usr/bin/env bash
# A person's path through the main window: korvex.exe opens a copy of a sample drawing, SAVE
# and QUIT are typed into its command line with real key presses, and the saved file then
# carries the Windows login name as its last-saved-by value.
#   gui_command_line.sh BIN_FOLDER SAMPLES_FOLDER WINE_EXEC
set -euo pipefail
bin=$1
samples=$2
wine_exec=$3

work=$(mktemp -d)
host_pid=""
# The run's dialog settings go to a key of its own, empty at the start and removed at the end.
settings_root="Software\\Korvex\\Tests\\e2e_gui\\$$"
remove_settings() {
  timeout 30 "$wine_exec" reg delete "HKCU\\$settings_root" /f </dev/null >/dev/null 2>&1 || true
}
cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
  remove_settings
  rm -rf "$work"
}
trap cleanup EXIT
remove_settings

cp "$samples/site-plan.dwg" "$work/plan.dwg"
cd "$work"
timeout 60 "$wine_exec" "$bin/korvex.exe" --settings-root "$settings_root" plan.dwg >"$work/output.txt" 2>&1 &
host_pid=$!

# Focusing a window before it is viewable kills xdotool: wait until it is shown.
window=""
for _ in $(seq 150); do
  window=$(timeout 5 xdotool search --onlyvisible --name '^Korvex - plan\.dwg$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.2
done
if [ -z "$window" ]; then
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
