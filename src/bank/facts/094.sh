#!/usr/bin/env bash
# packages: netbase
# /etc/services: ssh 22, smtp 25, domain (DNS) 53, http 80, pop3 110, https 443.
source "$FACTS"
key first ssh:22 http:25 domain:110
key second https:443 http:25 domain:110
services=$(cat /etc/services)
for entry in "$first" "$second"; do
    expect_match "$services" "^${entry%%:*}[[:space:]]+${entry##*:}/tcp"
done
for entry in smtp:25 domain:53 http:80 pop3:110; do
    expect_match "$services" "^${entry%%:*}[[:space:]]+${entry##*:}/tcp"
done
echo "/etc/services: $(grep -E '^(ssh|https)[[:space:]]' /etc/services | awk '{ print $1, $2 }' | tr '\n' ' ')"
