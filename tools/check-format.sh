#!/bin/sh
# Fails when a C++ file of src, tests, bench, tools or fuzz is not formatted as the root .clang-format
# says (run `clang-format -i FILE` on it). ctest runs it with the other tests. Without clang-format
# it is skipped (exit code 77): install the Debian package clang-format.
cd "${0%/*}/.." || exit 1
if ! command -v clang-format >/dev/null 2>&1; then
    echo "format check skipped: clang-format is not installed (Debian package clang-format)"
    exit 77
fi
find src tests bench tools fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | sort |
    xargs clang-format --dry-run -Werror
