#!/usr/bin/env bash
# packages: systemd coreutils
# /tmp is the directory for temporary files: every user may create files there (mode 1777),
# and systemd-tmpfiles empties it at every boot (the D line of tmp.conf; Debian leaves
# /var/tmp out). /tmp/, /tmp/. and /./tmp name the same directory; tmp is not an absolute path.
source "$FACTS"
key first /tmp /var/tmp tmp
key second /tmp/ /var/tmp tmp
key third /tmp/. /var/tmp tmp
key fourth /./tmp /var/tmp tmp
for d in "$first" "$second" "$third" "$fourth"; do
    expect_match "$d" '^/'
    expect_eq "$(readlink -f "$d")" /tmp
done
expect_eq "$(stat -c %A /tmp)" drwxrwxrwt
# This check runs as an ordinary user.
f=$(mktemp -p /tmp)
expect_file "$f"
rm "$f"
conf=$(cat /usr/lib/tmpfiles.d/tmp.conf)
expect_match "$conf" '^D /tmp 1777 root root -$'
expect_no_match "$conf" '^[^#].* /var/tmp '
expect_match "$(cat /usr/lib/systemd/system/systemd-tmpfiles-setup.service)" '^ExecStart=systemd-tmpfiles --create --remove --boot'
expect_contains "$(man -P cat tmpfiles.d 2>/dev/null)" 'D Similar to d, but in addition the contents of the directory will be removed when --remove is used.'
echo "$(stat -c '%A %n' /tmp); tmp.conf: $(grep '^D /tmp ' <<<"$conf") (D: emptied at boot)"
