#!/usr/bin/env bash
# packages: apt man-db
# apt purge removes a package and its configuration files; apt remove keeps them (dpkg status rc).
set -euo pipefail
m=$(man -P cat apt-get 2>/dev/null | tr -s ' \n' ' ')
grep -q 'purge is identical to remove except that packages are removed and purged (any configuration files are deleted too)' <<<"$m"
man -P cat dpkg 2>/dev/null | tr -s ' \n' ' ' | grep 'config-files Only the configuration files' >/dev/null
echo "apt-get(8): purge is identical to remove except that packages are removed and purged (any configuration files are deleted too)"
