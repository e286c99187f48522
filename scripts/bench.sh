#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 program and runs the benchmark under Wine on a private display.
# Arguments name the benchmarks to run (fontlist, selection, startup); without any, all of them run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

fv_install_missing
fv_configure_and_build x86_64-w64-mingw32

trap 'fv_stop_server; fv_stop_xvfb' EXIT
fv_start_xvfb
fv_prepare_prefix
fv_start_server
fv_keep_desktop
echo "== Benchmark under Wine on display $DISPLAY"
if [ $# -eq 0 ]; then
  cmake --build "$FV_BUILD/x86_64-w64-mingw32" --target bench
else
  cd "$FV_BUILD/x86_64-w64-mingw32/bin" && fv_wine ./fv_bench.exe "$@"
fi
