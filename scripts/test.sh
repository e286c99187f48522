#!/usr/bin/env bash
# Installs what is missing, builds both targets and runs the whole test suite: the windowless logic natively,
# then the x86_64 and the i686 programs under Wine, each on a private display. The i686 programs run natively
# where the kernel executes 32-bit code and under i386 user-mode emulation where it refuses it.
# Wine sees only a fixed set of fonts, whatever the machine has installed.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

echo "== The sources' format (clang-format) and the shell scripts (shellcheck)"
bash "$FV_ROOT/scripts/check-sources.sh"

fv_install_missing "${FV_TEST_FONT_PACKAGES[@]}" nsis
if fv_choose_i386_route; then fv_install_i386_route; fi

echo "== Native build of the windowless logic (AddressSanitizer, UBSan)"
cmake -S "$FV_ROOT" -B "$FV_BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$FV_BUILD/native"
echo "== i686 build"
fv_configure_and_build i686-w64-mingw32
echo "== x86_64 build"
fv_configure_and_build x86_64-w64-mingw32

echo "== Native tests"
ctest --test-dir "$FV_BUILD/native" --output-on-failure --timeout 120

echo "== Reproducible builds: the x86_64 program built twice, in two clones of the commit"
bash "$FV_ROOT/scripts/release.sh" --verify-program
echo "== Signing with a throw-away certificate"
bash "$FV_ROOT/scripts/check-signing.sh"

echo "== Fuzzing the readers of outside input (libFuzzer: the kept inputs, then 20 s a target)"
bash "$FV_ROOT/scripts/fuzz.sh" 20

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
fv_on_exit finish

# The same faces on every machine.
fv_use_test_fonts

# qemu does not deliver to Wine the faults and exceptions that Wine handles itself, so under emulation a
# crashing program is not seen to crash, and the cross-process COM of accessibility, whose marshalling
# raises and catches exceptions, now and then ends its process. These run natively.
crash_test=TestEnvironment.CrashedProgramEndsAtOnce
com_test=AccessibilityEndToEnd.AnotherProgramReadsTheMenuBarsTitlesFollowsTheKeyboardAndOpensADropDown
left_out=$crash_test:$com_test
case $FV_I386_ROUTE in
  native) echo "i686 suite: native" ;;
  emulation)
    echo "i686 suite: under i386 emulation"
    echo "Left out of the i686 suite under emulation: $crash_test (a crash's fault, which qemu does not" \
         "hand to Wine), $com_test (cross-process COM, whose exceptions qemu now and then fails to deliver)"
    fv_register_i386_emulation ;;
  *) echo "i686 suite: not run: $FV_I386_REASON. The i686 programs were compiled and linked only." ;;
esac

SECONDS=0
i686_log=$FV_BUILD/i686-suite.log
if [ -n "$FV_I386_ROUTE" ]; then
  [ "$FV_I386_ROUTE" = emulation ] || left_out=""
  echo "(the i686 suite's log, shown when both are done: $i686_log)"
  FV_TESTS_LEFT_OUT=$left_out setsid bash "$FV_ROOT/scripts/wine-suite.sh" i686-w64-mingw32 >"$i686_log" 2>&1 &
  i686_pid=$!
fi
setsid bash "$FV_ROOT/scripts/wine-suite.sh" x86_64-w64-mingw32 &
x86_64_pid=$!

# The installers of the programs just built, for all users and for the current user, checked while the
# i686 suite goes on. The i686 one is a 32-bit program, checked by the same route as the i686 suite.
check_installers() {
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

status=0
wait "$x86_64_pid" || status=1
x86_64_pid=""
x86_64_time=$SECONDS
echo "== Installer checks"
check_installers || status=1
installers_time=$((SECONDS - x86_64_time))
if [ -n "$i686_pid" ]; then
  wait "$i686_pid" || status=1
  i686_pid=""
  echo "== x86_64 suite: ${x86_64_time} s, then the installer checks: ${installers_time} s;" \
       "i686 suite ($FV_I386_ROUTE), side by side: ${SECONDS} s"
  cat "$i686_log"
fi
exit $status
