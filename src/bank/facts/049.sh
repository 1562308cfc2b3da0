#!/usr/bin/env bash
# packages: coreutils
# chmod 640 and chmod u=rw,g=r,o= give rw-r-----; 604 and u=rw,g=r (from 777) do not.
source "$FACTS"
key first 640 604 u=rw,g=r
key second u=rw,g=r,o= 604 u=rw,g=r
touch report.txt
mode() { chmod 777 report.txt; chmod "$1" report.txt; stat -c %A report.txt; }
expect_eq "$(mode "$first")" -rw-r-----
expect_eq "$(mode "$second")" -rw-r-----
expect_eq "$(mode 604)" -rw----r--
expect_eq "$(mode u=rw,g=r)" -rw-r--rwx
echo "$first and $second: $(mode 640); 604: $(mode 604); u=rw,g=r from 777: $(mode u=rw,g=r)"
