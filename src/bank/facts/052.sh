#!/usr/bin/env bash
# packages: bash
# cd, cd ~, cd <home path> and cd ~<own user name> all lead to your home directory.
set -euo pipefail
home=$(getent passwd "$(id -un)" | cut -d: -f6)
user=$(id -un)
for c in 'cd' 'cd ~' "cd $home" "cd ~$user"; do
    got=$(cd /tmp && HOME="$home" bash -c "$c && pwd -P")
    [ "$got" = "$(cd "$home" && pwd -P)" ] || { echo "$c went to $got"; exit 1; }
done
echo "cd, cd ~, cd $home and cd ~$user all end in $home"
