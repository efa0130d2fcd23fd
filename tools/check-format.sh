#!/bin/sh
# Fails, naming the files, when a C++ file under src/, tools/, tests/ or bench/ is not laid out
# as the repository's .clang-format says. Fix with: clang-format -i <file>
cd "$(dirname "$0")/.." || exit 1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is missing" >&2; exit 1; }
bad=""
for file in $(find src tools tests bench -name '*.cpp' -o -name '*.h' | sort); do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || bad="$bad $file"
done
if [ -n "$bad" ]; then
  echo "Not formatted (run clang-format -i on them):" >&2
  for file in $bad; do echo "  $file" >&2; done
  exit 1
fi
