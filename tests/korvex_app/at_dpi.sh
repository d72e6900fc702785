#!/usr/bin/env bash
# Runs a test program with the prefix's display DPI (LogPixels) set to DPI, and puts the
# setting back as it was afterwards. Programs read it when they start, so only those started
# meanwhile see it: the test that runs this must run alone.
#   at_dpi.sh DPI WINE_EXEC PROGRAM [ARGUMENT...]
set -euo pipefail
dpi=$1
wine_exec=$2
shift 2

key='HKCU\Control Panel\Desktop'
reg() { timeout 30 "$wine_exec" reg "$@" </dev/null 2>/dev/null; }
before=$(reg query "$key" /v LogPixels | sed -n 's/.*REG_DWORD[[:space:]]*//p' | tr -d '\r' || true)
restore() {
  if [ -n "$before" ]; then
    reg add "$key" /v LogPixels /t REG_DWORD /d "$before" /f >/dev/null || true
  else
    reg delete "$key" /v LogPixels /f >/dev/null || true
  fi
}
trap restore EXIT
reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
KX_EXPECTED_DPI=$dpi "$wine_exec" "$@"
