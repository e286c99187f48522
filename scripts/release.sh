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

# Each installer under Wine: for all users and for the current user (scripts/check-installers.sh). The
# i686 one is a 32-bit program, checked where this machine runs 32-bit code: natively, or under i386
# emulation registered for this run alone.
echo "== Installer checks"
installers=("$out/FontViewer-$version-x86_64-setup.exe" x86_64)
if fv_choose_i386_route; then
  echo "The i686 installer: ${FV_I386_ROUTE/emulation/under i386 emulation}"
  fv_install_i386_route
  fv_on_exit fv_unregister_i386_emulation
  if [ "$FV_I386_ROUTE" = emulation ]; then fv_register_i386_emulation; fi
  installers+=("$out/FontViewer-$version-i686-setup.exe" i686)
else
  echo "The i686 installer is not checked: it is a 32-bit program, and $FV_I386_REASON."
fi
bash "$FV_ROOT/scripts/check-installers.sh" "${installers[@]}"

echo "== Written to $out"
ls -l "$out"
