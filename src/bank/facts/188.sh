#!/usr/bin/env bash
# packages: tar gzip
# tar strips the leading / from member names, so extracting recreates the path below the current directory.
set -euo pipefail
mkdir -p src/etc && echo x > src/etc/passwd
abs="$PWD/src/etc"
msg=$(tar -czf etc.tar.gz "$abs" 2>&1)
grep -qF "Removing leading \`/' from member names" <<<"$msg"
if tar -tzf etc.tar.gz | grep '^/' >/dev/null; then echo "unexpected: tar ..."; exit 1; fi
mkdir out && tar -xzf etc.tar.gz -C out
[ -f "out$abs/passwd" ]
echo "$msg; extracted as out$abs/passwd"
