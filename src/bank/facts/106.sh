#!/usr/bin/env bash
# packages: man-db gzip bzip2 xz-utils
# apropos searches the names and one-line descriptions of the manual pages for a keyword.
source "$FACTS"
key cmd apropos whatis which whereis
expect_contains "$(man -P cat "$cmd" 2>/dev/null)" "$cmd - search the manual page names and descriptions"
found=$($cmd compress 2>&1 || true)
for name in gzip bzip2 xz; do expect_match "$found" "^$name \(1\) "; done
echo "$cmd compress finds $(grep -E '^(gzip|bzip2|xz) ' <<<"$found" | cut -d' ' -f1 | tr '\n' ' ')"
