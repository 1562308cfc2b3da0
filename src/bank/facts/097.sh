#!/usr/bin/env bash
# packages: sudo
# needs: root
# Debian's default /etc/sudoers lets the sudo group run any command as any user. Only root may
# read /etc/sudoers.
source "$FACTS"
key group sudo wheel admin root
sudoers=$(cat /etc/sudoers)
expect_match "$sudoers" "^%$group[[:space:]]+ALL=\(ALL:ALL\)[[:space:]]+ALL$"
expect_no_match "$sudoers" '^%(wheel|admin|root)'
echo "$(grep "^%$group" /etc/sudoers)"
