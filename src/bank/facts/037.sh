#!/usr/bin/env bash
# packages: less man-db
# less shows a file a screen at a time, scrolls forward and backward, and searches.
source "$FACTS"
key pager less cat head wc
m=$(man -P cat "$pager" 2>/dev/null)
expect_match "$m" '^ *SPACE or \^V or f or \^F'
expect_match "$m" '^ *b or \^B or ESC-v'
expect_match "$m" '^ */pattern'
echo "man $pager: SPACE pages forward, b back, /pattern searches"
