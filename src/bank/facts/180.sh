#!/usr/bin/env bash
# packages: systemd man-db
# systemctl restart stops a unit and starts it again; enable only sets it to start at boot,
# status only reports, and daemon-reload only rereads unit files.
source "$FACTS"
key cmd restart enable status daemon-reload
text=$(man -P cat systemctl 2>/dev/null)
expect_contains "$text" "$cmd PATTERN... Stop and then start one or more units specified on the command line. If the units are not running yet, they will be started."
expect_contains "$text" 'daemon-reload Reload the systemd manager configuration. This will rerun all generators'
expect_contains "$text" 'enable UNIT..., enable PATH... Enable one or more units or unit instances.'
echo "man systemctl: $cmd PATTERN... Stop and then start one or more units"
