# Waiting for windows on the display with xdotool, for the screenshot scripts and the tests
# that drive korvex.exe with real key presses; sourced.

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
