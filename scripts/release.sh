#!/usr/bin/env bash
# Installs what is missing, builds the release of both targets and writes, for each, into out/: a zip that
# unpacks into one folder ready to run, and an installer; then out/SHA256SUMS. With a certificate in the
# environment (scripts/sign.sh names the variables) the programs, installers and uninstallers are signed.
#   release.sh                   the release, then the installer checks under Wine
#   release.sh --no-checks       the release alone
#   release.sh --verify          builds the commit twice, in two clones, and compares every file written
#   release.sh --verify-program  the same for the x86_64 program alone (the test command's quick form)
#   release.sh --program         the stripped x86_64 program alone, into out/ (each build of --verify-program)
set -euo pipefail
# The same files whatever the caller's umask, locale and time zone (zip stores local times).
umask 022
export LC_ALL=C TZ=UTC
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

mode=${1:-}
case $mode in
  "" | --no-checks | --verify | --verify-program | --program) ;;
  *) echo "Usage: $0 [--no-checks | --verify | --verify-program | --program]" >&2; exit 2 ;;
esac

FV_PACKAGES+=(nsis zip)
fv_install_missing

version=$(fv_project_version)
[ -n "$version" ] || { echo "No version found in CMakeLists.txt" >&2; exit 1; }
program_file=$(fv_identity FV_ORIGINAL_FILE_NAME)
out=$FV_ROOT/out

# Every time the release writes (the PE header's, the files' in the zip and the installer) is the commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$FV_ROOT" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH

# A build of its own in a fresh clone of the commit, started with the umask, locale and time zone given,
# without the signing certificate: a signature's time stamp differs by its nature.
build_in_clone() {  # $1 = folder, $2 = commit, $3 = release.sh's mode, $4 = umask, $5 = locale, $6 = time zone
  echo "== Build in $1 (umask $4, locale $5, time zone $6)"
  (
    umask "$4"
    git init -q "$1"
    git -C "$1" fetch -q "$FV_ROOT" "$2"
    git -C "$1" checkout -q --detach FETCH_HEAD
    env -u SOURCE_DATE_EPOCH -u FV_BUILD -u FV_SIGN_CERT -u FV_SIGN_KEY -u FV_SIGN_PASSWORD \
        LANG="$5" LC_ALL="$5" TZ="$6" bash "$1/scripts/release.sh" "$3"
  ) >"$1.log" 2>&1 || { cat "$1.log"; echo "FAIL: the build in $1 failed" >&2; return 1; }
}

# A locale other than C for the second build: one the machine has, or C.UTF-8, which every glibc has.
another_locale() {
  locale -a | grep -vxE 'C|POSIX|C\.utf8' | head -1 | grep . || echo C.UTF-8
}

# The two builds' copies of one file are the same, byte for byte; where they differ, diffoscope says how.
compare_file() {  # $1, $2 = the two copies, $3 = the file's name in the report
  if ! cmp -s "$1" "$2"; then
    echo "FAIL: $3 differs between the two builds; diffoscope says:" >&2
    diffoscope --no-progress "$1" "$2" >&2 || true
    return 1
  fi
  echo "Identical: $3"
}

# Both builds wrote the same files, and the first pair that differs fails the check.
compare_outputs() {  # $1, $2 = the two out folders
  local files file
  files=$(cd "$1" && find . -type f | sort)
  if [ "$files" != "$(cd "$2" && find . -type f | sort)" ]; then
    diff <(echo "$files") <(cd "$2" && find . -type f | sort) >&2 || true
    echo "FAIL: the two builds wrote different files" >&2
    return 1
  fi
  while read -r file; do
    compare_file "$1/$file" "$2/$file" "${file#./}"
  done <<<"$files"
}

# Builds the commit (not the working tree's changes) twice, in two clones in different folders, the second
# later and with another umask, locale and time zone, and compares what they wrote.
verify() {  # $1 = the mode of each build: --no-checks or --program
  fv_install_missing diffoscope
  local work commit
  work=$(mktemp -d)
  fv_on_exit "rm -rf '$work'"
  commit=$(git -C "$FV_ROOT" rev-parse HEAD)
  echo "Reproducibility of $commit, unsigned"
  build_in_clone "$work/one" "$commit" "$1" 022 C UTC
  build_in_clone "$work/two" "$commit" "$1" 077 "$(another_locale)" Pacific/Chatham
  compare_outputs "$work/one/out" "$work/two/out"
  # The programs too, as they were before packing.
  if [ "$1" = --no-checks ]; then
    local program
    for program in "$work"/one/build/release-*/package/*/"$program_file"; do
      compare_file "$program" "$work/two/${program#"$work"/one/}" "${program#"$work"/one/build/}"
    done
  fi
}

signing=""
if [ -n "${FV_SIGN_CERT:-}${FV_SIGN_KEY:-}" ]; then
  if [ ! -f "${FV_SIGN_CERT:-}" ] || [ ! -f "${FV_SIGN_KEY:-}" ]; then
    echo "FV_SIGN_CERT and FV_SIGN_KEY must both name files" >&2; exit 1
  fi
  signing=$FV_ROOT/scripts/sign.sh
fi

sign() {  # $1 = the program to sign in place, when a certificate is given
  if [ -n "$signing" ]; then bash "$signing" "$1"; fi
}

# The folder as the user gets it: the stripped program and what lies beside it.
write_program() {  # $1 = target triplet, $2 = build folder, $3 = the program to write
  fv_configure_and_build_in "$2" "$1" --target FontViewer
  "$1-strip" -o "$3" "$2/bin/$program_file"
  sign "$3"
}

# The zip keeps each file's time and mode, the installer its time: the commit's time, and modes that do not
# depend on the umask of the checkout.
settle_package() {  # $1 = the package's folder
  chmod -R u=rwX,go=rX "$1"
  find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# Sorted names, no extra fields (-X) and no folder entries (-D).
write_zip() {  # $1 = folder holding the package, $2 = the package's folder name, $3 = the zip
  rm -f "$3"
  (cd "$1" && find "$2" -type f | sort | zip -qX -D "$3" -@)
}

case $mode in
  --verify) verify --no-checks; exit ;;
  --verify-program) verify --program; exit ;;
  --program)
    mkdir -p "$out"
    write_program x86_64-w64-mingw32 "$FV_BUILD/release-x86_64-w64-mingw32" "$out/$program_file"
    exit ;;
esac

if [ -n "$signing" ]; then
  echo "Signing with the certificate in $FV_SIGN_CERT${FV_SIGN_TIMESTAMP_URL:+, time stamps from $FV_SIGN_TIMESTAMP_URL}"
  fv_install_missing osslsigncode
else
  echo "Unsigned: FV_SIGN_CERT and FV_SIGN_KEY name no certificate and key"
fi
mkdir -p "$out"
released=()

for triplet in i686-w64-mingw32 x86_64-w64-mingw32; do
  arch=${triplet%%-*}
  name=FontViewer-$version-$arch
  build=$FV_BUILD/release-$triplet
  echo "== $name"
  package=$build/package/$name
  rm -rf "$build/package"
  mkdir -p "$package"
  cp -R "$FV_ROOT/data/." "$package/"
  write_program "$triplet" "$build" "$package/$program_file"
  settle_package "$package"

  write_zip "$build/package" "$name" "$out/$name.zip"
  fv_make_installer "$build" "$package" "$arch" "$out/$name-setup.exe" ${signing:+-DFV_SIGN="$signing"}
  released+=("$name.zip" "$name-setup.exe")
done

# In the format `sha256sum -c` reads, run in out/.
(cd "$out" && sha256sum "${released[@]}" >SHA256SUMS)
[ "$mode" = --no-checks ] && exit 0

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
