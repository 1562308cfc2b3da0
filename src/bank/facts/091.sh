#!/usr/bin/env bash
# packages: doc-debian debian-policy libssl3 libexpat1
# Partly: that the four licences are free as Debian judges it. Its Free Software Guidelines name
# the GPL and BSD licences as free, and every package of main must meet the guidelines, so a
# licence under which main ships packages (MIT, Apache 2.0, GPL, BSD) is free. That the FSF and
# the OSI agree is no command's output.
source "$FACTS"
# Every choice is right; the mutation puts a licence that forbids commercial use in the list.
key licences 'GPL MIT Apache-2.0 BSD' 'GPL MIT Apache-2.0 CC-BY-NC-4.0'
contract=$(zcat /usr/share/doc/debian/social-contract.txt.gz)
expect_contains "$contract" 'The "GPL", "BSD", and "Artistic" licenses are examples of licenses that we consider "free".'
expect_contains "$contract" 'The license must not restrict anyone from making use of the program in a specific field of endeavor. For example, it may not restrict the program from being used in a business'
expect_contains "$(zcat /usr/share/doc/debian-policy/policy.txt.gz)" 'Every package in *main* must comply with the DFSG (Debian Free Software Guidelines).'
# An installed package of main (its section names no other archive area) whose copyright
# file gives the licence.
in_main() {
    local f pkg
    for f in $(grep -lE "^License: $1([-+ ]|\$)" /usr/share/doc/*/copyright 2>/dev/null); do
        pkg=$(basename "$(dirname "$f")")
        if dpkg-query -W -f='${Section}\n' "$pkg" 2>/dev/null | grep -qvE '^(non-free|non-free-firmware|contrib)/'; then
            echo "$pkg"
            return
        fi
    done
}
found=""
for l in $licences; do
    pkg=$(in_main "$l")
    expect_match "$pkg" '^[a-z0-9]'
    found+="$l: $pkg; "
done
echo "packages of main under each licence: $found"
