#!/usr/bin/env bash
# packages: bash
# A plain assignment stays in the shell; export puts the variable into the environment of programs it starts.
set -uo pipefail
printf 'echo "[$GREETING]"\n' > show.sh
test "$(bash -c 'GREETING=hi; bash show.sh')" = "[]" || exit 1
test "$(bash -c 'GREETING=hi; set GREETING; bash show.sh; echo $1')" = $'[]\nGREETING' || exit 1
test "$(bash -c 'GREETING=hi; export GREETING; bash show.sh')" = "[hi]" || exit 1
echo "after export the script prints $(bash -c 'GREETING=hi; export GREETING; bash show.sh')"
