#!/usr/bin/env bash
# packages: base-files manpages man-db
# /etc/debian_version holds only the version with its point release; /etc/os-release gives only the major
# version; /etc/issue is the message shown before the login prompt; there is no /etc/version.
set -euo pipefail
[ "$(wc -l < /etc/debian_version)" -eq 1 ]
grep -Eqx '12\.[0-9]+' /etc/debian_version
[ "$(dpkg -S /etc/debian_version | cut -d: -f1)" = base-files ]
grep -qx 'VERSION_ID="12"' /etc/os-release
if grep -q '12\.' /etc/os-release; then exit 1; fi
[ ! -e /etc/version ]
man -P cat 5 issue 2>/dev/null | tr -s ' \n' ' ' > issue.txt
grep -q 'issue - prelogin message and identification file' issue.txt
echo "/etc/debian_version: $(cat /etc/debian_version); /etc/os-release: $(grep VERSION_ID /etc/os-release)"
