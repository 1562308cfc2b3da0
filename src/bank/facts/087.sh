#!/usr/bin/env bash
# packages: systemd man-db
# systemctl is-enabled and is-active print one word and set the exit status to match; status
# and show print many lines (show as Name=value pairs).
set -euo pipefail
# is-enabled works on unit files alone, so a unit in a private root folder shows it.
mkdir -p root/etc/systemd/system
printf '[Service]\nExecStart=/bin/true\n[Install]\nWantedBy=multi-user.target\n' \
    > root/etc/systemd/system/demo.service
before=$(systemctl --root="$PWD/root" is-enabled demo.service) && exit 1
systemctl --root="$PWD/root" enable demo.service >/dev/null 2>&1
after=$(systemctl --root="$PWD/root" is-enabled demo.service)
[ "$before" = disabled ] && [ "$after" = enabled ]
echo "is-enabled before enable: $before (exit non-zero), after: $after (exit 0)"
# is-active needs a running systemd, so its manual is the witness here.
flat=$(man -P cat systemctl | tr -s ' \n' '  ')
grep -q 'is-active PATTERN... Check whether any of the specified units are active (i.e. running). Returns an exit code 0 if at least one is active, or non-zero otherwise. Unless --quiet is specified, this will also print the current unit state to standard output.' <<<"$flat"
grep -q 'show \[PATTERN...|JOB...\] Show properties of one or more units' <<<"$flat"
grep -q 'Use status if you are looking for formatted human-readable output.' <<<"$flat"
grep -q -- '--value When printing properties with show, only print the value, and skip the property name and "="' <<<"$flat"
[ "$(systemctl --root="$PWD/root" --quiet is-enabled demo.service)" = "" ]
echo "man systemctl: is-active prints the unit state and exits 0 only if it is active"
