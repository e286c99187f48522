#!/usr/bin/env bash
# Runs some of one target's Wine tests in a session at another DPI, the way Windows gives a session its
# DPI: the screen's LogPixels is written while no server runs, then a server, desktop and display of the
# session's own start, and read it as they start. (A process started in a running session keeps the
# session's DPI on Windows and on newer Wine.) The tests learn the DPI to expect from FV_EXPECT_DPI.
# scripts/wine-suite.sh makes the session's prefix (wineprefix-dpi-<arch>) before the tests run.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

triplet=$1 dpi=$2 filter=$3
arch=${triplet%%-*}
export WINEPREFIX=$FV_BUILD/wineprefix-dpi-$arch
fv_on_exit 'fv_stop_server; fv_stop_xvfb'
fv_without_crash_debugger
fv_start_xvfb
# Without a running server the value is written into the prefix's registry files, which the next server
# reads at its start.
fv_stop_server
"$WINESERVER" -w 2>/dev/null || true
fv_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
fv_stop_server
"$WINESERVER" -w 2>/dev/null || true
fv_start_server
fv_keep_desktop
log=$(mktemp)
status=0
FV_EXPECT_DPI=$dpi fv_wine "$FV_BUILD/$triplet/bin/fv_win_tests.exe" --gtest_filter="$filter" 2>&1 | tee "$log" ||
  status=$?
# A filter that names no test would pass with nothing checked.
ran=$(grep -c '^\[       OK \]\|^\[  FAILED  \] [A-Za-z]*\.[A-Za-z]* (' "$log" || true)
rm -f "$log"
expected=$(tr ':' '\n' <<<"$filter" | grep -c .)
if [ "$ran" -ne "$expected" ]; then
  echo "The session ran $ran of the $expected tests of $filter" >&2
  exit 1
fi
exit "$status"
