#!/usr/bin/env bash
# Signs one Windows program in place (Authenticode, SHA-256) with the certificate and key that the
# environment names, so that nothing secret is on a command line or in a log:
#   FV_SIGN_CERT           the certificate (PEM or DER), with its chain if any
#   FV_SIGN_KEY            its private key (PEM or DER)
#   FV_SIGN_PASSWORD       the key's password, if it has one
#   FV_SIGN_TIMESTAMP_URL  an RFC 3161 time-stamp server, if one is to vouch for the signing time
# Used by scripts/release.sh for the programs, and by the installer script for the installer and its
# uninstaller.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

file=$1
shown=${2:-${file##*/}}  # the name to report, where the file is a temporary one
args=(sign -h sha256 -n "$(fv_identity FV_PRODUCT_NAME)" -certs "$FV_SIGN_CERT" -key "$FV_SIGN_KEY")
# The signing time the signature claims is the commit's, as every other time in a release.
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then args+=(-time "$SOURCE_DATE_EPOCH"); fi
if [ -n "${FV_SIGN_TIMESTAMP_URL:-}" ]; then args+=(-ts "$FV_SIGN_TIMESTAMP_URL"); fi
# The password reaches osslsigncode in a file only this user can read (mktemp's), deleted at the end.
if [ -n "${FV_SIGN_PASSWORD:-}" ]; then
  password=$(mktemp)
  trap 'rm -f "$password"' EXIT
  printf '%s' "$FV_SIGN_PASSWORD" >"$password"
  args+=(-readpass "$password")
fi

rm -f "$file.signed"
osslsigncode "${args[@]}" -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"
echo "Signed: $shown"
