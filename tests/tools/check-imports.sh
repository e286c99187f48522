#!/usr/bin/env bash
# Fails when a program imports a DLL that Windows does not ship, so the zip runs on a bare system.
# Arguments: pairs of the objdump for a program's target and the program.
set -euo pipefail

# Exactly what the programs import today; a new entry must be a DLL of Windows itself.
allowed=" advapi32.dll comctl32.dll gdi32.dll kernel32.dll msvcrt.dll user32.dll uxtheme.dll "

status=0
while [ $# -ge 2 ]; do
  objdump=$1 program=$2
  shift 2
  if [ ! -f "$program" ]; then
    echo "FAIL: $program does not exist; build that target first (scripts/test.sh builds i686 before these tests)"
    status=1
    continue
  fi
  dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' | sort -u)
  if [ -z "$dlls" ]; then
    echo "FAIL: $objdump lists no imports for $program"
    status=1
    continue
  fi
  echo "$program imports:" $dlls
  for dll in $dlls; do
    case $allowed in
      *" $dll "*) ;;
      *) echo "FAIL: $program imports $dll, outside the allowed system DLLs (add it only if Windows itself ships it)"; status=1 ;;
    esac
  done
done
[ $# -eq 0 ] || { echo "FAIL: an objdump without its program: $*"; status=1; }
exit $status
