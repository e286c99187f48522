#!/usr/bin/env bash
# The sources' own checks, cheap enough to come first in the test command: every C++ file of src, tests
# and bench is as clang-format leaves it (.clang-format at the root; `clang-format-14 -i FILE` formats
# one), shellcheck finds nothing in the scripts, every path, code name, link and heading the documents cite
# exists, and docs/commands.md is what scripts/make-commands-doc.py writes from the command table.
# Installs what is missing; fails when any check does.
set -euo pipefail
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

fv_install_missing "${FV_CHECK_PACKAGES[@]}"

# The fuzzing corpus is data, whatever its files are called.
cpp_sources() {
  find "$FV_ROOT/src" "$FV_ROOT/tests" "$FV_ROOT/bench" -path "$FV_ROOT/tests/fuzz/corpus" -prune \
       -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
}

status=0
if cpp_sources | xargs -0 clang-format-14 --dry-run -Werror; then
  echo "C++ sources: formatted as .clang-format says"
else
  echo "C++ sources: the files above are not formatted as .clang-format says" >&2
  status=1
fi
if shellcheck -x --source-path=SCRIPTDIR "$FV_ROOT"/scripts/*.sh "$FV_ROOT/.ci/run"; then
  echo "Shell scripts: shellcheck finds nothing"
else
  status=1
fi
if /usr/bin/python3 "$FV_ROOT/scripts/check-docs.py"; then
  echo "Documents: every path, name, link and heading they cite exists"
else
  echo "Documents: the citations above name nothing that exists" >&2
  status=1
fi
if /usr/bin/python3 "$FV_ROOT/scripts/make-commands-doc.py" --check; then
  echo "Commands document: docs/commands.md is as the command table writes it"
else
  status=1
fi
exit $status
