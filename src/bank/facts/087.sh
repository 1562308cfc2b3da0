#!/usr/bin/env bash
# packages: systemd man-db
# systemctl is-enabled and is-active print one word and set the exit status to match; status
# and show print many lines (show as Name=value pairs).
source "$FACTS"
key enabled_verb is-enabled status show
key active_verb is-active status show
# is-enabled works on unit files alone, so a unit in a private root folder shows it.
mkdir -p root/etc/systemd/system
printf '[Service]\nExecStart=/bin/true\n[Install]\nWantedBy=multi-user.target\n' \
    > root/etc/systemd/system/demo.service
expect_status '!0' systemctl --root="$PWD/root" "$enabled_verb" demo.service
expect_eq "$output" disabled
systemctl --root="$PWD/root" enable demo.service >/dev/null 2>&1
expect_status 0 systemctl --root="$PWD/root" "$enabled_verb" demo.service
expect_eq "$output" enabled
expect_status 0 systemctl --root="$PWD/root" --quiet "$enabled_verb" demo.service
expect_eq "$output" ""
echo "$enabled_verb: disabled (exit non-zero) before enable, enabled (exit 0) after"
# is-active needs a running systemd, so its manual is the witness here.
flat=$(man -P cat systemctl 2>/dev/null)
expect_contains "$flat" "$active_verb PATTERN... Check whether any of the specified units are active (i.e. running). Returns an exit code 0 if at least one is active, or non-zero otherwise. Unless --quiet is specified, this will also print the current unit state to standard output."
expect_contains "$flat" 'show [PATTERN...|JOB...] Show properties of one or more units'
expect_contains "$flat" 'Use status if you are looking for formatted human-readable output.'
echo "man systemctl: $active_verb prints the unit state and exits 0 only if it is active"
