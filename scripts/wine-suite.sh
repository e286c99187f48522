#!/usr/bin/env bash
# Runs one target's Wine tests (built by scripts/test.sh) in a Wine prefix, server and private display of
# their own, so that the i686 and x86_64 suites can run side by side without seeing each other's windows
# or preferences. The caller chooses the fonts through the environment (fv_use_test_fonts).
#
#     scripts/wine-suite.sh TRIPLET [--no-dpi-sessions] [CTEST OPTIONS...]
#
# The ctest options (scripts/test.sh --only: -R, -E) choose the tests; --no-dpi-sessions says that none of
# them is a DpiSession test, so that their prefix need not be made.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

triplet=$1
shift
dpi_sessions=1
if [ "${1:-}" = --no-dpi-sessions ]; then dpi_sessions=0; shift; fi
selection=("$@")
arch=${triplet%%-*}
if [ "$arch" = i686 ]; then export WINEPREFIX=$FV_BUILD/wineprefix-i686; fi

fv_on_exit 'fv_stop_server; fv_stop_xvfb'
# A crash fails its test at once instead of waiting in Wine's crash debugger.
fv_without_crash_debugger
fv_start_xvfb
bits=""
if [ "$arch" = i686 ]; then bits=32; fi
fv_prepare_prefix $bits
# The prefix of the sessions at other DPIs (scripts/dpi-session.sh), made before their tests are timed.
if [ $dpi_sessions = 1 ]; then
  (export WINEPREFIX=$FV_BUILD/wineprefix-dpi-$arch; fv_prepare_prefix $bits; fv_stop_server)
fi
fv_start_server
fv_keep_desktop

# A failing test gets one more try: now and then a Wine process fails to come up on a loaded machine,
# which is no fault of the program; a real fault fails both times. A test that passed only on its second
# try is named after ctest's summary, so that a race in the program cannot hide behind it.
echo "== Tests of the $arch programs under Wine on display $DISPLAY"
build=$FV_BUILD/$triplet
run_tests() { ctest --test-dir "$build" --output-on-failure --timeout 120 "${selection[@]}" "$@"; }
fv_forget_failed_tests "$build"
run_tests && exit 0
failed_first=$(fv_failed_tests "$build")
[ -n "$failed_first" ] || exit 1  # ctest failed before any test did
echo "== $arch: a second try of the tests that failed"
status=0 failed_again=""
run_tests --rerun-failed || { status=$?; failed_again=$(fv_failed_tests "$build"); }
fv_report_second_tries "$arch" "$failed_first" "$failed_again"
exit $status
