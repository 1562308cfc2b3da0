#!/usr/bin/env bash
# packages: coreutils tar
# GNU commands such as ls, cp and tar print a usage summary with --help; -h means other things
# (human-readable sizes for ls), and ls rejects -? and --info.
source "$FACTS"
key opt --help -h '-?' --info
mkdir empty && cd empty
for c in ls cp tar; do
    expect_status 0 "$c" "$opt"
    expect_match "$output" "^Usage: $c "
done
expect_status 2 ls '-?'
expect_contains "$output" "ls: invalid option -- '?'"
expect_status 2 ls --info
expect_contains "$output" "ls: unrecognized option '--info' Try 'ls --help' for more information."
echo "ls $opt: $(ls "$opt" | head -n 1)"
