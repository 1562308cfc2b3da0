#!/usr/bin/env bash
# packages: gzip man-db
# zgrep searches a .gz file, passing options such as -i to grep, and leaves it compressed; its manual names -r among the options it lacks.
source "$FACTS"
# Typed answers have no wrong choices; these are the likely wrong ones.
key typed zgrep grep zcat gunzip
printf 'boot ok\nERROR disk\nall fine\n' > syslog.2
gzip syslog.2
expect_eq "$("$typed" -i error syslog.2.gz 2>&1)" 'ERROR disk'
expect_file syslog.2.gz
expect_no_file syslog.2
expect_eq "$(/bin/zgrep -i error syslog.2.gz)" 'ERROR disk'
expect_eq "$(dpkg -S /bin/zgrep | cut -d: -f1)" gzip
bugs=$(MANWIDTH=250 man -P cat zgrep 2>/dev/null)
expect_contains "$bugs" 'The following grep options are not supported'
expect_contains "$bugs" '--recursive (-r)'
echo "$typed -i error syslog.2.gz: $(zgrep -i error syslog.2.gz); man zgrep: -r not supported"
