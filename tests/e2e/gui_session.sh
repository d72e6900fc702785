# Sourced by the tests that drive korvex.exe with real key presses (xdotool on the test
# display), after setting bin, samples and wine_exec: a work folder, a registry key of the
# run's own for the dialog settings (empty at the start, removed at the end), and waiting for
# windows (scripts/windows.sh).
#   gui_session NAME   sets work and settings_root and arranges the clean-up
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows.sh"
host_pid=""

remove_settings() {
  timeout 30 "$wine_exec" reg delete "HKCU\\$settings_root" /f </dev/null >/dev/null 2>&1 || true
}

cleanup() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
  remove_settings
  rm -rf "$work"
}

gui_session() {
  work=$(mktemp -d)
  settings_root="Software\\Korvex\\Tests\\$1\\$$"
  trap cleanup EXIT
  remove_settings
}
