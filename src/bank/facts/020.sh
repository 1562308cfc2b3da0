#!/usr/bin/env bash
# packages: dnf man-db
# Partly: Debian ships dnf too, and its manual calls it the next major version of YUM, the
# package manager of RPM-based distributions, gives dnf install <spec> for installing from the
# repositories, takes its examples from Fedora's servers and advisories, and is Red Hat's.
# That Fedora and Red Hat Enterprise Linux use it by default no command here shows.
source "$FACTS"
key cmd dnf apt pacman zypper
page=$(man -P cat "$cmd" 2>/dev/null || true)
expect_contains "$page" 'is the next upcoming major version of YUM, a package manager for RPM-based Linux distributions.'
expect_match "$page" "^ +$cmd \\[options\\] install <spec>\\.\\.\\.\$"
expect_contains "$page" 'Makes sure that the given packages and their dependencies are installed on the system.'
expect_contains "$page" "$cmd install --advisory=FEDORA-2018-b7b99fe852"
expect_match "$page" 'https://kojipkgs\.fedoraproject\.org/'
expect_match "$page" 'Red Hat, Licensed under GPLv2\+'
expect_match "$(man -P cat apt 2>/dev/null)" '^ +install, reinstall, remove, purge \(apt-get\(8\)\)'
echo "man $cmd: the next upcoming major version of YUM, for RPM-based distributions; $cmd install <spec>; © Red Hat"
