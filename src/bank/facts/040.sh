#!/usr/bin/env bash
# packages: util-linux python3
# Of the four whole flags lines the question shows, only the one with vmx (Intel VT-x) offers
# the hardware virtualization KVM needs: lscpu, given a cpuinfo with just that line, reports
# Virtualization for it and for no other line.
source "$FACTS"
key line 4 1 2 3
# The flags lines of the choices, read from the bank itself.
python3 -c '
import json, sys
for c in json.load(sys.stdin)["questions"][39]["choices"]:
    print(c["text"].removeprefix("flags : "))' <"$FACTS_BANK" > lines
expect_eq "$(wc -l < lines)" 4
virtualization() {  # the Virtualization line lscpu prints for flags line $1, if any
    rm -rf root
    mkdir -p root/proc root/sys/devices/system/cpu/cpu0
    for f in possible present online; do echo 0 > "root/sys/devices/system/cpu/$f"; done
    printf 'processor\t: 0\nflags\t\t: %s\n' "$(sed -n "$1p" lines)" > root/proc/cpuinfo
    lscpu -s "$PWD/root" | sed -n 's/^Virtualization: *//p'
}
expect_eq "$(virtualization "$line")" VT-x
for n in 1 2 3 4; do
    [ "$n" = 4 ] || expect_eq "$(virtualization "$n")" ""
done
expect_match " $(sed -n 4p lines) " ' vmx '
expect_no_match "$(cat lines)" '(^| )svm( |$)'
expect_match "$(sed -n 1p lines)" ' hypervisor '
expect_no_match "$(sed -n 2p lines)" ' lm '
echo "lscpu: line $line: Virtualization: $(virtualization "$line"); lines 1-3: none"
