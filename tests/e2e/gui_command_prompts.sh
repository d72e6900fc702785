#!/usr/bin/env bash
# A module command's prompts in the main window, with real key presses: the answers typed at
# each prompt, Escape at a prompt, and the window closed while a prompt waits, after which
# the host ends as usual, every host text released.
#   gui_command_prompts.sh BIN_FOLDER WINE_EXEC
set -euo pipefail
bin=$1
wine_exec=$2

source "$(dirname "${BASH_SOURCE[0]}")/gui_session.sh"
gui_session e2e_gui_prompts

# Wine's drive Z: is the Unix root.
module="Z:${bin//\//\\}\\e2e_prompt_module.dll"
cd "$work"
timeout 60 "$wine_exec" "$bin/korvex.exe" --settings-root "$settings_root" --command "APPLOAD \"$module\"" \
  >"$work/output.txt" 2>&1 &
host_pid=$!

if ! window=$(wait_window '^Korvex$'); then
  echo "FAIL: the main window did not appear"; cat "$work/output.txt"; exit 1
fi

timeout 10 xdotool windowfocus --sync "$window"
# Typed ahead: every key waits in the window's queue until the prompt before it has taken its
# own, as a person typing fast would have it.
for typed in 'KXTESTASK' 'alpha' 'two words' 'go' 'kxtestask beta'; do
  timeout 10 xdotool type --delay 20 "$typed"
  timeout 10 xdotool key Return
done
timeout 10 xdotool key Escape
timeout 10 xdotool type --delay 20 'KXTESTASK'
timeout 10 xdotool key Return
timeout 10 xdotool key alt+F4

status=0
wait "$host_pid" || status=$?
host_pid=""
cat "$work/output.txt"
[ "$status" -eq 0 ] || { echo "FAIL: korvex.exe ended with status $status"; exit 1; }
expected='Command: KXTESTASK
First word: alpha
Second text: two words
[alpha] [two words]
Go on or fail: go
Done.
Command: kxtestask beta
First word: beta
Second text:
Cancelled.
status -5002
Command: KXTESTASK
First word:
Cancelled.
status -5002'
shown=$(tr -d '\r' <"$work/output.txt" | sed -n '/^Command: KXTESTASK$/,$p')
if [ "$shown" != "$expected" ]; then
  echo "FAIL: the history differs from what was typed:"; diff <(echo "$expected") <(echo "$shown") || true; exit 1
fi
echo "PASS: prompts answered, cancelled with Escape and by closing the window"
