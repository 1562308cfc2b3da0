#!/usr/bin/env bash
# packages: passwd man-db
# A manual page's SEE ALSO heading names related pages with their sections, such as
# chpasswd(8) and shadow(5) in man passwd; NAME, SYNOPSIS and FILES point to no other page.
source "$FACTS"
key heading 'SEE ALSO' NAME SYNOPSIS FILES
page=$(man -P cat 1 passwd 2>/dev/null)
# The text below one heading of the page, up to the next heading.
section() { awk -v h="$1" '$0 == h {f = 1; next} /^[^ ]/ {f = 0} f' <<<"$page"; }
expect_match "$page" "^$heading\$"
expect_match "$(section "$heading")" 'chpasswd\(8\)'
expect_match "$(section "$heading")" 'shadow\(5\)'
for h in NAME SYNOPSIS FILES; do expect_no_match "$(section "$h")" '[a-z]\([1-8]\)'; done
expect_match "$(section FILES)" '/etc/shadow'
echo "$heading of man passwd:$(section "$heading" | tr -s ' \n' ' ')"
