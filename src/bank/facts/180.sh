#!/usr/bin/env bash
# packages: systemd man-db
# systemctl restart stops and starts a unit; daemon-reload only rereads unit files.
set -euo pipefail
text=$(MANWIDTH=250 man -P cat systemctl 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'restart PATTERN... Stop and then start one or more units' <<<"$text"
grep -qF 'daemon-reload Reload the systemd manager configuration' <<<"$text"
echo "man systemctl: restart PATTERN... Stop and then start one or more units"
