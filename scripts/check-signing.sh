#!/usr/bin/env bash
# The signing of a release, with a throw-away code-signing certificate made here and deleted at the end:
# scripts/sign.sh signs the x86_64 program that scripts/test.sh built, and makensis an installer of it and
# its uninstaller. osslsigncode accepts all three against the certificate, refuses a copy of the program
# changed by one byte after signing, and the signed program still starts under Wine.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

fv_install_missing osslsigncode openssl nsis

work=$(mktemp -d)
fv_on_exit "fv_stop_server; fv_stop_xvfb; rm -rf '$work'"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Whether osslsigncode accepts the signature of $1 as made with the certificate; its report in $1.verify.
signed_by_certificate() { osslsigncode verify -CAfile "$FV_SIGN_CERT" -in "$1" >"$1.verify" 2>&1; }

# A self-signed certificate for code signing, its key under a password, as a release's would be.
export FV_SIGN_CERT=$work/certificate.pem FV_SIGN_KEY=$work/key.pem FV_SIGN_PASSWORD=throw-away
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Font Viewer signing check" \
        -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=codeSigning \
        -passout env:FV_SIGN_PASSWORD -keyout "$FV_SIGN_KEY" -out "$FV_SIGN_CERT" 2>/dev/null

build=$FV_BUILD/x86_64-w64-mingw32
package=$work/FontViewer
program=$package/$(fv_identity FV_ORIGINAL_FILE_NAME)
mkdir -p "$package"
cp -R "$FV_ROOT/data/." "$package/"
cp "$build/bin/${program##*/}" "$package/"
bash "$FV_ROOT/scripts/sign.sh" "$program"
signed_by_certificate "$program" ||
  { cat "$program.verify"; fail "the signed program does not verify"; }
echo "The signed program verifies against the certificate"

# One byte of the code changed after signing, its bits inverted.
changed=$work/changed.exe
cp "$program" "$changed"
byte=$(od -An -tu1 -j 4096 -N 1 "$changed")
fv_bytes 1 $((byte ^ 0xFF)) | dd of="$changed" bs=1 seek=4096 conv=notrunc status=none
if signed_by_certificate "$changed"; then fail "a program changed by one byte after signing still verifies"; fi
echo "A program changed by one byte after signing fails verification"

# The installer signs its uninstaller through FV_SIGN as makensis writes it. In its place here, a wrapper
# that signs and then checks the signed uninstaller, which is what goes into the installer.
wrapper=$work/sign-and-check.sh
cat >"$wrapper" <<EOF
bash "$FV_ROOT/scripts/sign.sh" "\$@"
osslsigncode verify -CAfile "$FV_SIGN_CERT" -in "\$1" >/dev/null && echo "Verified: \${1##*/}"
EOF
fv_make_installer "$build" "$package" x86_64 "$work/FontViewer-setup.exe" -DFV_SIGN="$wrapper" >"$work/makensis.log" 2>&1 ||
  { cat "$work/makensis.log"; fail "makensis failed to sign the uninstaller or the installer"; }
[ "$(grep -c '^Verified: ' "$work/makensis.log")" -eq 2 ] ||
  { cat "$work/makensis.log"; fail "makensis did not sign both the uninstaller and the installer"; }
signed_by_certificate "$work/FontViewer-setup.exe" ||
  { cat "$work/FontViewer-setup.exe.verify"; fail "the signed installer does not verify"; }
echo "The signed installer and its uninstaller verify against the certificate"

fv_start_xvfb
# shellcheck disable=SC2119  # without "32" it needs no 32-bit half
fv_prepare_prefix
fv_without_crash_debugger
fv_start_server
fv_program_shows_main_window "$program" || fail "the signed program did not show its main window under Wine"
echo "The signed program starts under Wine"
