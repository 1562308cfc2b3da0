#!/usr/bin/env bash
# packages: base-files login
# /etc/motd is shown after login (pam_motd); /etc/issue before the prompt; /etc/login.defs holds settings.
set -euo pipefail
grep -q 'ABSOLUTELY NO WARRANTY' /etc/motd
grep -q '^session.*pam_motd.so' /etc/pam.d/login
[ -f /etc/issue ]
grep -Eq '^PASS_MAX_DAYS' /etc/login.defs
echo "/etc/motd: $(grep -o 'ABSOLUTELY NO WARRANTY' /etc/motd); pam.d/login: $(grep -m1 '^session.*pam_motd.so' /etc/pam.d/login)"
