#!/usr/bin/env bash
# Each end-to-end test program, run on its own from a wineserver of its own with no desktop
# process up yet, ends by itself. The host's first window may then start the desktop process,
# which keeps a copy of the host's output; a runner waiting for that output to close would
# wait as long as the desktop lives.
# The programs run in a private copy of the prefix (hard links, cheap), its server stopped
# before each one; a watchdog stops a program that does not end.
#   alone_from_fresh_server.sh BIN_FOLDER WINE_EXEC PROGRAM...
set -euo pipefail
bin=$1
wine_exec=$2
shift 2
# Debian's wine64 package puts its programs outside PATH.
wineserver=/usr/lib/wine/wineserver
# A program takes a few seconds; only one that does not end at all comes near this.
watchdog_seconds=90

source_prefix=${WINEPREFIX:-$(cd "$(dirname "$wine_exec")/.." && pwd)/build/wineprefix}
work=$(mktemp -d "$(dirname "$source_prefix")/fresh-server.XXXXXX")
export WINEPREFIX=$work/prefix
stop_server() {
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w >/dev/null 2>&1 || true
}
cleanup() {
  stop_server
  rm -rf "$work"
}
trap cleanup EXIT

cp -al "$source_prefix" "$WINEPREFIX"
# The server rewrites the registry files: they get copies of their own, not links.
for registry in "$source_prefix"/*.reg; do
  cp --remove-destination "$registry" "$WINEPREFIX/"
done

failed=0
for program in "$@"; do
  stop_server
  log=$work/$program.log
  status=0
  # Output to a file, not a pipe: this script must not wait on what Wine's own processes hold.
  (cd "$bin" && timeout -k 5 "$watchdog_seconds" "$wine_exec" "./$program.exe" </dev/null >"$log" 2>&1) || status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "FAIL: $program did not end within $watchdog_seconds s"
    tail -20 "$log"
    failed=1
  elif [ "$status" -ne 0 ]; then
    echo "FAIL: $program ended with status $status"
    cat "$log"
    failed=1
  else
    echo "PASS: $program ended by itself"
  fi
done
exit "$failed"
