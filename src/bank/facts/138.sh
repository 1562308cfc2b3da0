#!/usr/bin/env bash
# packages: apt man-db
# apt autoremove removes automatically installed packages that nothing needs any more; clean empties the .deb cache.
set -euo pipefail
man -P cat apt | tr -s ' \n' ' ' > apt.txt
grep -q 'autoremove is used to remove packages that were automatically installed to satisfy dependencies for other packages and are now no longer needed' apt.txt
man -P cat apt-get | tr -s ' \n' ' ' > apt-get.txt
grep -q 'clean clears out the local repository of retrieved package files' apt-get.txt
grep -q 'autoclean .* only removes package files that can no longer be downloaded' apt-get.txt
apt-get -s autoremove > /dev/null
grep -o 'autoremove is used to remove packages that were automatically installed[^.]*' apt.txt
