#!/usr/bin/env bash
# packages: base-files manpages man-db
# /etc/debian_version holds only the version with its point release; /etc/os-release gives only the major
# version; /etc/issue is the message shown before the login prompt; there is no /etc/version.
source "$FACTS"
key file /etc/debian_version /etc/issue /etc/os-release /etc/version
expect_eq "$(cat "$file" 2>&1)" "$(grep -Ex '12\.[0-9]+' /etc/debian_version)"
expect_eq "$(dpkg -S /etc/debian_version | cut -d: -f1)" base-files
expect_match "$(cat /etc/os-release)" '^VERSION_ID="12"$'
expect_contains "$(man -P cat 5 issue 2>/dev/null)" 'issue - prelogin message and identification file'
echo "$file: $(cat "$file"); /etc/os-release: $(grep VERSION_ID /etc/os-release)"
