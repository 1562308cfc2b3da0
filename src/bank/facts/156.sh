#!/usr/bin/env bash
# packages: procps
# A process that has ended but whose parent has not collected its exit status shows Z and <defunct> in ps.
set -euo pipefail
( sleep 0.2 & exec sleep 5 ) &
parent=$!
sleep 1
line=$(ps -o stat=,args= --ppid "$parent")
grep -q '^Z.*<defunct>' <<<"$line"
MANWIDTH=250 man -P cat ps 2>/dev/null | tr -s ' \n' ' ' | grep -F 'defunct ("zombie") process, terminated but not reaped by its parent' >/dev/null
kill "$parent" 2>/dev/null || true
wait 2>/dev/null || true
echo "child of a parent that does not wait: $line"
