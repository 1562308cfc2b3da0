#!/usr/bin/env bash
# packages: bash man-db
# Interactive bash reads /etc/bash.bashrc and ~/.bashrc, login bash reads ~/.profile, and
# ~/.bash_history is never run.
source "$FACTS"
key first .bashrc .bash_history
key second .profile .bash_history
export HOME=$PWD
echo 'echo from-bashrc' > .bashrc
echo 'echo from-profile' > .profile
echo 'echo from-history' > .bash_history
interactive=$(bash -i -c true 2>/dev/null </dev/null)
login=$(bash -l -c true 2>/dev/null </dev/null)
expect_match "$interactive" "^from-${first#.}\$"
expect_match "$login" "^from-${second#.}\$"
expect_no_match "$interactive$login" from-history
expect_contains "$(man -P cat bash 2>/dev/null)" 'reads and executes commands from /etc/bash.bashrc and ~/.bashrc'
echo "interactive: $interactive; login: $login; bash reads /etc/bash.bashrc before ~/.bashrc"
