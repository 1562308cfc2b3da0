#!/usr/bin/env bash
# packages: gzip man-db
# zgrep searches a .gz file, passing options such as -i to grep, and leaves it compressed; its manual names -r among the options it lacks.
set -euo pipefail
printf 'boot ok\nERROR disk\nall fine\n' > syslog.2
gzip syslog.2
[ "$(zgrep -i error syslog.2.gz)" = 'ERROR disk' ]
[ -f syslog.2.gz ]; [ ! -e syslog.2 ]
[ "$(readlink -f /bin/zgrep)" = "$(readlink -f /usr/bin/zgrep)" ]
bugs=$(MANWIDTH=250 man -P cat zgrep 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'The following grep options are not supported' <<<"$bugs"
grep -qF -- '--recursive (-r)' <<<"$bugs"
echo "zgrep -i error syslog.2.gz: $(zgrep -i error syslog.2.gz); man zgrep: -r not supported"
