# Shared set-up for scripts/run and scripts/test: packages, build, Wine prefix, display and
# one persistent wineserver, all stopped again when the calling script exits.
set -euo pipefail

KX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KX_BUILD=$KX_ROOT/build
# fonts-wine: Wine's own faces (Tahoma, the caption buttons' symbols); without it every text
# falls back to a substitute face and the title bar shows letters for its buttons.
# fonts-wqy-microhei: one compact face with the Chinese, Japanese and Korean characters that
# Tahoma lacks, linked to it in the prefix (kx_wine_prefix).
KX_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix wine64 fonts-wine fonts-wqy-microhei xvfb xdotool x11-utils
             googletest nlohmann-json3-dev imagemagick clang-format unicode-data python3)

export WINEPREFIX=$KX_BUILD/wineprefix
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# Debian's wine64 package puts its programs outside PATH.
KX_WINE=/usr/lib/wine/wine64
KX_WINESERVER=/usr/lib/wine/wineserver

kx_started_xvfb=""
kx_started_wineserver=""

kx_cleanup() {
  if [ -n "$kx_started_wineserver" ]; then
    "$KX_WINESERVER" -k >/dev/null 2>&1 || true
    # Gone before we return, so a run that follows at once starts a server of its own.
    "$KX_WINESERVER" -w >/dev/null 2>&1 || true
  fi
  if [ -n "$kx_started_xvfb" ]; then
    kill "$kx_started_xvfb" >/dev/null 2>&1 || true
  fi
}
trap kx_cleanup EXIT
trap 'exit 130' INT TERM

kx_install() {
  local missing=()
  for p in "${KX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

kx_build() {
  cmake -S "$KX_ROOT" -B "$KX_BUILD" -DCMAKE_TOOLCHAIN_FILE="$KX_ROOT/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$KX_BUILD" -j "$(nproc)"
}

# The prefix is made once, before any Wine program runs: parallel first use races. The
# stamp names the settings below, so a prefix made with older ones is made again.
kx_wine_prefix() {
  local stamp=$WINEPREFIX/.kx-ready-4
  [ -f "$stamp" ] && return 0
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  echo "Creating the Wine prefix in $WINEPREFIX"
  WINEDLLOVERRIDES="mscoree,mshtml=" "$KX_WINE" wineboot -i >/dev/null 2>&1
  # This Wine looks for its own faces in the prefix's Fonts folder only, where nothing puts
  # them: without the copy, text falls back to a substitute face and the caption buttons
  # show letters instead of their symbols.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  # Tahoma has no Chinese, Japanese or Korean characters. Wine's FontLink SystemLink links
  # it to faces that have them, MS UI Gothic first; here that name stands for WenQuanYi Micro
  # Hei, which Wine finds among the system's fonts. The dialogs' MS Shell Dlg is Tahoma by
  # substitution, and the main window and the task dialogs take the system's message font,
  # Tahoma too, so the one link serves them all. A SystemLink value of our own for Tahoma
  # would not last: Wine writes its own list there again whenever the code pages change, as
  # a program run for a German user changes them.
  "$KX_WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /t REG_SZ \
    /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
  # Without a window manager every closed top-level window would cost a 2 s wait, and a
  # crash must fail a test, not open a dialog and hang it.
  "$KX_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  "$KX_WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  # No debugger for a crash: with winedbg attached, about half the crashed programs ended
  # with status 0; without it, a crash ends the program with its exception code.
  "$KX_WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /t REG_SZ /d '' \
    /f >/dev/null 2>&1
  "$KX_WINESERVER" -w
  touch "$stamp"
}

kx_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  kx_started_xvfb=$!
  local n
  read -r n <"$fifo"
  rm -f "$fifo"
  export DISPLAY=:$n
}

kx_wineserver() {
  # A server that is already running for this prefix (another scripts/run, say) is used as it
  # is and left to whoever started it.
  if "$KX_WINESERVER" -p 2>/dev/null; then
    kx_started_wineserver=1
  fi
  # The first program starts Wine's background services; start them here, detached from
  # our output, so no test runner waits on pipes that they hold open.
  "$KX_WINE" cmd /c exit </dev/null >/dev/null 2>&1
}

kx_setup() {
  kx_install
  kx_build
  kx_wine_prefix
  kx_display
  kx_wineserver
}
