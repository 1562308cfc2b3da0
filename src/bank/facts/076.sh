#!/usr/bin/env bash
# packages: coreutils file
# ls -i and stat show the inode number; ls -l and file do not; hard links share it.
set -euo pipefail
echo data > report.txt && ln report.txt twin.txt
ino=$(stat -c %i report.txt)
[ "$(ls -i report.txt | awk '{print $1}')" = "$ino" ]
stat report.txt | grep "Inode: $ino" >/dev/null
if ls -l report.txt | grep -w "$ino" >/dev/null; then echo "unexpected: ls ..."; exit 1; fi
if file report.txt | grep -w "$ino" >/dev/null; then echo "unexpected: file ..."; exit 1; fi
[ "$(stat -c %i twin.txt)" = "$ino" ]
echo "ls -i: $(ls -i report.txt); stat: Inode: $ino; twin.txt has the same"
