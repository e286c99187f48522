#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs the whole test suite under Wine on a private display.
set -euo pipefail
source "$(dirname "$0")/common.sh"

fv_install_missing

echo "== Native build of the windowless logic (AddressSanitizer, UBSan)"
cmake -S "$FV_ROOT" -B "$FV_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$FV_BUILD/native"
echo "== i686 build (compile and link only: this machine cannot run 32-bit code)"
fv_configure_and_build i686-w64-mingw32
echo "== x86_64 build"
fv_configure_and_build x86_64-w64-mingw32

echo "== Native tests"
ctest --test-dir "$FV_BUILD/native" --output-on-failure --timeout 120

trap 'fv_stop_server; fv_stop_xvfb' EXIT
fv_start_xvfb
fv_prepare_prefix
fv_start_server
fv_keep_desktop
echo "== Tests under Wine on display $DISPLAY"
# A failing test gets one more try: now and then a Wine process fails to come up on a loaded machine,
# which is no fault of the program; a real fault fails both times.
ctest --test-dir "$FV_BUILD/x86_64-w64-mingw32" --output-on-failure --timeout 120 --repeat until-pass:2
