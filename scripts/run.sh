#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it under Wine: on the current display when
# there is one; otherwise on a private display, where it saves a screenshot once the window is up.
set -euo pipefail
source "$(dirname "$0")/common.sh"

fv_install_missing
fv_configure_and_build x86_64-w64-mingw32 --target FontViewer
program=$FV_BUILD/x86_64-w64-mingw32/bin/FontViewer.exe

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  fv_prepare_prefix
  exec "$WINELOADER" "$program"
fi

trap 'fv_stop_server; fv_stop_xvfb' EXIT
fv_start_xvfb
fv_prepare_prefix
fv_start_server
"$WINELOADER" "$program" &
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Dorvalinek Font Viewer$' >/dev/null; then
  echo "The main window did not appear." >&2
  exit 1
fi
sleep 1  # let it finish painting
screenshot=$FV_BUILD/screenshot.png
import -window root "$screenshot"
echo "The program is running on the private display $DISPLAY; screenshot: $screenshot"
