#!/usr/bin/env bash
# packages: bash
# A script outside PATH runs as ./myscript.sh, bash myscript.sh or $PWD/myscript.sh; a name
# with no slash is looked up only in PATH, so myscript.sh alone is not found.
source "$FACTS"
key first ./myscript.sh myscript.sh
key second 'bash myscript.sh' myscript.sh
key third '$PWD/myscript.sh' myscript.sh
printf '#!/bin/bash\necho ran\n' > myscript.sh
chmod +x myscript.sh
run() { PATH=/usr/bin:/bin bash -c "$1" 2>&1 || true; }
expect_eq "$(run "$first")" ran
expect_eq "$(run "$second")" ran
expect_eq "$(run "$third")" ran
expect_status 127 env PATH=/usr/bin:/bin bash -c myscript.sh
expect_contains "$output" 'myscript.sh: command not found'
# bash reads the script as a file: it needs no execute permission.
chmod -x myscript.sh
expect_eq "$(run 'bash myscript.sh')" ran
echo "$first, $second and $third printed ran; myscript.sh alone: $output"
