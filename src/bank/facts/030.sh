#!/usr/bin/env bash
# packages: apt man-db
# apt update only downloads package information; upgrade installs newer versions; list --upgradable only lists.
source "$FACTS"
key cmd update upgrade full-upgrade 'list --upgradable'
text=$(man -P cat apt 2>/dev/null)
expect_contains "$text" "$cmd (apt-get(8)) $cmd is used to download package information from all configured sources."
expect_contains "$text" 'upgrade (apt-get(8)) upgrade is used to install available upgrades of all packages currently installed on the system'
expect_contains "$text" 'full-upgrade (apt-get(8)) full-upgrade performs the function of upgrade but will remove currently installed packages if this is needed'
echo "man apt: $cmd is used to download package information from all configured sources"
