#!/usr/bin/env bash
# packages: man-db
# man ./tool.1 (a name with a slash) and man -l tool.1 format a page file that is not
# installed; man tool.1 looks for an installed page, cat prints the markup.
source "$FACTS"
key first 'man ./tool.1' 'man tool.1' 'cat tool.1'
key second 'man -l tool.1' 'man tool.1' 'cat tool.1'
printf '.TH TOOL 1\n.SH NAME\ntool \\- tidy up the logs\n' > tool.1
for c in "$first" "$second"; do
    out=$(MANPAGER=cat $c 2>&1 || true)
    expect_match "$out" '^NAME$'
    expect_match "$out" '^ +tool - tidy up the logs$'
done
expect_status 16 man tool.1
expect_contains "$output" 'No manual entry for tool.1'
expect_match "$(cat tool.1)" '^\.SH NAME$'
echo "$first and $second show: $(MANPAGER=cat $first | grep -m 1 tidy | tr -s ' ')"
