#!/usr/bin/env bash
# packages: cron man-db
# The five time fields of a crontab line are minute, hour, day of month, month and day of week.
set -euo pipefail
fields=$(man -P cat 5 crontab 2>/dev/null | grep -E '^ +(minute|hour|day of month|month|day of week) +[0-9]' | sed -E 's/ +[0-9].*//; s/^ +//' | paste -sd,)
test "$fields" = "minute,hour,day of month,month,day of week"
echo "crontab time fields in order: $fields"
