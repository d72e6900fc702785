# Screenshots of DWGPROPS in korvex.exe and of its main window, for scripts/run and
# scripts/dpi-screenshots; sourced after lib.sh, once kx_setup has made a private display.
#
#   kx_shoot_host DRAWING PAGES [MAIN]
#
# Starts korvex.exe with DRAWING (a path as korvex.exe takes it, in the current folder or of
# the prefix's drives) and DWGPROPS, waits for the dialog and saves each of its four pages as
# PAGES/dwgprops-<page>.png (none when PAGES is empty), closes it with Escape, saves the main
# window as MAIN when that is given, and ends the host with QUIT typed into its command line.
# It prints each picture's path and returns the host's status.

source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

kx_shoot_host() {
  local drawing=$1 pages=$2 main=${3:-}
  local name=${drawing##*[\\/]}
  name=${name//./\\.}
  # The dialog opens as a first opening does: settings of a key of their own.
  local settings_root="Software\\Korvex\\Run\\$$"
  "$KX_WINE" reg delete "HKCU\\$settings_root" /f >/dev/null 2>&1 || true
  timeout 120 "$KX_WINE" "$KX_BUILD/bin/korvex.exe" "$drawing" --command DWGPROPS --settings-root "$settings_root" &
  local host=$! dialog window status=0
  if ! dialog=$(wait_window "^$name Properties\$"); then
    echo "The properties dialog of korvex.exe did not appear." >&2
    status=1
  else
    timeout 10 xdotool windowfocus --sync "$dialog"
    sleep 0.5
    if [ -n "$pages" ]; then
      for page in general summary statistics custom; do
        import -window "$dialog" "$pages/dwgprops-$page.png"
        echo "Screenshot of the $page page: $pages/dwgprops-$page.png"
        timeout 10 xdotool key ctrl+Tab
        sleep 0.5
      done
    fi
    timeout 10 xdotool key Escape
    if ! window=$(wait_window "^Korvex - $name\$"); then
      echo "The main window of korvex.exe did not appear." >&2
      status=1
    else
      sleep 0.3
      if [ -n "$main" ]; then
        import -window "$window" "$main"
        echo "Screenshot of the main window: $main"
      fi
      timeout 10 xdotool windowfocus --sync "$window"
      timeout 10 xdotool type --delay 20 'QUIT'
      timeout 10 xdotool key Return
    fi
  fi
  if [ "$status" -ne 0 ]; then
    kill "$host" 2>/dev/null || true
    wait "$host" 2>/dev/null || true
  else
    wait "$host" || status=$?
  fi
  "$KX_WINE" reg delete "HKCU\\$settings_root" /f >/dev/null 2>&1 || true
  return "$status"
}
