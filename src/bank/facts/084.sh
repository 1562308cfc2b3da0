#!/usr/bin/env bash
# packages: coreutils
# needs: root
# chown USER:GROUP sets both owner and group in one step.
source "$FACTS"
key cmd 'chown daemon:staff' 'chmod daemon:staff' 'chgrp daemon:staff' 'chown staff:daemon'
touch report.txt
$cmd report.txt 2>/dev/null || true
expect_eq "$(stat -c %U:%G report.txt)" daemon:staff
echo "after $cmd: $(stat -c %U:%G report.txt)"
