#!/usr/bin/env bash
# Checks installers under Wine, in a prefix, server and private display of their own, for all users (Wine
# runs everything as an administrator) and for the current user: each installs silently, its Start-menu
# shortcut points at the installed program, which shows its main window, and its uninstall entry names the
# version, publisher, size, icon and uninstaller; a second install replaces the first and leaves one entry;
# the uninstaller removes all of it and keeps the preferences unless /RemovePreferences asks.
# The i686 installer is a 32-bit program (the x86_64 one is NSIS's 64-bit kind): for it the caller has made
# sure that this machine runs 32-bit code, natively or with i386 emulation registered.
# Arguments: pairs of an installer and its target's architecture (i686, x86_64).
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

export WINEPREFIX=$FV_BUILD/wineprefix-installers
version=$(fv_project_version)
# Where the installer puts things, from the program's names. What it writes into the uninstall entry is
# checked against values of this script's own.
product=$(fv_identity FV_PRODUCT_NAME)
entry_name=$(fv_identity FV_FULL_PRODUCT_NAME)
program_file=$(fv_identity FV_ORIGINAL_FILE_NAME)
preferences="HKCU\\$(fv_identity FV_SETTINGS_KEY)\\Preferences"
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The registry through the 64-bit reg.exe; $2 picks the view a 32-bit or a 64-bit installer writes.
reg_value() {  # $1 = key, $2 = 32 or 64, $3 = value's name; prints its data, nothing when it is missing
  local answer
  answer=$(fv_wine reg query "$1" "/reg:$2" /v "$3" 2>/dev/null) || return 0
  tr -d '\r' <<<"$answer" | sed -n "s/^    $3    REG_[A-Z_]*    //p"
}
reg_key_exists() { fv_wine reg query "$1" "/reg:$2" >/dev/null 2>&1; }

uninstall_key() { echo "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$entry_name"; }

# The file a shortcut starts: the local path of its LinkInfo, as the shell keeps it.
shortcut_target() {  # $1 = the .lnk file
  /usr/bin/python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
at = 0x4C
if flags & 1:  # an ID list comes first
    at += 2 + struct.unpack_from("<H", data, at)[0]
if not flags & 2:
    sys.exit("no LinkInfo")
base = at + struct.unpack_from("<I", data, at + 16)[0]
print(data[base:data.index(b"\0", base)].decode("latin-1"))
PY
}

# $1 = installer, $2 = architecture, $3 = AllUsers or CurrentUser
check_mode() {
  local setup=$1 arch=$2 mode=$3 view=32 hive=HKCU other=HKLM menu failures_before=$failures
  [ "$arch" = x86_64 ] && view=64
  [ "$mode" = AllUsers ] && { hive=HKLM; other=HKCU; }
  if [ "$mode" = AllUsers ]; then
    menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  else
    menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
  fi
  local folder="C:\\fv-install-check-$arch-$mode" unix="$WINEPREFIX/drive_c/fv-install-check-$arch-$mode"
  local what key other_key link="$menu/$product.lnk" target
  what="$(basename "$setup") /$mode" key=$(uninstall_key "$hive") other_key=$(uninstall_key "$other")
  rm -rf "$unix"

  fv_wine "$setup" /S "/$mode" "/D=$folder"
  [ -f "$unix/$program_file" ] || { fail "$what did not install into $folder"; return; }

  if [ ! -f "$link" ]; then
    fail "$what made no shortcut $link"
  else
    target=$(shortcut_target "$link")
    [ "${target,,}" = "${folder,,}\\${program_file,,}" ] || fail "$what: the shortcut starts '$target'"
  fi

  local name expected
  for name in DisplayVersion Publisher DisplayIcon UninstallString EstimatedSize; do
    case $name in
      DisplayVersion) expected=$version ;;
      Publisher) expected="Dorvalinek Software" ;;
      DisplayIcon) expected="$folder\\$program_file" ;;
      UninstallString) expected="\"$folder\\Uninstall.exe\" /$mode" ;;
      EstimatedSize) expected="" ;;
    esac
    local data; data=$(reg_value "$key" "$view" "$name")
    if [ "$name" = EstimatedSize ]; then
      [ $((${data:-0})) -gt 0 ] || fail "$what: the uninstall entry's EstimatedSize is '$data'"
    elif [ "$data" != "$expected" ]; then
      fail "$what: the uninstall entry's $name is '$data', not '$expected'"
    fi
  done
  if reg_key_exists "$other_key" "$view"; then fail "$what wrote an uninstall entry under $other too"; fi

  fv_program_shows_main_window "$unix/$program_file" || fail "the program installed by $what did not show its main window"

  # A second install, told neither mode nor folder, finds the first and replaces it.
  echo damaged >"$unix/License.rtf"
  fv_wine "$setup" /S
  if grep -qx damaged "$unix/License.rtf"; then fail "a second run of $(basename "$setup") did not replace $folder"; fi
  reg_key_exists "$key" "$view" || fail "after a second run of $(basename "$setup") the uninstall entry is gone"
  if reg_key_exists "$other_key" "$view"; then fail "a second run of $(basename "$setup") added an entry under $other"; fi

  # The preferences stay unless the uninstaller is asked to remove them (this mode's turn: $4).
  fv_wine reg add "$preferences" /v FontSize /d 14 /f >/dev/null
  local options=(/S); [ "$4" = remove ] && options+=(/RemovePreferences)
  fv_wine "$unix/Uninstall.exe" "${options[@]}"
  # It runs from a copy of itself in the temporary folder and returns at once: the server ends with the
  # last process.
  "$WINESERVER" -w
  if [ -e "$unix" ]; then fail "the uninstaller of $what left $folder behind"; fi
  if [ -e "$link" ]; then fail "the uninstaller of $what left the shortcut behind"; fi
  if reg_key_exists "$key" "$view"; then fail "the uninstaller of $what left its uninstall entry"; fi
  if [ "$4" = remove ]; then
    if reg_key_exists "${preferences%\\Preferences}" 64; then fail "Uninstall.exe /S /RemovePreferences kept the preferences"; fi
  else
    reg_key_exists "$preferences" 64 || fail "Uninstall.exe /S removed the preferences"
  fi
  local fate=kept; [ "$4" = remove ] && fate="removed on request"
  [ "$failures" -eq "$failures_before" ] || return 0
  echo "$what: installs, starts, installs again over itself and uninstalls (preferences $fate)"
}

# What a run that failed may have left in the prefix: each check starts from a system without the program.
forget_earlier_installs() {
  local hive view
  for hive in HKCU HKLM; do
    for view in 32 64; do fv_wine reg delete "$(uninstall_key "$hive")" "/reg:$view" /f >/dev/null 2>&1 || true; done
  done
  fv_wine reg delete "${preferences%\\Preferences}" /f >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"/drive_c/fv-install-check-* "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/"$product".lnk \
         "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product.lnk"
}

fv_on_exit 'fv_stop_server; fv_stop_xvfb'
fv_without_crash_debugger
fv_start_xvfb
if [[ " $* " == *" i686 "* ]]; then fv_prepare_prefix 32; else fv_prepare_prefix; fi
fv_stop_server
fv_forget_fonts_found_outside
forget_earlier_installs
while [ $# -ge 2 ]; do
  # The preferences' two fates, one in each mode.
  check_mode "$1" "$2" CurrentUser keep
  check_mode "$1" "$2" AllUsers remove
  shift 2
done
[ "$failures" -eq 0 ]
