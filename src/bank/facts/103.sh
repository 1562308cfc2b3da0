#!/usr/bin/env bash
# packages: bash
# umask -S prints the mask in symbolic form; umask -p prints it as a command; chmod has no -S.
source "$FACTS"
key cmd 'umask -S' 'umask -p' 'chmod -S' 'stat -c %a .'
expect_eq "$(bash -c "umask 022; $cmd" 2>&1)" u=rwx,g=rx,o=rx
expect_eq "$(bash -c 'umask 022; umask -p')" "umask 0022"
echo "umask 022; $cmd: $(bash -c "umask 022; $cmd")"
