#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs the whole test suite: the windowless logic natively,
# then the x86_64 and the i686 programs under Wine, each on a private display. The i686 programs run natively
# where the kernel executes 32-bit code and under i386 user-mode emulation where it refuses it.
# Wine sees only a fixed set of fonts, whatever the machine has installed.
#
# With --only FILTER, a gtest filter ('MainFrame.*', 'Geometry*:Contrast.*-Contrast.Ratio'), it runs only the
# tests that the filter names, and builds only the test programs that hold them (scripts/select-tests.py
# finds them in the test sources): the native ones, then those of the x86_64 programs under Wine, and with
# --i686 those of the i686 programs beside them. No source checks, release, signing, fuzzing or installers.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

usage() { echo "Usage: $0 [--only FILTER [--i686]]" >&2; exit 2; }
only="" with_i686=0
while [ $# -gt 0 ]; do
  case $1 in
    --only)
      if [ $# -lt 2 ] || [ -z "$2" ]; then usage; fi
      only=$2
      shift 2 ;;
    --i686) with_i686=1; shift ;;
    *) usage ;;
  esac
done
if [ -z "$only" ] && [ $with_i686 = 1 ]; then usage; fi
# Read by ctest (cmake/SuiteTests.cmake, cmake/BuiltTestPrograms.cmake): set by --only alone.
unset FV_TESTS_ONLY FV_TEST_PROGRAMS

native_build() {  # then options for `cmake --build`
  echo "== Native build of the windowless logic (AddressSanitizer, UBSan)"
  cmake -S "$FV_ROOT" -B "$FV_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$FV_BUILD/native" "$@"
}

native_tests() {  # then options for ctest
  echo "== Native tests"
  ctest --test-dir "$FV_BUILD/native" --output-on-failure --timeout 120 "$@"
}

# The two suites run side by side, the i686 one on the second core, each in a session of its own so that
# it can be ended with everything it started. Emulation is registered for this run alone.
x86_64_pid="" i686_pid=""
# shellcheck disable=SC2317  # called on exit
end_suite() {  # $1 = the suite's process id, or nothing
  [ -n "$1" ] || return 0
  kill -TERM -- "-$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
# shellcheck disable=SC2317  # called on exit
finish() {
  end_suite "$x86_64_pid"
  end_suite "$i686_pid"
  fv_unregister_i386_emulation
}

# How the i686 suite runs, said and made ready: the route, and under emulation the tests it leaves out.
# qemu does not deliver to Wine the faults and exceptions that Wine handles itself, so under emulation a
# crashing program is not seen to crash, and the cross-process COM of accessibility, whose marshalling
# raises and catches exceptions, now and then ends its process. These run natively.
left_out=""
prepare_i686_suite() {
  local crash_test=TestEnvironment.CrashedProgramEndsAtOnce
  local com_test=AccessibilityEndToEnd.AnotherProgramReadsTheMenuBarsTitlesFollowsTheKeyboardAndOpensADropDown
  case $FV_I386_ROUTE in
    native) echo "i686 suite: native" ;;
    emulation)
      echo "i686 suite: under i386 emulation"
      echo "Left out of the i686 suite under emulation: $crash_test (a crash's fault, which qemu does not" \
           "hand to Wine), $com_test (cross-process COM, whose exceptions qemu now and then fails to deliver)"
      left_out=$crash_test:$com_test
      fv_register_i386_emulation ;;
    *) echo "i686 suite: not run: $FV_I386_REASON. The i686 programs were compiled and linked only." ;;
  esac
}

# Runs the x86_64 suite, and the i686 one beside it where FV_I386_ROUTE is set, with the ctest options in
# x86_64_options and i686_options; the command given runs once the x86_64 suite is done. The i686 suite's
# log comes last. Fails when a suite or the command does.
x86_64_options=() i686_options=()
run_wine_suites() {  # $1 = what the command does, for the times, $2 = the command; or nothing
  SECONDS=0
  local i686_log=$FV_BUILD/i686-suite.log status=0 x86_64_time then_time
  if [ -n "$FV_I386_ROUTE" ]; then
    echo "(the i686 suite's log, shown when both are done: $i686_log)"
    FV_TESTS_LEFT_OUT=$left_out setsid bash "$FV_ROOT/scripts/wine-suite.sh" i686-w64-mingw32 "${i686_options[@]}" \
      >"$i686_log" 2>&1 &
    i686_pid=$!
  fi
  setsid bash "$FV_ROOT/scripts/wine-suite.sh" x86_64-w64-mingw32 "${x86_64_options[@]}" &
  x86_64_pid=$!
  wait "$x86_64_pid" || status=1
  x86_64_pid=""
  x86_64_time=$SECONDS
  if [ $# -gt 0 ]; then "$2" || status=1; fi
  then_time=$((SECONDS - x86_64_time))
  if [ -n "$i686_pid" ]; then
    wait "$i686_pid" || status=1
    i686_pid=""
    echo "== x86_64 suite: ${x86_64_time} s${1:+, then $1: ${then_time} s};" \
         "i686 suite ($FV_I386_ROUTE), side by side: ${SECONDS} s"
    cat "$i686_log"
  fi
  return $status
}

# What scripts/select-tests.py says of the filter: the rest of its line that starts with $1.
selection=""
selected() { sed -n "s/^$1\( \|\$\)//p" <<<"$selection"; }

# The tests that the filter names, built and run as in the whole suite.
run_only() {
  local native_programs x86_64_programs i686_programs sessions i686_targets=() ctest_selection
  selection=$(/usr/bin/python3 "$FV_ROOT/scripts/select-tests.py" "$only")
  read -ra native_programs <<<"$(selected native)"
  read -ra x86_64_programs <<<"$(selected x86_64)"  # every program selected: each is in the x86_64 build
  read -ra i686_programs <<<"$(selected i686)"
  sessions=$(selected sessions)
  ctest_selection=(-R "$(selected include)")
  if [ -n "$(selected exclude)" ]; then ctest_selection+=(-E "$(selected exclude)"); fi
  if [ $with_i686 = 1 ] && [ ${#i686_programs[@]} -eq 0 ]; then
    echo "No test of the i686 programs matches '$only': no i686 suite."
    with_i686=0
  fi

  fv_install_missing "${FV_TEST_FONT_PACKAGES[@]}"
  if [ $with_i686 = 1 ]; then
    if ! fv_choose_i386_route; then echo "No i686 suite: $FV_I386_REASON." >&2; exit 1; fi
    fv_install_i386_route
  fi

  FV_TESTS_ONLY=$only
  FV_TEST_PROGRAMS=$(IFS=:; echo "${x86_64_programs[*]}")
  export FV_TESTS_ONLY FV_TEST_PROGRAMS
  if [ ${#native_programs[@]} -gt 0 ]; then
    native_build --target "${native_programs[@]}"
    native_tests "${ctest_selection[@]}" --no-tests=error
  fi

  echo "== x86_64 build: ${x86_64_programs[*]}"
  fv_configure_and_build x86_64-w64-mingw32 --target fv_desktop_keeper "${x86_64_programs[@]}"
  if [ $with_i686 = 1 ]; then i686_targets+=("${i686_programs[@]}"); fi
  if [[ " ${x86_64_programs[*]} " == *" fv_metadata_tests "* ]]; then
    i686_targets+=(FontViewer)  # whose file fv_metadata_tests reads
  fi
  if [ ${#i686_targets[@]} -gt 0 ]; then
    echo "== i686 build: ${i686_targets[*]}"
    fv_configure_and_build i686-w64-mingw32 --target "${i686_targets[@]}"
  fi

  x86_64_options=("${ctest_selection[@]}" --no-tests=error)
  i686_options=(-R "$(selected i686-include)" --no-tests=error)
  if [ -z "$sessions" ]; then  # no DPI session: no prefix for them
    x86_64_options=(--no-dpi-sessions "${x86_64_options[@]}")
    i686_options=(--no-dpi-sessions "${i686_options[@]}")
  fi
  fv_on_exit finish
  fv_use_test_fonts
  if [ $with_i686 = 1 ]; then prepare_i686_suite; fi
  run_wine_suites
}

if [ -n "$only" ]; then
  run_only
  exit
fi

echo "== The sources' format (clang-format) and the shell scripts (shellcheck)"
bash "$FV_ROOT/scripts/check-sources.sh"

fv_install_missing "${FV_TEST_FONT_PACKAGES[@]}" nsis
if fv_choose_i386_route; then fv_install_i386_route; fi

native_build
echo "== i686 build"
fv_configure_and_build i686-w64-mingw32
echo "== x86_64 build"
fv_configure_and_build x86_64-w64-mingw32

native_tests

echo "== Reproducible builds: the x86_64 program built twice, in two clones of the commit"
bash "$FV_ROOT/scripts/release.sh" --verify-program
echo "== Signing with a throw-away certificate"
bash "$FV_ROOT/scripts/check-signing.sh"

echo "== Fuzzing the readers of outside input (libFuzzer: the kept inputs, then 20 s a target)"
bash "$FV_ROOT/scripts/fuzz.sh" 20

fv_on_exit finish

# The same faces on every machine.
fv_use_test_fonts

prepare_i686_suite

# The installers of the programs just built, for all users and for the current user, checked while the
# i686 suite goes on. The i686 one is a 32-bit program, checked by the same route as the i686 suite.
check_installers() {
  echo "== Installer checks"
  local installers=() arch setup
  for arch in x86_64 i686; do
    if [ "$arch" = i686 ] && [ -z "$FV_I386_ROUTE" ]; then
      echo "The i686 installer is not checked: it is a 32-bit program, and $FV_I386_REASON."
      continue
    fi
    setup=$FV_BUILD/installers/FontViewer-$arch-setup.exe
    mkdir -p "${setup%/*}"
    fv_make_installer "$FV_BUILD/$arch-w64-mingw32" "$FV_BUILD/$arch-w64-mingw32/bin" "$arch" "$setup"
    installers+=("$setup" "$arch")
  done
  bash "$FV_ROOT/scripts/check-installers.sh" "${installers[@]}"
}

run_wine_suites "the installer checks" check_installers
