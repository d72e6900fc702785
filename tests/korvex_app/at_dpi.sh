#!/usr/bin/env bash
# Runs a test program with the prefix's display DPI (LogPixels) set to DPI, then takes the
# setting out again: the project's prefix never has one of its own, so 96 DPI applies.
# Programs read it when they start, so only those started meanwhile see it: the test that
# runs this must run alone. With --reset it only takes the setting out, for a run that was
# killed before it could.
#   at_dpi.sh DPI RUN PROGRAM [ARGUMENT...]    (RUN: what starts a program, scripts/wine-exec)
#   at_dpi.sh --reset RUN
set -euo pipefail
dpi=$1
run=$2
shift 2

key='HKCU\Control Panel\Desktop'
reset() { timeout 30 "$run" reg delete "$key" /v LogPixels /f </dev/null >/dev/null 2>&1 || true; }
if [ "$dpi" = "--reset" ]; then
  reset
  exit 0
fi
trap reset EXIT
timeout 30 "$run" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null
KX_EXPECTED_DPI=$dpi "$run" "$@"
