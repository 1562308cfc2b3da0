#!/usr/bin/env bash
# packages: doc-debian
# Debian's Social Contract promises: remain 100% free, give back upstream, not hide problems; no fee for other distributions.
source "$FACTS"
key free 'Debian will remain 100% free' 'a fee to anyone who builds another distribution'
key open 'bug report database open for public view at all times' 'a fee to anyone who builds another distribution'
key upstream 'bug fixes, improvements and user requests to the "upstream" authors' 'a fee to anyone who builds another distribution'
text=$(zcat /usr/share/doc/debian/social-contract.txt.gz)
for phrase in "$free" "$open" "$upstream" 'We will give back to the free software community' \
    'create distributions containing both the Debian system and other works, without any fee from us'; do
    expect_contains "$text" "$phrase"
done
echo "social-contract.txt.gz: all three promises found, and 'without any fee from us'"
