#!/usr/bin/env bash
# packages: coreutils util-linux man-db
# needs: root
# After a login, whoami, id -un, $USER and printenv USER all print the user's name; a plain su to root keeps USER.
source "$FACTS"
# Every choice is right; the mutation is a plausible wrong one (logname needs a terminal).
key cmds 'whoami|id -un|echo $USER|printenv USER' 'whoami|id -un|echo $USER|echo $HOSTNAME'
expect_contains "$(man -P cat su 2>/dev/null)" 'only set the environment variables HOME and SHELL (plus USER and LOGNAME if the target user is not root)'
# A login as the user nobody, made with su -.
IFS='|' read -r -a list <<<"$cmds"
for c in "${list[@]}"; do
    expect_eq "$(cd / && su - nobody -s /bin/bash -c "$c" 2>/dev/null)" nobody
done
expect_eq "$(cd / && env USER=ana su -c 'echo $USER $(whoami)')" "ana root"
echo "after su - nobody: whoami, id -un, \$USER and printenv USER print nobody; a plain su from ana keeps USER=ana"
