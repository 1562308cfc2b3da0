#!/usr/bin/env bash
# packages: tar
# tar -tf lists the members without extracting; -cf with no files refuses; -df compares.
set -euo pipefail
mkdir src && echo a > src/a.txt && echo b > src/b.txt
tar -cf backup.tar src && rm -r src
list=$(tar -tf backup.tar | sort | tr '\n' ' ')
[ "$list" = "src/ src/a.txt src/b.txt " ] && [ ! -e src ]
msg=$(tar -cf empty.tar 2>&1) && exit 1
grep -q 'Cowardly refusing to create an empty archive' <<<"$msg"
echo "tar -tf backup.tar: $list(nothing extracted)"
