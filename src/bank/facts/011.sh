#!/usr/bin/env bash
# packages: bash
# In bash, echo '$HOME' prints the five characters $HOME; double quotes would expand it, an
# unset variable would give an empty line.
source "$FACTS"
key printed '$HOME' /home/alice '' 'HOME: command not found'
single=$(HOME=/home/alice bash -c "echo '\$HOME'" 2>&1)
expect_eq "$single" "$printed"
double=$(HOME=/home/alice bash -c 'echo "$HOME"')
expect_eq "$double" /home/alice
echo "single quotes: $single; double quotes: $double"
