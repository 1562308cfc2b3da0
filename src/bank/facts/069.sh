#!/usr/bin/env bash
# packages: coreutils
# uniq removes a duplicate line only when it follows an identical line, so input is sorted first.
set -euo pipefail
printf 'bob\nann\nbob\n' > names.txt
test "$(uniq names.txt | wc -l)" = 3
test "$(sort names.txt | uniq | tr '\n' ' ')" = "ann bob "
test "$(printf 'b\nb\na\n' | uniq | tr '\n' ' ')" = "b a "
echo "uniq keeps $(uniq names.txt | wc -l) lines, sort | uniq gives: $(sort names.txt | uniq | tr '\n' ' ')"
