#!/usr/bin/env bash
# Installs what is missing, builds the release of both targets and writes, for each, into out/:
# a zip that unpacks into one folder ready to run, and an installer.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

FV_PACKAGES+=(nsis zip)
fv_install_missing

version=$(sed -n 's/^project(FontViewer VERSION \([0-9.]*\).*/\1/p' "$FV_ROOT/CMakeLists.txt")
[ -n "$version" ] || { echo "No version found in CMakeLists.txt" >&2; exit 1; }
out=$FV_ROOT/out
mkdir -p "$out"

for triplet in i686-w64-mingw32 x86_64-w64-mingw32; do
  arch=${triplet%%-*}
  name=FontViewer-$version-$arch
  build=$FV_BUILD/release-$triplet
  echo "== $name"
  fv_configure_and_build_in "$build" "$triplet" --target FontViewer

  # The folder as the user gets it: the stripped program and what lies beside it.
  package=$build/package/$name
  rm -rf "$build/package"
  mkdir -p "$package"
  cp -R "$FV_ROOT/data/." "$package/"
  "$triplet-strip" -o "$package/FontViewer.exe" "$build/bin/FontViewer.exe"

  rm -f "$out/$name.zip"
  (cd "$build/package" && zip -qrX "$out/$name.zip" "$name")
  makensis -INPUTCHARSET UTF8 -V2 -DFV_VERSION="$version" -DFV_ARCH="$arch" -DFV_SOURCE="$package" \
           -DFV_RESOURCES="$FV_ROOT/resources" -DFV_OUTFILE="$out/$name-setup.exe" \
           "$FV_ROOT/installer/FontViewer.nsi"
done

# Each installer, where this machine can run its program: installs silently, the installed program shows its
# main window, and the silent uninstaller removes the folder again.
check_installer() {  # $1 = installer, $2 = target's architecture
  local folder="C:\\fv-install-check-$2" unix="$WINEPREFIX/drive_c/fv-install-check-$2" pid tries=0
  rm -rf "$unix"
  fv_wine "$1" /S /CurrentUser "/D=$folder"
  [ -f "$unix/FontViewer.exe" ] || { echo "FAIL: $1 did not install into $folder" >&2; return 1; }
  "$WINELOADER" "$unix/FontViewer.exe" &
  pid=$!
  if ! timeout 60 xdotool search --sync --onlyvisible --name '^Dorvalinek Font Viewer$' >/dev/null; then
    echo "FAIL: the program installed by $1 did not show its main window" >&2
    kill "$pid" 2>/dev/null; return 1
  fi
  kill "$pid"; wait "$pid" 2>/dev/null || true
  # The uninstaller runs from a copy of itself in the temporary folder, so it returns before it is done.
  fv_wine "$unix/Uninstall.exe" /S
  while [ -e "$unix" ]; do
    [ $((tries += 1)) -le 60 ] || { echo "FAIL: the uninstaller left $folder behind" >&2; return 1; }
    sleep 0.5
  done
  echo "$(basename "$1"): installs, starts and uninstalls under Wine"
}

# NSIS installers are 32-bit programs whichever program they carry, so the checks need 32-bit code run:
# natively, or under i386 emulation registered for this run alone.
check_installers() {
  echo "Installer checks: ${FV_I386_ROUTE/emulation/under i386 emulation}"
  fv_install_i386_route
  fv_on_exit 'fv_stop_server; fv_stop_xvfb; fv_unregister_i386_emulation'
  if [ "$FV_I386_ROUTE" = emulation ]; then fv_register_i386_emulation; fi
  fv_start_xvfb
  fv_prepare_prefix 32
  # A program that crashes fails the check at once instead of waiting in Wine's debugger.
  fv_without_crash_debugger
  fv_start_server
  local arch
  for arch in i686 x86_64; do
    check_installer "$out/FontViewer-$version-$arch-setup.exe" "$arch"
  done
}

echo "== Installer checks"
if fv_choose_i386_route; then
  check_installers
else
  echo "The installers are not checked: they are 32-bit programs, and $FV_I386_REASON."
fi

echo "== Written to $out"
ls -l "$out"
