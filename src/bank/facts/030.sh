#!/usr/bin/env bash
# packages: apt man-db
# apt update only downloads package information; upgrade installs newer versions; list --upgradable only lists.
set -euo pipefail
man -P cat apt | tr -s ' \n' ' ' > apt.txt
grep -q 'update (apt-get(8)) update is used to download package information from all configured sources.' apt.txt
grep -q 'upgrade (apt-get(8)) upgrade is used to install available upgrades of all packages currently installed on the system' apt.txt
grep -q 'full-upgrade (apt-get(8)) full-upgrade performs the function of upgrade but will remove currently installed packages if this is needed' apt.txt
apt list --upgradable > list.txt 2>/dev/null
grep -o 'update is used to download package information from all configured sources.' apt.txt
