#!/usr/bin/env bash
# packages: apt gzip
# apt policy shows the installed and candidate versions and the version table with sources.
set -euo pipefail
out=$(apt policy gzip 2>/dev/null)
grep -q '^  Installed: [0-9]' <<<"$out"
grep -q '^  Candidate: ' <<<"$out"
grep -q 'Version table:' <<<"$out"
grep -q '/var/lib/dpkg/status' <<<"$out"
[ "$(apt-cache policy gzip 2>/dev/null)" = "$out" ]
echo "apt policy gzip: $(grep -E 'Installed|Candidate' <<<"$out" | tr -s ' \n' ' ')"
