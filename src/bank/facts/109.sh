#!/usr/bin/env bash
# packages: coreutils man-db
# Nice values run from -20 (most favourable) to 19; out-of-range requests are clamped; nice alone adds 10.
source "$FACTS"
key best -20 19 0 20
expect_contains "$(man -P cat nice 2>/dev/null)" "Niceness values range from $best (most favorable to the process) to 19 (least favorable to the process)"
expect_eq "$(nice -n 25 nice)" 19
# From a niceness above 9 (a check run under nice), the 10 added is clamped at 19 too.
base=$(nice)
expect_eq "$(nice nice)" $(( base + 10 > 19 ? 19 : base + 10 ))
echo "nice -n 25 gives $(nice -n 25 nice); niceness ranges from $best (most favorable) to 19"
