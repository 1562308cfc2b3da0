#!/usr/bin/env bash
# packages: bash man-db
# Interactive bash reads /etc/bash.bashrc and ~/.bashrc, login bash reads ~/.profile, and
# ~/.bash_history is never run.
set -euo pipefail
export HOME=$PWD
echo 'echo from-bashrc' > .bashrc
echo 'echo from-profile' > .profile
echo 'echo from-history' > .bash_history
interactive=$(bash -i -c true 2>/dev/null </dev/null)
login=$(bash -l -c true 2>/dev/null </dev/null)
echo "interactive: $interactive; login: $login"
grep -q from-bashrc <<<"$interactive" && grep -q from-profile <<<"$login"
! grep -q from-history <<<"$interactive$login"
grep -a -q /etc/bash.bashrc "$(command -v bash)"
man -P cat bash | grep 'reads  *and  *executes  *commands  *from  */etc/bash.bashrc  *and  *~/.bashrc' >/dev/null
echo "bash is built to read /etc/bash.bashrc before ~/.bashrc; .bash_history was not run"
