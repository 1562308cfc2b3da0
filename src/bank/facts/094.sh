#!/usr/bin/env bash
# packages: netbase
# /etc/services: ssh 22, smtp 25, domain (DNS) 53, http 80, pop3 110, https 443.
set -euo pipefail
for entry in ssh:22 smtp:25 domain:53 http:80 pop3:110 https:443; do
    grep -Eq "^${entry%%:*}[[:space:]]+${entry##*:}/tcp" /etc/services
done
grep -Eq '^domain[[:space:]]+53/udp' /etc/services
grep -E '^(ssh|https)[[:space:]]' /etc/services | awk '{ print $1, $2 }' | tr '\n' ' '; echo
