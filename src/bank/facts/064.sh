#!/usr/bin/env bash
# packages: findutils coreutils
# find DIR -name '*.conf' searches subdirectories too; ls DIR/*.conf does not; -type rejects a pattern.
source "$FACTS"
key cmd "find etc -name '*.conf'" "grep -r '.conf' etc" 'ls etc/*.conf' "find etc -type '*.conf'"
mkdir -p etc/sub && touch etc/a.conf etc/sub/b.conf etc/c.txt etc/sub/confirm.txt
echo 'include x.conf' > etc/c.txt
expect_eq "$(bash -c "$cmd" 2>&1 | sort | tr '\n' ' ')" 'etc/a.conf etc/sub/b.conf '
echo "$cmd: $(bash -c "$cmd" | sort | tr '\n' ' ')"
