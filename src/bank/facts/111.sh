#!/usr/bin/env bash
# packages: bash procps
# kill PID, kill -15, kill -TERM and kill -s TERM all send SIGTERM (15).
source "$FACTS"
# Every choice is right; the mutation is a plausible wrong one.
key forms '|-15|-TERM|-s TERM' '|-15|-TERM|-s INT'
IFS='|' read -r -a list <<<"$forms"
for form in "${list[@]}"; do
    rm -f got
    bash -c 'trap "echo TERM > got; exit 0" TERM; trap "echo other > got; exit 0" INT; while :; do sleep 0.1; done' &
    pid=$!
    sleep 0.3
    # shellcheck disable=SC2086
    kill $form $pid
    wait $pid || true
    expect_eq "$(cat got)" TERM
done
expect_eq "$(kill -l TERM)" 15
echo "kill, kill -15, kill -TERM and kill -s TERM each sent SIGTERM, signal $(kill -l TERM)"
