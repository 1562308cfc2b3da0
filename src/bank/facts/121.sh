#!/usr/bin/env bash
# packages: man-db manpages passwd
# man -a passwd shows every page named passwd: passwd(1) and passwd(5).
source "$FACTS"
key opt -a -w 5 1
pages=$(man "$opt" -w passwd 2>&1 || true)
expect_match "$pages" '/man1/passwd\.1'
expect_match "$pages" '/man5/passwd\.5'
expect_eq "$(man -w passwd | wc -l)" 1
echo "man $opt -w passwd: $(tr '\n' ' ' <<<"$pages")"
