#!/usr/bin/env bash
# packages: sudo
# Debian's default /etc/sudoers lets the sudo group run any command as any user.
set -euo pipefail
line=$(grep -E '^%sudo[[:space:]]+ALL=\(ALL:ALL\)[[:space:]]+ALL' /etc/sudoers)
if grep -qE '^%(wheel|admin)' /etc/sudoers; then exit 1; fi
echo "$line"
