#!/usr/bin/env bash
# packages: systemd man-db
# systemctl poweroff and shutdown -h now power the system off at once; suspend sleeps, reboot restarts.
set -euo pipefail
man -P cat systemctl | tr -s ' \n' ' ' > systemctl.txt
man -P cat shutdown | tr -s ' \n' ' ' > shutdown.txt
grep -q ' poweroff Shut down and power-off the system.' systemctl.txt
grep -q ' suspend Suspend the system.' systemctl.txt
grep -q ' reboot Shut down and reboot the system.' systemctl.txt
grep -q -- '-P, --poweroff Power the machine off (the default).' shutdown.txt
grep -q -- ' -h The same as --poweroff' shutdown.txt
grep -q '"now" is an alias for "+0", i.e. for triggering an immediate shutdown. If no time argument is specified, "+1" is implied.' shutdown.txt
echo "shutdown: -h is the same as --poweroff, now is +0; systemctl poweroff: shut down and power-off the system"
