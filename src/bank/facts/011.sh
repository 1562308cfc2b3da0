#!/usr/bin/env bash
# packages: bash
# In bash, echo '$HOME' prints the five characters $HOME; double quotes would expand it.
set -euo pipefail
single=$(HOME=/home/alice bash -c "echo '\$HOME'")
double=$(HOME=/home/alice bash -c 'echo "$HOME"')
echo "double quotes: $double"
[ "$single" = '$HOME' ] && [ "$double" = /home/alice ]
echo "single quotes: $single"
