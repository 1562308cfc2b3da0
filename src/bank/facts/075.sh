#!/usr/bin/env bash
# packages: dpkg apt
# dpkg -i installs a .deb file and dpkg -l lists it afterwards; apt-cache has no install
# operation.
source "$FACTS"
PATH=$PATH:/usr/sbin:/sbin  # dpkg looks for ldconfig there
key cmd 'dpkg -i' 'dpkg -l' 'rpm -i' 'apt-cache install'
mkdir -p pkg/DEBIAN pkg/usr/share/tool root/var/lib/dpkg/info root/var/lib/dpkg/updates
echo hi > pkg/usr/share/tool/file
printf 'Package: tool\nVersion: 1.0\nArchitecture: amd64\nMaintainer: Nobody <nobody@example.org>\nDescription: demo\n' \
    > pkg/DEBIAN/control
touch root/var/lib/dpkg/status
dpkg-deb -b pkg tool_1.0_amd64.deb >/dev/null
# dpkg works on the private root folder; the other tools get the same file.
case $cmd in
    dpkg*) dpkg --root="$PWD/root" --log="$PWD/dpkg.log" --force-not-root --force-script-chrootless \
        ${cmd#dpkg } tool_1.0_amd64.deb >/dev/null 2>&1 || true ;;
    *) $cmd tool_1.0_amd64.deb >/dev/null 2>&1 || true ;;
esac
expect_file root/usr/share/tool/file
expect_match "$(dpkg --root="$PWD/root" -l tool | tail -n 1)" '^ii +tool +1\.0 +amd64'
expect_status '!0' apt-cache install ./tool_1.0_amd64.deb
echo "$cmd tool_1.0_amd64.deb: $(dpkg --root="$PWD/root" -l tool | tail -n 1 | tr -s ' ')"
