#!/usr/bin/env bash
# Installs what is missing, builds the x86_64 program and runs the benchmarks under Wine on a private display.
# Arguments name the benchmarks to run (fontlist, selection, startup, collection, scale, find, details,
# open, cyrillic, selection-trace); without any, all of them but scale, find, details, open, cyrillic and
# selection-trace run. --quick repeats each measurement a tenth as often, for a first look. The run ends
# with one table of every figure against its floor and goal, and exits non-zero when a figure falls short.
# fontlist, selection, startup, details and open see the tests' fixed set of fonts; collection sees a real
# collection of Debian font packages, unpacked into the build folder for Wine alone (nothing is installed on the machine);
# scale sees 1,000, 3,000 and then 10,000 faces made from free fonts with fontTools, kept in the build folder;
# find runs on those steps, and cyrillic on them and then on the collection; selection-trace on the collection.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

FV_BENCH_FONT_PACKAGES=(fonts-noto-core fonts-noto-extra fonts-noto-cjk fonts-noto-mono fonts-noto-ui-core
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-liberation2 fonts-freefont-ttf fonts-croscore
  fonts-crosextra-carlito fonts-crosextra-caladea fonts-urw-base35 fonts-texgyre fonts-linuxlibertine
  fonts-ebgaramond fonts-open-sans fonts-roboto-unhinted fonts-roboto-slab fonts-inter fonts-inter-variable
  fonts-cantarell fonts-hack fonts-firacode fonts-jetbrains-mono fonts-font-awesome fonts-wqy-microhei
  fonts-wqy-zenhei fonts-ipafont-gothic fonts-ipafont-mincho fonts-unfonts-core fonts-lato fonts-comfortaa
  fonts-paratype fonts-stix fonts-sil-gentium fonts-sil-charis fonts-kacst fonts-lohit-deva fonts-symbola
  fonts-vollkorn)
# Files of the faces that end Wine 8's text layout (see docs/wine.md).
FV_FACES_THAT_CRASH_WINE=('*/NotoSansThai*' '*/NotoSerifThai*' '*/NotoSansHebrew*' '*/NotoSerifHebrew*'
                          '*/NotoNastaliqUrdu*')

# The collection, fetched and unpacked once into the build folder.
# shellcheck disable=SC2317  # called through the runs' table below
fv_use_bench_fonts() {
  local home=$FV_BUILD/bench-fonts pattern
  if [ ! -f "$home/.unpacked" ]; then
    echo "Fetching and unpacking ${#FV_BENCH_FONT_PACKAGES[@]} font packages into $home (once)..."
    rm -rf "$home"
    mkdir -p "$home/debs" "$home/root"
    (cd "$home/debs" && apt-get download -qq "${FV_BENCH_FONT_PACKAGES[@]}")
    for deb in "$home"/debs/*.deb; do dpkg -x "$deb" "$home/root"; done
    touch "$home/.unpacked"
  fi
  for pattern in "${FV_FACES_THAT_CRASH_WINE[@]}"; do
    find "$home/root" -path "$pattern" -delete
  done
  echo "Left out of the collection: the Noto Sans and Serif Thai, Noto Sans and Serif Hebrew and Noto Nastaliq" \
       "Urdu faces, which crash Wine 8's text layout"
  fv_use_font_folders "$home" "$home/root/usr/share/fonts"
}

FV_SCALE_STEPS=(1000 3000 10000)
# Small cut-down copies of these, renamed, make the scale benchmark's faces.
FV_SCALE_SOURCES=(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf)

# The first $1 of the scale benchmark's faces, which are made once into the build folder.
# shellcheck disable=SC2317  # called through the runs' table below
fv_use_scale_fonts() {
  local home=$FV_BUILD/scale-fonts count=${FV_SCALE_STEPS[-1]} faces file
  if [ ! -f "$home/.made" ]; then
    echo "Making $count faces for the scale benchmark in $home/faces (once)..."
    rm -rf "$home"
    /usr/bin/python3 "$FV_ROOT/scripts/make-scale-fonts.py" "$home/faces" "$count" "${FV_SCALE_SOURCES[@]}"
    touch "$home/.made"
  fi
  rm -rf "$home/step"
  mkdir -p "$home/step"
  faces=("$home"/faces/*)
  for file in "${faces[@]:0:$1}"; do ln -s "$file" "$home/step/"; done
  fv_use_font_folders "$home" "$home/step"
}

# The rows of every run are kept in one file beside the benchmark, so that the last run's table holds them all.
FV_BENCH_ROWS=bench-rows.tsv
# The benchmark's own build of the x86_64 programs, with the start-up trace on (src/win/StartupTrace.h),
# which the tests' build leaves off.
FV_BENCH_BUILD=$FV_BUILD/bench-x86_64-w64-mingw32
FV_BENCH_BIN=$FV_BENCH_BUILD/bin
run_bench() {  # the benchmarks' names
  fv_start_server
  fv_keep_desktop "$FV_BENCH_BIN"
  echo "== Benchmark under Wine on display $DISPLAY: $*"
  (cd "$FV_BENCH_BIN" && fv_wine ./fv_bench.exe "${options[@]}" --rows=$FV_BENCH_ROWS "$@")
}

fv_install_missing "${FV_TEST_FONT_PACKAGES[@]}"
# shellcheck disable=SC2034  # read by fv_configure_and_build_in
FV_CMAKE_OPTIONS=(-DFV_STARTUP_TRACE=ON)
fv_configure_and_build_in "$FV_BENCH_BUILD" x86_64-w64-mingw32 --target fv_desktop_keeper bench_programs

options=() names=()
for argument in "$@"; do
  case $argument in
    --*) options+=("$argument") ;;
    *) names+=("$argument") ;;
  esac
done
[ ${#names[@]} -gt 0 ] || names=(fontlist selection startup collection)
# Each run: how Wine gets its fonts, then the benchmarks that run on them; benchmarks on the same fonts share
# one run, in the order first named, after the run on the test fonts. Only the last run prints the table.
fonts_of_runs=() fixed=()
declare -A benches_on=()
add_run() {  # $1 = how Wine gets its fonts, $2 = a benchmark on them
  [ -n "${benches_on[$1]+set}" ] || fonts_of_runs+=("$1")
  benches_on[$1]="${benches_on[$1]:-}${benches_on[$1]:+ }$2"
}
for name in "${names[@]}"; do
  case $name in
    collection | cyrillic-collection | selection-trace) add_run fv_use_bench_fonts "$name" ;;
    scale | find | cyrillic)
      for step in "${FV_SCALE_STEPS[@]}"; do add_run "fv_use_scale_fonts $step" "$name"; done
      [ "$name" != cyrillic ] || add_run fv_use_bench_fonts cyrillic-collection ;;
    *) fixed+=("$name") ;;
  esac
done
runs=()
[ ${#fixed[@]} -eq 0 ] || runs=("fv_use_test_fonts|${fixed[*]}")
for fonts in "${fonts_of_runs[@]}"; do runs+=("$fonts|${benches_on[$fonts]}"); done

fv_on_exit 'fv_stop_server; fv_stop_xvfb'
fv_start_xvfb
# shellcheck disable=SC2119  # without "32" it needs no 32-bit half
fv_prepare_prefix
fv_without_crash_debugger
rm -f "$FV_BENCH_BIN/$FV_BENCH_ROWS"
status=0 last=$((${#runs[@]} - 1))
for i in "${!runs[@]}"; do
  table=()
  [ "$i" -eq $last ] || table=(--no-table)
  ${runs[i]%%|*}
  # shellcheck disable=SC2086  # the benchmarks' names are words
  run_bench "${table[@]}" ${runs[i]#*|} || status=$?
done
exit $status
