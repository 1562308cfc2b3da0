#!/usr/bin/env bash
# packages: passwd man-db
# usermod -a appends to the supplementary groups; -G alone sets the list.
set -euo pipefail
man -P cat usermod | tr -s ' \n' ' ' > usermod.txt
grep -q -- '-a, --append Add the user to the supplementary group(s). Use only with the -G option.' usermod.txt
grep -q 'If the user is currently a member of a group which is not listed, the user will be removed from the group' usermod.txt
grep -o -- '-a, --append Add the user to the supplementary group(s). Use only with the -G option.' usermod.txt
