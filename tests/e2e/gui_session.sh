# Sourced by the tests that drive korvex.exe with real key presses (xdotool on the test
# display), after setting bin, samples and wine_exec: a work folder, a registry key of the
# run's own for the dialog settings (empty at the start, removed at the end), and waiting for
# windows.
#   gui_session NAME   sets work and settings_root and arranges the clean-up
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

# The id of the first shown window whose name matches; fails after 30 s. Focusing a window
# before it is viewable kills xdotool: wait until it is shown.
wait_window() {
  local found=""
  for _ in $(seq 150); do
    found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.2
  done
  return 1
}

# Succeeds once no shown window's name matches; fails after 30 s.
wait_gone() {
  for _ in $(seq 150); do
    timeout 5 xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
