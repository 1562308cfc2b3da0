#!/usr/bin/env bash
# packages: apt gzip
# apt policy shows the installed and candidate versions and the version table with sources.
source "$FACTS"
key cmd 'apt policy' 'apt-cache search' 'apt depends' 'apt list --upgradable'
out=$($cmd gzip 2>/dev/null || true)
expect_match "$out" '^  Installed: [0-9]'
expect_match "$out" '^  Candidate: '
expect_match "$out" 'Version table:'
expect_match "$out" '/var/lib/dpkg/status'
echo "$cmd gzip: $(grep -E 'Installed|Candidate' <<<"$out" | tr -s ' \n' ' ')"
