#!/usr/bin/env bash
# packages: man-db mandoc
# mandb creates or updates man-db's index caches, daily and when pages are installed; makewhatis (from mandoc) builds mandoc's own database instead.
source "$FACTS"
key cmd mandb updatedb makewhatis ldconfig
PATH=$PATH:/usr/sbin:/sbin
expect_contains "$(man -P cat mandb 2>/dev/null)" 'create or update the manual page index caches'
expect_eq "$(dpkg -S /usr/bin/mandb | cut -d: -f1)" man-db
expect_file /etc/cron.daily/man-db
expect_match "$(cat /lib/systemd/system/man-db.timer)" '^OnCalendar=daily$'
expect_match "$(cat /var/lib/dpkg/info/man-db.triggers)" '^interest-noawait /usr/share/man$'
# An index of a private manual folder, built with the command, read back with man-db's whatis.
mkdir -p man/man1
printf '.TH TOOL 1\n.SH NAME\ntool \\- tidy up\n' > man/man1/tool.1
$cmd -q man >/dev/null 2>&1 || true
expect_eq "$(whatis -M man tool 2>&1)" 'tool (1)             - tidy up'
echo "$cmd -q man: whatis -M man tool finds: $(whatis -M man tool)"
