#!/usr/bin/env bash
# packages: base-files login libpam-modules login
# /etc/motd is shown after login (pam_motd); /etc/issue before the prompt; /etc/login.defs holds settings.
source "$FACTS"
key after_login /etc/motd /etc/issue /etc/login.defs /etc/profile
# pam_motd, which login runs after the password, shows /etc/motd by default.
expect_match "$(cat /etc/pam.d/login)" '^session.*pam_motd\.so'
expect_contains "$(man -P cat pam_motd 2>/dev/null)" "By default this option is set to $after_login:/run/motd:/usr/lib/motd."
expect_contains "$(cat "$after_login")" 'ABSOLUTELY NO WARRANTY'
expect_match "$(man -P cat issue 2>/dev/null)" 'prelogin message'
expect_match "$(cat /etc/login.defs)" '^PASS_MAX_DAYS'
echo "pam.d/login: $(grep -m1 '^session.*pam_motd.so' /etc/pam.d/login); $after_login: $(grep -o 'ABSOLUTELY NO WARRANTY' /etc/motd)"
