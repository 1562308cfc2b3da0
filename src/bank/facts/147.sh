#!/usr/bin/env bash
# packages: util-linux procps
# lscpu prints one table about the processors: architecture, model name, number of CPUs, cores
# per socket and threads per core; free shows memory, not processors.
source "$FACTS"
key cmd lscpu lsusb lspci 'free -h'
table=$($cmd 2>&1 || true)
for field in 'Architecture' 'Model name' 'CPU(s)' 'Thread(s) per core' 'Core(s) per socket' 'Socket(s)'; do
    expect_contains "$table" "$field:"
done
echo "$cmd: $(grep -E '^(Architecture|CPU\(s\)|Model name|Thread|Core|Socket)' <<<"$table" | tr -s ' ' | tr '\n' ';')"
