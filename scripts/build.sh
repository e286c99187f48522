#!/usr/bin/env bash
# Installs what is missing and builds one target, x86_64 unless i686 is named, in build/<triplet>: the
# program, its tests and the benchmarks land in its bin folder. Further arguments name the only targets to
# build (FontViewer, fv_win_tests ...). Nothing runs; scripts/test.sh and scripts/run.sh build the same way.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

arch=x86_64
case ${1:-} in x86_64 | i686) arch=$1; shift ;; esac
fv_install_missing
fv_configure_and_build "$arch-w64-mingw32" ${1:+--target "$@"}
echo "Built in $FV_BUILD/$arch-w64-mingw32/bin"
