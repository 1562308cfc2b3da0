#!/usr/bin/env bash
# packages: bash
# my_var is a valid variable name; 2ndfile and my-var are not, and bash runs them as commands.
source "$FACTS"
key name my_var 2ndfile my-var 'my var'
expect_eq "$(bash -c "$name=1; declare -p '$name'" 2>&1)" "declare -- $name=\"1\""
for bad in 2ndfile my-var; do
    expect_status 127 bash -c "$bad=1"
    expect_contains "$output" 'command not found'
done
expect_status 127 bash -c 'my var=1'
expect_contains "$output" 'my: command not found'
echo "$name=1 assigns; 2ndfile=1, my-var=1 and my var=1 end with status 127"
