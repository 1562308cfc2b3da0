#!/usr/bin/env bash
# packages: systemd man-db
# systemctl poweroff and shutdown -h now power the system off at once; suspend sleeps, reboot restarts.
source "$FACTS"
key first 'systemctl poweroff' 'systemctl suspend' 'reboot'
key second 'shutdown -h now' 'systemctl suspend' 'reboot'
powers_off_now() {
    case $1 in
        'systemctl '*) expect_contains "$(man -P cat systemctl 2>/dev/null)" "${1#systemctl } Shut down and power-off the system." ;;
        'shutdown -h now')
            expect_contains "$(man -P cat shutdown 2>/dev/null)" '-h The same as --poweroff'
            expect_contains "$(man -P cat shutdown 2>/dev/null)" '"now" is an alias for "+0", i.e. for triggering an immediate shutdown.' ;;
        *) expect_contains "$(man -P cat "$1" 2>/dev/null)" "$1 Shut down and power-off the system." ;;
    esac
}
powers_off_now "$first"
powers_off_now "$second"
expect_contains "$(man -P cat systemctl 2>/dev/null)" 'suspend Suspend the system.'
echo "$first: shut down and power-off the system; $second: -h is --poweroff, now is +0"
