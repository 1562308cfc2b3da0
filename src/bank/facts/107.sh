#!/usr/bin/env bash
# packages: info coreutils man-db
# info coreutils opens the coreutils manual; there is no manual page named coreutils, and
# help covers only bash builtins.
source "$FACTS"
key cmd 'info coreutils' 'man coreutils' 'help coreutils' 'whatis coreutils'
top=$(bash -c "$cmd" 2>/dev/null </dev/null || true)
expect_match "$top" '^GNU Coreutils$'
expect_match "$(info '(coreutils) ls invocation' 2>/dev/null)" '^10\.1 .*ls.*: List directory contents'
expect_status '!0' man -w coreutils
echo "$cmd opens the node Top of coreutils.info: GNU Coreutils"
