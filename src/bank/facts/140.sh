#!/usr/bin/env bash
# packages: sudo
# needs: root
# Debian's sudoers lets the sudo group run anything after typing their own password: no
# rootpw/targetpw/runaspw default, no NOPASSWD. Only root may read /etc/sudoers.
source "$FACTS"
key asks_for own root first-user none
sudoers=$(cat /etc/sudoers /etc/sudoers.d/* 2>/dev/null | grep -v '^#')
expect_match "$sudoers" '^%sudo[[:space:]]+ALL=\(ALL:ALL\)[[:space:]]+ALL$'
case $asks_for in
    own) expect_no_match "$sudoers" '(rootpw|targetpw|runaspw|NOPASSWD|!authenticate)' ;;
    root) expect_match "$sudoers" '^Defaults.*(rootpw|targetpw)' ;;
    first-user) expect_match "$sudoers" '^Defaults.*runaspw' ;;
    none) expect_match "$sudoers" '^%sudo.*NOPASSWD' ;;
esac
echo "/etc/sudoers: $(grep -E '^%sudo' <<<"$sudoers"), no Defaults that change whose password is asked"
