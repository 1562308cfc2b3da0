#!/usr/bin/env bash
# packages: sudo
# Debian's sudoers lets the sudo group run anything after typing their own password (no rootpw/targetpw).
set -euo pipefail
grep -Eq '^%sudo[[:space:]]+ALL=\(ALL:ALL\)[[:space:]]+ALL$' /etc/sudoers
if grep -Eq '^Defaults.*(rootpw|targetpw|runaspw)' /etc/sudoers; then echo "unexpected: grep ..."; exit 1; fi
if grep -Eq '^%sudo.*NOPASSWD' /etc/sudoers; then echo "unexpected: grep ..."; exit 1; fi
echo "/etc/sudoers: $(grep -E '^%sudo' /etc/sudoers)"
