#!/usr/bin/env bash
# packages: bash
# cd, cd ~, cd <home path> and cd ~<own user name> all lead to your home directory.
source "$FACTS"
# Every choice is right; the mutation is a plausible wrong one. The user is one whose home
# exists and may be entered (sync, home /bin), since the check runs as an unprivileged user.
user=sync
home=$(getent passwd "$user" | cut -d: -f6)
expect_eq "$home" /bin
key fourth "cd ~$user" 'cd ..' 'cd -'
for c in 'cd' 'cd ~' "cd $home" "$fourth"; do
    expect_eq "$(cd /tmp && HOME="$home" bash -c "$c >/dev/null 2>&1; pwd")" "$home"
done
echo "cd, cd ~, cd $home and cd ~$user all end in $home"
