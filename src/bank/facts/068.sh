#!/usr/bin/env bash
# packages: procps man-db
# free's used column is total minus available, and available estimates memory for new programs.
source "$FACTS"
key column available free buff/cache total
expect_eq "$(free | sed -n 1p | tr -s ' ' | sed 's/^ //')" 'total used free shared buff/cache available'
text=$(man -P cat free 2>/dev/null)
expect_contains "$text" 'Used or unavailable memory (calculated as total - available)'
expect_contains "$text" "$column Estimation of how much memory is available for starting new applications, without swapping."
read -r _ total used _ _ _ avail < <(free -b | grep '^Mem:')
expect_eq "$(( ${total} - ${avail} - ${used} < 1048576 && ${total} - ${avail} - ${used} > -1048576 ))" 1
echo "man free: $column: estimation of how much memory is available for starting new applications, without swapping"
