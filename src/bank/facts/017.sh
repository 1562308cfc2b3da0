#!/usr/bin/env bash
# packages: bash dash zsh ksh
# bash, zsh, dash and ksh are all shells that Debian can run; /bin/sh is dash.
source "$FACTS"
# Every choice is right; the mutation puts a program that is no shell in the list.
key shells 'bash zsh dash ksh' 'bash zsh dash python3'
for sh in $shells; do
    expect_eq "$("$sh" -c 'x=shell; echo "$x"')" shell
    expect_match "$(cat /etc/shells)" "^$(readlink -f "$(command -v "$sh")")\$"
done
expect_eq "$(readlink -f /bin/sh)" /usr/bin/dash
echo "$shells each ran a command and are in /etc/shells; /bin/sh -> $(readlink /bin/sh)"
