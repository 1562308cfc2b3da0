#!/usr/bin/env bash
# packages: man-db
# man ./tool.1 and man -l tool.1 show a page file that is not installed; man tool.1 finds no entry.
set -uo pipefail
printf '.TH TOOL 1\n.SH NAME\ntool \\- tidy up the logs\n' > tool.1
a=$(MANPAGER=cat man ./tool.1 2>&1) || exit 1
b=$(MANPAGER=cat man -l tool.1 2>&1) || exit 1
grep -q 'tool - tidy up the logs' <<<"$a" || exit 1
grep -q 'tool - tidy up the logs' <<<"$b" || exit 1
c=$(MANPAGER=cat man tool.1 2>&1) && exit 1
grep -q 'No manual entry for tool.1' <<<"$c" || exit 1
grep -q '^\.TH' tool.1 || exit 1
echo "man ./tool.1 and man -l tool.1 show: $(grep -m1 'tidy' <<<"$a" | tr -s ' '); man tool.1: $c"
