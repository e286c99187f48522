#!/usr/bin/env bash
# Fuzzes the windowless code that reads outside input: installs what is missing, builds the libFuzzer
# targets of tests/fuzz natively (clang, AddressSanitizer, UBSan), runs each over every input kept in
# tests/fuzz/corpus/<target>, then fuzzes each for SECONDS (20 unless given; 0 runs the kept inputs only).
# New inputs go to build/fuzz-runs/<target>/corpus, never into the repository. An input that makes a
# target fail is written beside it and fails the script: keep it in the target's corpus under a name that
# says what it found.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

seconds=${1:-20}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "Usage: $0 [SECONDS]" >&2; exit 2; }

fv_install_missing "${FV_FUZZ_PACKAGES[@]}"
cmake -S "$FV_ROOT" -B "$FV_BUILD/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DFV_FUZZ=ON >/dev/null
cmake --build "$FV_BUILD/fuzz"

# The figures of a libFuzzer log: the last status line's coverage and features, and the final statistics.
figures() {  # $1 = log
  awk '/^#[0-9]+[ \t]+(INITED|DONE)/ { for (i = 1; i < NF; ++i) { if ($i == "cov:") cov = $(i + 1)
                                                                 if ($i == "ft:") ft = $(i + 1) } }
       /^INFO: seed corpus: files:/ { files = $5 }
       /^stat::number_of_executed_units:/ { runs = $2 }
       /^stat::new_units_added:/ { added = $2 }
       END { printf "cov %s, ft %s", cov, ft; if (runs != "") printf ", %s runs, %s new inputs", runs, added
             else printf ", %s inputs", files }' "$1"
}

# What made a target fail: the sanitizer's report or the failed check, and the input that did it.
report_failure() {  # $1 = target, $2 = log, $3 = its folder
  echo "== $1 FAILED; log: $2"
  grep -m1 -A30 -E '^==[0-9]+==ERROR|CHECK\(|runtime error|^ALARM|out-of-memory|deadly signal' "$2" || tail -30 "$2"
  local input
  for input in "$3"/finding-*; do
    if [ -e "$input" ]; then echo "   input: $input"; fi
  done
}

status=0
for source in "$FV_ROOT"/tests/fuzz/*Fuzzer.cpp; do
  target=$(basename "$source" .cpp)
  program=$FV_BUILD/fuzz/tests/fuzz/$target
  runs=$FV_BUILD/fuzz-runs/$target
  rm -rf "$runs"
  mkdir -p "$runs/corpus"
  seeds=("$FV_ROOT/tests/fuzz/corpus/$target")
  # The program's own icons are inputs of the icon decoder too.
  if [ "$target" = IconDecodingFuzzer ]; then seeds+=("$FV_ROOT/data/Data/icons"); fi
  options=(-timeout=10 -artifact_prefix="$runs/finding-")

  if ! "$program" "${options[@]}" -runs=0 "${seeds[@]}" >"$runs/regression.log" 2>&1; then
    report_failure "$target" "$runs/regression.log" "$runs"
    status=1
    continue
  fi
  echo "$target: the kept inputs pass ($(figures "$runs/regression.log"))"
  [ "$seconds" -gt 0 ] || continue

  if ! "$program" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$runs/corpus" "${seeds[@]}" \
       >"$runs/fuzz.log" 2>&1; then
    report_failure "$target" "$runs/fuzz.log" "$runs"
    status=1
    continue
  fi
  echo "$target: fuzzed for $seconds s ($(figures "$runs/fuzz.log"))"
done
exit $status
