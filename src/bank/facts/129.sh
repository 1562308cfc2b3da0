#!/usr/bin/env bash
# packages: cron man-db
# The five time fields of a crontab line are minute, hour, day of month, month and day of week.
source "$FACTS"
# The fields as each choice would read 30 2 * * *.
key fields 'minute,hour,day of month,month,day of week' 'hour,minute,day of month,month,day of week' 'minute,day of month,hour,month,day of week' 'minute,month,hour,day of month,day of week'
got=$(man -P cat 5 crontab 2>/dev/null | grep -E '^ +(minute|hour|day of month|month|day of week) +[0-9]' | sed -E 's/ +[0-9].*//; s/^ +//' | paste -sd,)
expect_eq "$got" "$fields"
echo "crontab time fields in order: $got"
