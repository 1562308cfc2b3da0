#!/usr/bin/env bash
# packages: coreutils
# Linux file systems keep report.txt and Report.txt apart; command names are case-sensitive too.
set -euo pipefail
echo a > report.txt
echo b > Report.txt
[ "$(ls | wc -l)" -eq 2 ]; [ "$(cat report.txt)" = a ]; [ "$(cat Report.txt)" = b ]
status=0; bash -c 'LS' >/dev/null 2>&1 || status=$?
[ "$status" -eq 127 ]
echo "on $(stat -f -c %T .): $(ls | tr '\n' ' ')side by side; LS exits $status"
