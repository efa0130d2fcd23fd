#!/bin/sh
# Fails, naming the files, when a C++ file under src/, tools/, tests/ or bench/ is not laid out
# as the repository's .clang-format says. One clang-format run reads them all.
# Fix with: clang-format -i <file>
cd "$(dirname "$0")/.." || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is missing" >&2; exit 1; }
# shellcheck disable=SC2046 # the file names have no blanks
said=$(clang-format --dry-run --Werror $(find src tools tests bench -name '*.cpp' -o -name '*.h' | sort) 2>&1) &&
  exit 0
bad=$(echo "$said" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ -z "$bad" ]; then
  echo "clang-format failed: $said" >&2
  exit 1
fi
echo "Not formatted (run clang-format -i on them):" >&2
for file in $bad; do echo "  $file" >&2; done
exit 1
