#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs the whole test suite under Wine on a private display:
# against the x86_64 programs always, and against the i686 ones too where this machine executes 32-bit code.
# Wine sees only a fixed set of fonts, whatever the machine has installed.
set -euo pipefail
source "$(dirname "$0")/common.sh"

fv_install_missing "${FV_TEST_FONT_PACKAGES[@]}"
run_i686=0
if fv_machine_runs_i386; then
  run_i686=1
  fv_install_wine32
fi

echo "== Native build of the windowless logic (AddressSanitizer, UBSan)"
cmake -S "$FV_ROOT" -B "$FV_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$FV_BUILD/native"
echo "== i686 build"
fv_configure_and_build i686-w64-mingw32
echo "== x86_64 build"
fv_configure_and_build x86_64-w64-mingw32

echo "== Native tests"
ctest --test-dir "$FV_BUILD/native" --output-on-failure --timeout 120

trap 'fv_stop_server; fv_stop_xvfb' EXIT
fv_start_xvfb
if [ $run_i686 -eq 1 ]; then fv_prepare_prefix 32; else fv_prepare_prefix; fi
# The same faces on every machine, and a crash fails its test at once.
fv_use_test_fonts
fv_without_crash_debugger
fv_start_server
fv_keep_desktop

# A failing test gets one more try: now and then a Wine process fails to come up on a loaded machine,
# which is no fault of the program; a real fault fails both times. A test that passed only on its second
# try is named after ctest's summary, so that a race in the program cannot hide behind it.
run_wine_tests() {  # $1 = target triplet
  echo "== Tests of the ${1%%-*} programs under Wine on display $DISPLAY"
  local log status=0
  log=$(mktemp)
  ctest --test-dir "$FV_BUILD/$1" --output-on-failure --timeout 120 --repeat until-pass:2 | tee "$log" || status=$?
  fv_report_second_tries "${1%%-*}" "$log"
  rm -f "$log"
  return $status
}

status=0
if [ $run_i686 -eq 0 ]; then
  echo "== The 32-bit tests did not run: $FV_I386_REASON. The i686 programs were compiled and linked only."
fi
run_wine_tests x86_64-w64-mingw32 || status=1
if [ $run_i686 -eq 1 ]; then
  run_wine_tests i686-w64-mingw32 || status=1
fi
exit $status
