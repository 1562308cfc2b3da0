#!/usr/bin/env bash
# packages: bash coreutils
# pwd prints the absolute path of the working directory; it is a builtin and /usr/bin/pwd too; ls -d prints a dot.
source "$FACTS"
key cmd pwd cd 'echo ~' 'ls -d'
expect_eq "$(cd /usr/share && bash -c "$cmd")" /usr/share
expect_eq "$(cd /usr/share && /usr/bin/pwd)" /usr/share
expect_eq "$(type -t pwd)" builtin
echo "in /usr/share, $cmd prints $(cd /usr/share && pwd)"
