#!/bin/sh
# Stops with the exact install line when a package the build needs is missing.
# Usage: tools/check-deps.sh [test|fuzz|deb]   ("test" also asks for the test-only packages,
# "fuzz" for clang and its libFuzzer runtime, "deb" for those that build the Debian package)
missing=""
need() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" || missing="$missing $1"; }
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v make >/dev/null 2>&1 || missing="$missing make"
command -v pkg-config >/dev/null 2>&1 || missing="$missing pkg-config"
pkg-config --exists ncursesw 2>/dev/null || missing="$missing libncurses-dev"
[ -f /usr/include/csv.h ] || missing="$missing libcsv-dev"
[ -f /usr/include/CLI/CLI.hpp ] || missing="$missing libcli11-dev"
if [ "$1" = "test" ]; then
  [ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
  command -v tmux >/dev/null 2>&1 || missing="$missing tmux"
  command -v python3 >/dev/null 2>&1 || missing="$missing python3"
  command -v clang-format >/dev/null 2>&1 || missing="$missing clang-format"
  command -v groff >/dev/null 2>&1 || missing="$missing groff-base"
fi
if [ "$1" = "fuzz" ]; then
  [ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
fi
if [ "$1" = "test" ] || [ "$1" = "fuzz" ]; then
  command -v clang++ >/dev/null 2>&1 || missing="$missing clang"
  # libFuzzer, the fuzzing engine of Debian 12's clang 14.
  ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a >/dev/null 2>&1 ||
    missing="$missing libclang-rt-14-dev"
fi
if [ "$1" = "deb" ]; then
  command -v dpkg-shlibdeps >/dev/null 2>&1 || missing="$missing dpkg-dev"
fi
if [ -n "$missing" ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get install -y$missing" >&2
  exit 1
fi
