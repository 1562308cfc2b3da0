#!/usr/bin/env bash
# packages: man-db mandoc
# mandb creates or updates man-db's index caches, daily and when pages are installed; makewhatis (from mandoc) builds mandoc's own database instead.
set -euo pipefail
man -P cat mandb 2>/dev/null | grep 'create or update the manual page index caches' >/dev/null
dpkg -S /usr/bin/mandb | grep '^man-db:' >/dev/null
test -x /etc/cron.daily/man-db
grep -x 'OnCalendar=daily' /lib/systemd/system/man-db.timer >/dev/null
grep -x 'interest-noawait /usr/share/man' /var/lib/dpkg/info/man-db.triggers >/dev/null
dpkg -S /usr/sbin/makewhatis | grep '^mandoc:' >/dev/null
mkdir -p man/man1
printf '.TH TOOL 1\n.SH NAME\ntool \\- tidy up\n' > man/man1/tool.1
makewhatis man
test -f man/mandoc.db
test ! -e man/index.db
mandb -q man
ls man/index.db* >/dev/null
echo "mandb: $(ls man | grep index.db); makewhatis: mandoc.db; mandb(8): create or update the manual page index caches"
