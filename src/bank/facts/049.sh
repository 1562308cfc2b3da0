#!/usr/bin/env bash
# packages: coreutils
# chmod 640 and chmod u=rw,g=r,o= give rw-r-----; 604 and u=rw,g=r (from 777) do not.
set -euo pipefail
touch report.txt
mode() { chmod 777 report.txt; chmod "$1" report.txt; stat -c %A report.txt; }
test "$(mode 640)" = -rw-r-----
test "$(mode u=rw,g=r,o=)" = -rw-r-----
test "$(mode 604)" = -rw----r--
test "$(mode u=rw,g=r)" = -rw-r--rwx
echo "640 and u=rw,g=r,o=: $(mode 640); 604: $(mode 604); u=rw,g=r from 777: $(mode u=rw,g=r)"
