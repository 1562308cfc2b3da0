#!/usr/bin/env bash
# packages: bash
# A plain assignment stays in the shell; export puts the variable into the environment of the
# programs the shell starts. readonly and alias export nothing, and set GREETING sets $1.
source "$FACTS"
key cmd export set alias readonly
printf 'echo "[$GREETING]"\n' > show.sh
expect_eq "$(bash -c 'GREETING=hi; bash show.sh')" "[]"
expect_eq "$(bash -c "GREETING=hi; $cmd GREETING 2>/dev/null; bash show.sh")" "[hi]"
expect_eq "$(bash -c 'GREETING=hi; set GREETING; echo $1')" GREETING
expect_eq "$(bash -c 'export GREETING=hi; bash show.sh')" "[hi]"
echo "after $cmd GREETING the script prints $(bash -c "GREETING=hi; $cmd GREETING; bash show.sh")"
