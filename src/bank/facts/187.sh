#!/usr/bin/env bash
# packages: bash coreutils procps
# bash's time runs a command and then prints its real, user and sys times; timeout, watch and
# nice print no times.
source "$FACTS"
key cmd time timeout nice watch
case $cmd in
    timeout) run="timeout 2 sleep 0.2" ;;
    *) run="$cmd sleep 0.2" ;;
esac
out=$(TERM=dumb timeout 3 bash -c "$run" 2>&1 </dev/null || true)
expect_match "$out" '^real[[:space:]]+0m0\.[0-9]+s$'
expect_match "$out" '^user[[:space:]]'
expect_match "$out" '^sys[[:space:]]'
echo "$out" | tr '\n' ' ' | tr -s '\t ' ' '; echo
