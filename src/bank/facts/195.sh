#!/usr/bin/env bash
# packages: manpages man-db
# man hier: /media holds mount points for removable media, /home users' home directories,
# /boot the boot loader's files, /srv data this system serves.
set -euo pipefail
flat=$(man -P cat 7 hier | tr -s ' \n' '  ')
grep -q '/boot Contains static files for the boot loader' <<<"$flat"
grep -q '/home On machines with home directories for users' <<<"$flat"
grep -q '/media This directory contains mount points for removable media' <<<"$flat"
grep -q '/srv This directory contains site-specific data that is served by this system' <<<"$flat"
grep -o '/media This directory contains mount points for removable media[^.]*' <<<"$flat"
