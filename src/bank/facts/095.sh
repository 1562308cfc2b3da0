#!/usr/bin/env bash
# packages: coreutils
# touch creates an empty file or updates the times of an existing one; /bin/touch and
# /usr/bin/touch are the same program.
source "$FACTS"
# Typed answers have no wrong choices; these are the likely wrong ones.
key typed touch mkdir truncate cat
for cmd in "$typed" /usr/bin/touch /bin/touch; do
    rm -f new old
    "$cmd" new
    expect_file new
    expect_eq "$(stat -c %s new)" 0
    echo content > old
    "$cmd" -d '2001-01-01' old
    "$cmd" old
    expect_eq "$(cat old)" content
    expect_eq "$(( $(stat -c %Y old) > $(date -d 2002-01-01 +%s) ))" 1
done
expect_eq "$(readlink -f /bin/touch)" /usr/bin/touch
echo "new: $(stat -c %s new) bytes; old: content kept, modified $(stat -c %y old | cut -d. -f1)"
