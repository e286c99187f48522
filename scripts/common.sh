# shellcheck shell=bash
# Shared by the run and test scripts: packages, the build folders, the Wine prefix, a private display.
# Sourced, not run.

FV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
FV_BUILD=${FV_BUILD:-$FV_ROOT/build}
FV_PACKAGES=(cmake ninja-build g++ g++-mingw-w64-x86-64 g++-mingw-w64-i686 googletest
             wine64 fonts-wine xvfb xauth x11-utils xdotool imagemagick python3-pil
             python3-fonttools)

export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver
export WINEPREFIX=$FV_BUILD/wineprefix
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: the program needs neither, and their installers would ask questions.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The fonts that every Wine test sees, whatever else the machine has: these packages' faces (Latin,
# Cyrillic, Greek, CJK, variable faces) beside Wine's own, which every prefix has (fv_prepare_prefix).
# The tests pick them by name in tests/support/TestFonts.cpp.
FV_TEST_FONT_PACKAGES=(fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fonts-wqy-microhei fonts-cantarell
                       fonts-inter-variable)

# For scripts/fuzz.sh: Debian 12's clang is clang 14, and libFuzzer comes in the package of that version.
# shellcheck disable=SC2034  # used by the scripts that source this file
FV_FUZZ_PACKAGES=(clang libfuzzer-14-dev)

# For scripts/check-sources.sh: the formatter of one version, as another formats some code otherwise.
# shellcheck disable=SC2034  # used by the scripts that source this file
FV_CHECK_PACKAGES=(clang-format-14 shellcheck)

fv_install_missing() {
  local missing=() p
  for p in "${FV_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Writes `value` as `count` little-endian bytes.
fv_bytes() {  # $1 = count, $2 = value
  local i
  for ((i = 0; i < $1; ++i)); do printf '%b' "\\x$(printf %02x $(($2 >> 8 * i & 0xFF)))"; done
}

# A tiny i386 Linux program that ends with exit status 7: one ELF header, one program header that loads
# the whole file (96 bytes) at 0x08048000, then three instructions.
fv_write_i386_probe() {
  # ELF header (52 bytes)
  printf '\x7fELF'
  fv_bytes 1 1           # 32-bit
  fv_bytes 1 1           # little-endian
  fv_bytes 1 1           # ELF version 1
  fv_bytes 1 0           # System V ABI
  fv_bytes 8 0           # ABI version and padding
  fv_bytes 2 2           # an executable
  fv_bytes 2 3           # for i386
  fv_bytes 4 1           # ELF version 1
  fv_bytes 4 0x08048054  # entry point: the code, after both headers
  fv_bytes 4 52          # the program header's offset: right after this one
  fv_bytes 4 0           # no section headers
  fv_bytes 4 0           # no flags
  fv_bytes 2 52          # this header's size
  fv_bytes 2 32          # a program header's size
  fv_bytes 2 1           # one program header
  fv_bytes 2 0           # a section header's size,
  fv_bytes 2 0           # how many there are
  fv_bytes 2 0           # and which holds their names: none
  # Program header (32 bytes)
  fv_bytes 4 1           # a loadable segment
  fv_bytes 4 0           # from the file's start
  fv_bytes 4 0x08048000  # to this address
  fv_bytes 4 0x08048000  # (physical address, the same)
  fv_bytes 4 96          # this many bytes of the file
  fv_bytes 4 96          # as many in memory
  fv_bytes 4 5           # readable and executable
  fv_bytes 4 0x1000      # page-aligned
  # Code (12 bytes)
  printf '\xb8\x01\x00\x00\x00'  # mov eax, 1: the exit system call
  printf '\xbb\x07\x00\x00\x00'  # mov ebx, 7: its status
  printf '\xcd\x80'              # int 0x80
}

# Whether this machine executes 32-bit (i386) code. It runs the tiny i386 program above, so no 32-bit
# compiler is needed to find out. A kernel that refuses 32-bit code answers "Exec format error"; one that
# hands i386 programs to an emulator (binfmt_misc) runs it, but far too slowly for Wine, so that counts
# as "no".
FV_I386_REASON=""
fv_machine_runs_i386() {
  local probe rc=0
  probe=$(mktemp)
  fv_write_i386_probe >"$probe"
  chmod +x "$probe"
  "$probe" 2>/dev/null || rc=$?
  rm -f "$probe"
  if [ $rc -ne 7 ]; then
    FV_I386_REASON="this machine cannot execute 32-bit (i386) code"
    return 1
  fi
  if grep -qs '^magic 7f454c4601010100000000000000000002000300' /proc/sys/fs/binfmt_misc/*; then
    FV_I386_REASON="this machine runs 32-bit (i386) code only through an emulator, far too slow for Wine"
    return 1
  fi
}

# How the i686 programs run here. FV_I386_ROUTE becomes "native" where the kernel runs 32-bit code, or
# "emulation" where it refuses it and qemu's i386 user-mode emulation can stand in; it stays empty where
# neither can, with FV_I386_REASON saying why. An emulation entry of ours left by an interrupted run is
# dropped first, so that it cannot answer for the kernel.
FV_I386_ROUTE=""
fv_choose_i386_route() {
  fv_unregister_i386_emulation
  if fv_machine_runs_i386; then
    FV_I386_ROUTE=native
  elif [ "$(id -u)" -ne 0 ]; then
    FV_I386_REASON="$FV_I386_REASON, and i386 emulation needs root to register with binfmt_misc"
  elif [ ! -d "$FV_BINFMT" ]; then
    FV_I386_REASON="$FV_I386_REASON, and this kernel has no binfmt_misc for i386 emulation"
  else
    FV_I386_ROUTE=emulation
  fi
  [ -n "$FV_I386_ROUTE" ]
}

# Everything the chosen route needs: Debian's 32-bit Wine, and for emulation qemu's static i386 emulator.
fv_install_i386_route() {
  fv_install_wine32
  if [ "$FV_I386_ROUTE" = emulation ]; then fv_install_missing qemu-user-static; fi
}

# i386 user-mode emulation, registered with binfmt_misc for one run and removed at its end. Debian's
# qemu-user-static registers no i386 entry on amd64, so the entry is ours: the standard i386 ELF magic and
# mask, and a wrapper that limits qemu's guest space. With the default 4 GiB, qemu 7.2 takes Wine's
# MAP_FIXED_NOREPLACE reservations as hints and each Wine process spends a minute failing them; 2 GiB and
# 16 MiB takes seconds (exactly 2 GiB fails: Wine maps its shared user data at 0x7ffe0000). "F" opens the
# wrapper at registration, so it is found from any mount namespace.
FV_BINFMT=/proc/sys/fs/binfmt_misc
FV_BINFMT_ENTRY=fv-i386
FV_BINFMT_MOUNTED=0
fv_register_i386_emulation() {
  local wrapper=$FV_BUILD/i386-emulation/qemu-i386
  mkdir -p "${wrapper%/*}"
  printf '#!/bin/sh\nexport QEMU_RESERVED_VA=0x81000000\nexec /usr/bin/qemu-i386-static "$@"\n' >"$wrapper"
  chmod +x "$wrapper"
  if [ ! -e "$FV_BINFMT/register" ]; then
    mount -t binfmt_misc binfmt_misc "$FV_BINFMT"
    FV_BINFMT_MOUNTED=1
  fi
  printf '%s' ":$FV_BINFMT_ENTRY:M::"'\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'\
':\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'":$wrapper:F" \
    >"$FV_BINFMT/register"
}

# Safe to call at any time: removes only our own entry, and unmounts binfmt_misc only if we mounted it.
fv_unregister_i386_emulation() {
  if [ -e "$FV_BINFMT/$FV_BINFMT_ENTRY" ]; then echo -1 >"$FV_BINFMT/$FV_BINFMT_ENTRY"; fi
  if [ "$FV_BINFMT_MOUNTED" = 1 ]; then
    umount "$FV_BINFMT"
    FV_BINFMT_MOUNTED=0
  fi
}

# Debian's 32-bit Wine, beside the 64-bit one; the 64-bit loader hands 32-bit programs to it.
fv_install_wine32() {
  local sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for Debian's 32-bit Wine"
    $sudo dpkg --add-architecture i386
    $sudo apt-get update -qq
  fi
  fv_install_missing wine32:i386
}

fv_configure_and_build() {  # $1 = target triplet, then options for the build; builds in $FV_BUILD/$1
  fv_configure_and_build_in "$FV_BUILD/$1" "$@"
}

# The words of FV_CMAKE_OPTIONS, an array, go to the configuration.
fv_configure_and_build_in() {  # $1 = build folder, $2 = target triplet, then options for the build
  cmake -S "$FV_ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$FV_ROOT/cmake/toolchain-$2.cmake" ${FV_CMAKE_OPTIONS[@]+"${FV_CMAKE_OPTIONS[@]}"} >/dev/null
  cmake --build "$1" "${@:3}"
}

fv_wine() { "$WINELOADER" "$@"; }

# For unattended runs: a Wine process that crashes ends at once (exit code 5) instead of waiting in Wine's
# crash debugger, which would hold it until a timeout.
fv_without_crash_debugger() { export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winedbg.exe=d"; }

# Wine finds the Linux system's fonts through fontconfig. A configuration of our own, written into $1 with
# its cache there, lists only the folders given after it. Wine reads those folders itself, so fontconfig's
# rejectfont rules would not keep a face from it. Start the server after this: a running one keeps the
# fonts it read first.
fv_use_font_folders() {  # $1 = folder for the configuration, then the font folders
  local home=$1 folder; shift
  mkdir -p "$home/cache"
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    for folder in "$@"; do echo "  <dir>$folder</dir>"; done
    echo "  <cachedir>$home/cache</cachedir>"
    echo '</fontconfig>'
  } >"$home/fonts.conf"
  export FONTCONFIG_FILE=$home/fonts.conf
}

# The test fonts alone: links to the font files of FV_TEST_FONT_PACKAGES in one folder of the build, so
# that another package's faces in a shared system folder stay out too.
fv_use_test_fonts() {
  local home=$FV_BUILD/test-fonts file
  rm -rf "$home/files"
  mkdir -p "$home/files"
  dpkg -L "${FV_TEST_FONT_PACKAGES[@]}" | grep -E '\.(ttf|otf|ttc)$' | while read -r file; do
    ln -s "$file" "$home/files/"
  done
  fv_use_font_folders "$home" "$home/files"
}

# A prefix of our own, made once and kept with the build folder. With "32" it must have its 32-bit half
# too: a prefix made before 32-bit Wine was installed has none, and is made again; one that still lacks it
# fails the run rather than every 32-bit test.
fv_prepare_prefix() {
  if [ "${1:-}" = 32 ] && [ -f "$WINEPREFIX/.fv-ready" ] &&
     [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    echo "The Wine prefix in $WINEPREFIX has no 32-bit half: making it again"
    "$WINESERVER" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  if [ ! -f "$WINEPREFIX/.fv-ready" ]; then
    echo "Creating the Wine prefix in $WINEPREFIX (once)..."
    mkdir -p "$WINEPREFIX"
    fv_wine wineboot -i >/dev/null 2>&1
    "$WINESERVER" -w
    # Without a window manager, hidden and destroyed top-level windows otherwise stall for 2 s.
    fv_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.fv-ready"
  fi
  if [ "${1:-}" = 32 ] && [ ! -f "$WINEPREFIX/drive_c/windows/syswow64/kernel32.dll" ]; then
    echo "The Wine prefix in $WINEPREFIX still has no 32-bit half: Debian's 32-bit Wine (wine32:i386) is missing" >&2
    return 1
  fi
  # This Wine does not read its own fonts (fonts-wine: Tahoma, Marlett, the symbol and bitmap faces) from
  # its data folder; from the prefix's Fonts folder it does, as Windows reads its own.
  cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  fv_substitute_cyrillic_ms_sans_serif
}

# Wine's own MS Sans Serif has no Cyrillic, so the windows' Cyrillic MS Sans Serif falls to fontconfig's
# sans-serif face, Liberation Sans where it is installed, and Wine 8's text layout raises and shrinks some
# of its letters (the "е" after "ж"). Windows draws it with a Cyrillic face of its own: here Wine's Tahoma.
fv_substitute_cyrillic_ms_sans_serif() {
  grep -q '^"MS Sans Serif,204"="Tahoma,204"' "$WINEPREFIX/system.reg" 2>/dev/null && return
  fv_wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
          /v 'MS Sans Serif,204' /d 'Tahoma,204' /f >/dev/null 2>&1
  "$WINESERVER" -w
}

# Wine writes each font it found through fontconfig into the prefix's registry (the Fonts keys, with a
# Z:\ path) and loads it from there on every later start, whether fontconfig still lists it or not. With
# the server down, forget them: the fonts of this run are then the current fontconfig's alone.
fv_forget_fonts_found_outside() {
  local file
  for file in "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg"; do
    [ -f "$file" ] || continue
    awk '/^\[/ { fonts = /^\[Software\\\\(Wow6432Node\\\\)?Microsoft\\\\Windows( NT)?\\\\CurrentVersion\\\\Fonts\]/ ||
                          /^\[Software\\\\Wine\\\\Fonts\\\\External Fonts\]/ }
         !(fonts && /^".*"="Z:\\\\/)' "$file" >"$file.new"
    mv "$file.new" "$file"
  done
}

# A server of our own, started afresh: one already running for the prefix would keep the fonts it read.
fv_start_server() {
  fv_stop_server
  "$WINESERVER" -w
  fv_forget_fonts_found_outside
  "$WINESERVER" -p
  fv_wine wineboot >/dev/null 2>&1
}

# Keeps Wine's desktop process alive between test programs; the server's end takes it along.
# shellcheck disable=SC2120  # the folder is optional
fv_keep_desktop() {  # $1 = the programs' folder, by default the x86_64 build's
  fv_wine "${1:-$FV_BUILD/x86_64-w64-mingw32/bin}/fv_desktop_keeper.exe" &
}

fv_stop_server() { "$WINESERVER" -k 2>/dev/null || true; }

# Runs `cleanup` when the script ends, however it ends: an interrupt, a kill or a closed terminal ends it
# with the shell's usual status for that signal, which runs the EXIT trap on the way out.
fv_on_exit() {  # $1 = cleanup, a command
  # shellcheck disable=SC2064  # the command is given now, to run later
  trap "$1" EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

FV_XVFB_PID=""
fv_start_xvfb() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  FV_XVFB_PID=$!
  local n; read -r n <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$n"
}

fv_stop_xvfb() {
  [ -n "$FV_XVFB_PID" ] && kill "$FV_XVFB_PID" 2>/dev/null
  FV_XVFB_PID=""
}

# The tests that failed in the last ctest run of build folder $1, one name a line, as ctest keeps them for
# --rerun-failed. It leaves the list as it was when none failed, so it is forgotten before a first run.
fv_failed_tests() { sed 's/^[0-9]*://' "$1/Testing/Temporary/LastTestsFailed.log" 2>/dev/null || true; }
fv_forget_failed_tests() { rm -f "$1/Testing/Temporary/LastTestsFailed.log"; }

# Names the tests that failed a first try and passed the second: one line, only when there are any. Those
# that failed both are in ctest's own summary.
fv_report_second_tries() {  # $1 = what ran, $2 = the first try's failures, $3 = the second's, a name a line
  local names
  names=$(comm -23 <(sort <<<"$2") <(sort <<<"$3") | paste -sd, - | sed 's/,/, /g')
  if [ -n "$names" ]; then echo "== $1: passed only on a second try: $names"; fi
}

# One of the program's names, as src/core/ProgramIdentity.h defines it (FV_PRODUCT_NAME and the others),
# read by the build's own reader of that file.
fv_identity() {  # $1 = the macro's name
  cmake -D FV_PRINT="$1" -P "$FV_ROOT/cmake/ProgramIdentity.cmake"
}

# Whether the program's main window (its caption: the file description) shows on the current display
# within `seconds`.
fv_main_window_shows() {  # $1 = seconds
  timeout "$1" xdotool search --sync --onlyvisible --name "^$(fv_identity FV_FILE_DESCRIPTION)\$" >/dev/null
}

# Starts a program file under Wine, waits for its main window and ends it again: false when none showed.
fv_program_shows_main_window() {  # $1 = the program file
  local pid shown=0
  "$WINELOADER" "$1" &
  pid=$!
  fv_main_window_shows 60 || shown=1
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  return $shown
}

# The version of CMakeLists.txt's project line, "2.4.0.132".
fv_project_version() { sed -n 's/^project(FontViewer VERSION \([0-9.]*\).*/\1/p' "$FV_ROOT/CMakeLists.txt"; }

# One target's installer, from a folder that holds the program as it is installed (the program file,
# License.rtf, Data/icons/...), with the program's names that the configured build folder wrote for it.
fv_make_installer() {  # $1 = the build folder, $2 = that folder, $3 = target's architecture, $4 = the
                       # installer to write, then more options for makensis
  makensis -INPUTCHARSET UTF8 -V2 -DFV_VERSION="$(fv_project_version)" -DFV_ARCH="$3" -DFV_SOURCE="$2" \
           -DFV_RESOURCES="$FV_ROOT/resources" -DFV_IDENTITY="$1/ProgramIdentity.nsh" -DFV_OUTFILE="$4" \
           "${@:5}" "$FV_ROOT/installer/FontViewer.nsi"
}
