#!/usr/bin/env bash
# packages: apt man-db
# apt autoremove removes automatically installed packages that nothing needs any more; clean empties the .deb cache.
source "$FACTS"
key cmd autoremove autoclean purge clean
expect_contains "$(man -P cat apt 2>/dev/null)" "$cmd is used to remove packages that were automatically installed to satisfy dependencies for other packages and are now no longer needed"
m=$(man -P cat apt-get 2>/dev/null)
expect_contains "$m" 'clean clears out the local repository of retrieved package files'
expect_match "$m" 'autoclean .* only removes package files that can no longer be downloaded'
echo "man apt: $cmd is used to remove packages that were automatically installed to satisfy dependencies"
