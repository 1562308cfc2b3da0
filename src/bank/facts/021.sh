#!/usr/bin/env bash
# packages: coreutils
# An absolute path names the same file from any directory; relative paths depend on the current one.
set -euo pipefail
mkdir -p home/alice/docs other
echo notes > home/alice/docs/notes.txt
abs=$PWD/home/alice/docs/notes.txt
cd other
cat "$abs" >/dev/null
if cat docs/notes.txt 2>/dev/null; then exit 1; fi
cd ../home/alice
test "$(realpath ./docs/notes.txt)" = "$abs"
test "$(realpath docs/notes.txt)" = "$abs"
test "$(realpath ../alice/docs/notes.txt)" = "$abs"
echo "$abs is found from every directory; docs/notes.txt only from home/alice"
