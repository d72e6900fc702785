#!/usr/bin/env bash
# A person's path through DWGPROPS with real key presses, for a copy of each sample: korvex.exe
# opens it, DWGPROPS is typed into the command line; in the dialog a changed title is
# cancelled with Escape; DWGPROPS again: the title and the comments are changed, two custom
# properties are added through Add, the first is renamed in place, the last deleted, the
# dialog is resized and left on the Custom page with OK; SAVE and QUIT. A second run of the
# host (a script, under the same settings) finds the edits in the dialog, and the dialog opens
# on the Custom page.
#   gui_dwgprops.sh BIN_FOLDER SAMPLES_FOLDER WINE_EXEC
set -euo pipefail
bin=$1
samples=$2
wine_exec=$3

source "$(dirname "${BASH_SOURCE[0]}")/gui_session.sh"
gui_session e2e_gui_dwgprops

fail() {
  echo "FAIL: $*"
  [ -f "$work/output.txt" ] && cat "$work/output.txt"
  exit 1
}

keys() { timeout 10 xdotool key --delay 60 "$@"; sleep 0.3; }
# The dialog's width as the framework last remembered it, in pixels.
remembered_width() {
  local value
  value=$(timeout 30 "$wine_exec" reg query "HKCU\\$settings_root\\PropertiesDialog" /v WindowWidth </dev/null 2>/dev/null |
    awk '/WindowWidth/ { print $3 }' | tr -d '\r')
  echo $((value))
}
typed() { timeout 20 xdotool type --delay 20 "$1"; sleep 0.2; }

check_sample() {
  local sample=$1 name=$2
  remove_settings
  cp "$samples/$sample" "$work/$name"
  cd "$work"
  timeout 90 "$wine_exec" "$bin/korvex.exe" --settings-root "$settings_root" "$name" >"$work/output.txt" 2>&1 &
  host_pid=$!

  local main dialog add
  main=$(wait_window "^Korvex - ${name//./\\.}\$") || fail "$sample: the main window did not appear"
  timeout 10 xdotool windowfocus --sync "$main"
  typed 'DWGPROPS'; keys Return
  dialog=$(wait_window "^${name//./\\.} Properties\$") || fail "$sample: the properties dialog did not open"
  timeout 10 xdotool windowfocus --sync "$dialog"
  keys ctrl+Tab alt+t End shift+Home
  typed 'Never kept'
  keys Escape
  wait_gone "^${name//./\\.} Properties\$" || fail "$sample: Escape did not close the dialog"
  local width_before
  width_before=$(remembered_width)

  timeout 10 xdotool windowfocus --sync "$main"
  typed 'DWGPROPS'; keys Return
  dialog=$(wait_window "^${name//./\\.} Properties\$") || fail "$sample: the dialog did not open again"
  timeout 10 xdotool windowfocus --sync "$dialog"
  keys ctrl+Tab alt+t End shift+Home
  typed 'Revised by hand'
  keys alt+c ctrl+End ctrl+shift+Home
  typed 'Checked on site.'
  keys ctrl+Tab ctrl+Tab
  for property in Phase:2 Stage:B; do
    keys alt+a
    add=$(wait_window '^Add Custom Property$') || fail "$sample: the Add dialog did not open"
    keys alt+n; typed "${property%%:*}"
    keys alt+v; typed "${property#*:}"
    keys Return
    wait_gone '^Add Custom Property$' || fail "$sample: the Add dialog did not close"
  done
  # The first row renamed in place, the last row deleted.
  keys alt+p Home F2 ctrl+a
  typed 'Renamed'
  keys Return End alt+d
  # Wider by the keyboard, as the window menu's Size does it: the first arrow picks the right
  # edge, the others move it.
  keys alt+space s Right Right Right Right Right Return
  # Around the pages and back to Custom, then Tab from the list past Add to OK.
  keys ctrl+Tab ctrl+shift+Tab alt+p Tab Tab space
  wait_gone "^${name//./\\.} Properties\$" || fail "$sample: OK did not close the dialog"

  timeout 10 xdotool windowfocus --sync "$main"
  typed 'SAVE'; keys Return
  typed 'QUIT'; keys Return
  local status=0
  wait "$host_pid" || status=$?
  host_pid=""
  [ "$status" -eq 0 ] || fail "$sample: korvex.exe ended with status $status"

  python3 - "$samples/$sample" "$work/$name" <<'PY' || fail "$sample: the saved drawing does not hold the edits"
import json, sys
before, after = (json.load(open(p, encoding="utf-8")) for p in sys.argv[1:3])
expected = [dict(e) for e in before["custom"]]
expected[0]["name"] = "Renamed"
expected.append({"name": "Phase", "value": "2"})
strip = lambda rows: [{"name": r["name"], "value": r["value"]} for r in rows]
problems = []
if after["title"] != "Revised by hand": problems.append("title %r" % after["title"])
if after["comments"] != "Checked on site.": problems.append("comments %r" % after["comments"])
if after["subject"] != before["subject"]: problems.append("subject %r" % after["subject"])
if strip(after["custom"]) != strip(expected): problems.append("custom %r" % after["custom"])
print("\n".join(problems))
sys.exit(1 if problems else 0)
PY

  [ "$(remembered_width)" -gt "$width_before" ] ||
    fail "$sample: the dialog was not made wider than $width_before pixels: $(remembered_width)"

  printf 'DWGPROPS\nDIALOG EXPECT 1079 &Add...\nDIALOG TAB 1\nDIALOG EXPECT 1023 Revised by hand\nDIALOG CLICK CANCEL\n' \
    >"$work/reopen.scr"
  status=0
  timeout 60 "$wine_exec" "$bin/korvex.exe" --settings-root "$settings_root" "$name" --script reopen.scr \
    >"$work/output.txt" 2>&1 </dev/null || status=$?
  [ "$status" -eq 0 ] || fail "$sample: the reopened dialog did not show the edits on the Custom page"
  echo "PASS: $sample"
}

check_sample site-plan.dwg plan.dwg
check_sample other-software.dwg pump.dwg
check_sample custom-properties.dwg fit-out.dwg
