#!/usr/bin/env bash
# packages: bash procps
# kill PID, kill -15, kill -TERM and kill -s TERM all send SIGTERM (15).
set -euo pipefail
for form in '' '-15' '-TERM' '-s TERM'; do
    rm -f got
    bash -c 'trap "echo TERM > got; exit 0" TERM; while :; do sleep 0.1; done' &
    pid=$!
    sleep 0.3
    # shellcheck disable=SC2086
    kill $form $pid
    wait $pid || true
    [ "$(cat got)" = TERM ]
    echo "kill $form $pid: the process caught SIGTERM"
done
[ "$(kill -l TERM)" = 15 ]
echo "all four forms sent SIGTERM, signal $(kill -l TERM)"
