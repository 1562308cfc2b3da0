#!/usr/bin/env bash
# packages: sudo
# Debian's sudoers lets the sudo group run anything after typing their own password (no rootpw/targetpw).
set -euo pipefail
# /etc/sudoers is readable by root only.
if [ -r /etc/sudoers ]; then sudoers=$(cat /etc/sudoers); else sudoers=$(sudo -n cat /etc/sudoers); fi
grep -Eq '^%sudo[[:space:]]+ALL=\(ALL:ALL\)[[:space:]]+ALL$' <<<"$sudoers"
if grep -Eq '^Defaults.*(rootpw|targetpw|runaspw)' <<<"$sudoers"; then echo "unexpected: grep ..."; exit 1; fi
if grep -Eq '^%sudo.*NOPASSWD' <<<"$sudoers"; then echo "unexpected: grep ..."; exit 1; fi
echo "/etc/sudoers: $(grep -E '^%sudo' <<<"$sudoers")"
