#!/usr/bin/env bash
# packages: procps man-db
# A process that has ended but whose parent has not collected its exit status shows Z and
# <defunct> in ps; S is sleeping, T stopped, < a raised priority.
source "$FACTS"
key state Z S T '<'
# The child ends at once; its parent execs into a sleep that never waits for it.
( sleep 0.1 & exec sleep 60 ) &
parent=$!
line=
for _ in $(seq 150); do
    line=$(ps -o stat=,args= --ppid "$parent" || true)
    grep -q 'defunct' <<<"$line" && break
    sleep 0.2
done
kill "$parent"
expect_match "$line" "^$state.* <defunct>\$"
expect_match "$(man -P cat ps 2>/dev/null)" "^ +$state +defunct \(\"zombie\"\) process, terminated but not reaped by its parent"
echo "child of a parent that does not wait: $line"
