#!/usr/bin/env bash
# packages: coreutils man-db
# The sticky bit shows as t; on a directory only a file's owner, the directory's owner or root may delete or rename it.
set -euo pipefail
mkdir share && chmod 1777 share
test "$(stat -c %A share)" = drwxrwxrwt
man -P cat chmod 2>/dev/null | tr -s ' \n' ' ' | grep -o 'For directories, it prevents unprivileged users from removing or renaming a file in the directory unless they own the file or the directory'
