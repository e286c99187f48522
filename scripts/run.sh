#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it under Wine: on the current display when
# there is one; otherwise on a private display, where it saves a screenshot once the window is up.
# With --screenshots DIR it takes the README's pictures on a private display instead, from a preference
# state of their own and with the tests' fixed set of faces, and puts the developer's preferences back
# afterwards.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

screenshots=""
if [ $# -gt 0 ]; then
  if [ "$1" != --screenshots ] || [ $# -ne 2 ]; then echo "Usage: $0 [--screenshots DIR]" >&2; exit 2; fi
  mkdir -p "$2"
  screenshots=$(cd "$2" && pwd)
fi

if [ -n "$screenshots" ]; then fv_install_missing "${FV_TEST_FONT_PACKAGES[@]}"; else fv_install_missing; fi
fv_configure_and_build x86_64-w64-mingw32 --target FontViewer
program=$FV_BUILD/x86_64-w64-mingw32/bin/$(fv_identity FV_ORIGINAL_FILE_NAME)

if [ -z "$screenshots" ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  # shellcheck disable=SC2119  # without "32" it needs no 32-bit half
  fv_prepare_prefix
  exec "$WINELOADER" "$program"
fi

wait_for_main_window() {
  if ! fv_main_window_shows 30; then
    echo "The main window did not appear." >&2
    exit 1
  fi
}

# The program's visible top-level windows: Wine names their X class after the program file, in lower case.
program_class=${program##*/}
program_class=${program_class,,}
program_windows() { xdotool search --onlyvisible --classname "^${program_class//./\\.}\$" 2>/dev/null || true; }

# Until only the main window has shown for two seconds: the progress window of the font read is gone.
wait_for_fonts_read() {
  local quiet=0 tries=0
  while [ $quiet -lt 4 ]; do
    [ $((tries += 1)) -le 240 ] || { echo "The font list was not read within two minutes." >&2; exit 1; }
    if [ "$(program_windows | wc -l)" -eq 1 ]; then quiet=$((quiet + 1)); else quiet=0; fi
    sleep 0.5
  done
}

# A picture of the program's windows only: the bounding box of all of them (a drop-down may reach out).
save_program_windows() {  # $1 = file
  local box
  box=$(program_windows | while read -r id; do
          xdotool getwindowgeometry --shell "$id" | tr '\n' ' '; echo
        done | awk '{ for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
                      r = v["X"] + v["WIDTH"]; b = v["Y"] + v["HEIGHT"]
                      if (NR == 1 || v["X"] < x) x = v["X"]; if (NR == 1 || v["Y"] < y) y = v["Y"]
                      if (r > right) right = r; if (b > bottom) bottom = b }
                    END { printf "%dx%d+%d+%d", right - x, bottom - y, x, y }')
  import -window root -crop "$box" +repage "$1"
}

kSettingsKey="HKCU\\$(fv_identity FV_SETTINGS_KEY)"
readonly kSettingsKey
readonly kPreferencesKey="$kSettingsKey\\Preferences"

# Fonts read at start, the toolbar, three text sets and 18 points, in the first run's black on white.
set_screenshot_preferences() {
  local sample="0123456789 абвгдеёжзийклмнопрстуфхцчшщъыьэюя abcdefghijklmnopqrstuvwxyz "
  local setting
  fv_wine reg delete "$kSettingsKey" /f >/dev/null 2>&1 || true
  for setting in LoadFontsAtProgramStartup=1 ShowToolBar=1 FontSize=18 TextFigures=1 TextRussianSmall=1 \
                 TextEnglishSmall=1 "ViewerText=$sample"; do
    # Wine reads the command line in the locale's character set: UTF-8 keeps the Russian letters.
    LC_ALL=C.UTF-8 fv_wine reg add "$kPreferencesKey" /v "${setting%%=*}" /t REG_SZ /d "${setting#*=}" /f \
      >/dev/null
  done
}

saved_settings=""
save_developer_settings() {
  saved_settings=$(mktemp --suffix=.reg)
  fv_wine reg export "$kSettingsKey" "$(winepath_of "$saved_settings")" /y >/dev/null 2>&1 || : >"$saved_settings"
}

restore_developer_settings() {
  [ -n "$saved_settings" ] || return 0
  fv_wine reg delete "$kSettingsKey" /f >/dev/null 2>&1 || true
  [ -s "$saved_settings" ] && fv_wine reg import "$(winepath_of "$saved_settings")" >/dev/null 2>&1
  rm -f "$saved_settings"
  saved_settings=""
}

winepath_of() { fv_wine winepath -w "$1" 2>/dev/null; }

take_screenshots() {
  save_developer_settings
  set_screenshot_preferences
  "$WINELOADER" "$program" &
  local pid=$!
  wait_for_main_window
  wait_for_fonts_read
  # The tests' fixed faces, so the picture is the same on every machine: "L" three times goes past
  # Liberation Mono and Liberation Sans to Liberation Serif, whose sample Wine lays out whole.
  xdotool key L L L
  sleep 1
  save_program_windows "$screenshots/main-window.png"

  # F10 and four steps right reach "Сервис"; Down opens it on "Общие параметры", Right its cascade, whose
  # first item shows its tool tip.
  xdotool key F10 Right Right Right Right Down
  sleep 0.5
  xdotool key Right
  sleep 1
  if [ "$(program_windows | wc -l)" -lt 3 ]; then
    echo "The menu and its cascade did not open." >&2
    exit 1
  fi
  save_program_windows "$screenshots/menu.png"

  kill "$pid"
  wait "$pid" 2>/dev/null || true
  restore_developer_settings
  echo "Screenshots: $screenshots/main-window.png, $screenshots/menu.png"
}

fv_on_exit 'restore_developer_settings; fv_stop_server; fv_stop_xvfb'
fv_start_xvfb
# shellcheck disable=SC2119  # without "32" it needs no 32-bit half
fv_prepare_prefix
# The pictures show the tests' fixed set of faces, whatever the machine has installed.
if [ -n "$screenshots" ]; then fv_use_test_fonts; fi
fv_start_server

if [ -n "$screenshots" ]; then
  take_screenshots
  exit 0
fi

"$WINELOADER" "$program" &
wait_for_main_window
sleep 1  # let it finish painting
screenshot=$FV_BUILD/screenshot.png
import -window root "$screenshot"
echo "The program is running on the private display $DISPLAY; screenshot: $screenshot"
