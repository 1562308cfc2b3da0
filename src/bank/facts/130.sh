#!/usr/bin/env bash
# packages: man-db manpages
# man hier describes the filesystem hierarchy; man fs opens filesystems(5).
source "$FACTS"
key page hier fs mount fstab
text=$(man -P cat "$page" 2>/dev/null)
expect_contains "$text" 'hier - description of the filesystem hierarchy'
for d in /bin /etc /usr /var; do expect_match "$text" "^ +$d( |\$)"; done
expect_eq "$(man -w fs)" /usr/share/man/man5/filesystems.5.gz
echo "man $page: $(grep 'hier - ' <<<"$text" | sed 's/^ *//')"
