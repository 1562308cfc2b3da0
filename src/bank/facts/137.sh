#!/usr/bin/env bash
# packages: apt man-db
# apt purge removes a package and its configuration files; apt remove keeps them (dpkg status rc).
source "$FACTS"
key difference 'any configuration files are deleted too' 'packages that depend on' 'home directories' 'installed from a .deb file'
m=$(man -P cat apt-get 2>/dev/null)
expect_contains "$m" "purge is identical to remove except that packages are removed and purged ($difference)."
expect_contains "$(man -P cat dpkg 2>/dev/null)" 'config-files Only the configuration files'
echo "apt-get(8): purge is identical to remove except that packages are removed and purged ($difference)"
