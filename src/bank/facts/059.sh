#!/usr/bin/env bash
# packages: coreutils
# chmod o-r takes read away from others only; a-r from all three; u-r from the owner; -r (no
# letter) from all three where the umask (022) does not shield the bit.
source "$FACTS"
key mode o-r a-r u-r -r
touch notes.txt && chmod 644 notes.txt
expect_eq "$(stat -c %A notes.txt)" -rw-r--r--
(umask 022 && chmod "$mode" notes.txt)
expect_eq "$(stat -c %A notes.txt)" -rw-r-----
for m in a-r -r; do chmod 644 notes.txt; (umask 022 && chmod "$m" notes.txt); expect_eq "$(stat -c %A notes.txt)" --w-------; done
chmod 644 notes.txt; chmod "$mode" notes.txt
echo "-rw-r--r--, chmod $mode notes.txt: $(stat -c %A notes.txt)"
