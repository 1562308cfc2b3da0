#!/usr/bin/env bash
# packages: coreutils libc-bin util-linux
# id USER and groups USER list all the user's groups; getent passwd shows only the primary
# group's number, and last lists logins.
source "$FACTS"
key first id 'getent passwd' last
key second groups 'getent passwd' last
# A user alice in the group sudo, seen through account files of this check's own, mounted
# over /etc/passwd and /etc/group in a private namespace.
awk -F: '$1 != "alice" && $3 != 1000' /etc/passwd > passwd
echo 'alice:x:1000:1000:Alice:/home/alice:/bin/bash' >> passwd
awk -F: '$1 != "alice" && $1 != "sudo" && $3 != 1000 && $3 != 27' /etc/group > group
printf 'alice:x:1000:\nsudo:x:27:alice\n' >> group
as_alice_exists() {
    unshare -rm sh -c 'mount --bind "$1/passwd" /etc/passwd && mount --bind "$1/group" /etc/group && $2 alice' sh "$PWD" "$1" 2>&1 || true
}
expect_match "$(as_alice_exists "$first")" '[ ,(]sudo([ ),]|$)'
expect_match "$(as_alice_exists "$second")" '[ ,(]sudo([ ),]|$)'
expect_eq "$(as_alice_exists 'getent passwd' | cut -d: -f4)" 1000
echo "$first alice: $(as_alice_exists "$first"); $second alice: $(as_alice_exists "$second")"
