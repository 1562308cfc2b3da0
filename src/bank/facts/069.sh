#!/usr/bin/env bash
# packages: coreutils
# uniq removes a duplicate line only when it follows an identical line, so input is sorted first.
source "$FACTS"
key behaviour adjacent stdin-only reverse all-copies
printf 'bob\nann\nbob\nbob\n' > names.txt
out=$(uniq < names.txt | tr '\n' ' ')
case $behaviour in
    adjacent) want='bob ann bob ' ;;
    stdin-only) want='' ;;
    reverse) want='bob ann ' ;;
    all-copies) want='ann ' ;;
esac
expect_eq "$out" "$want"
expect_eq "$(uniq names.txt | tr '\n' ' ')" 'bob ann bob '
expect_eq "$(sort names.txt | uniq | tr '\n' ' ')" 'ann bob '
echo "uniq: $out; sort | uniq: $(sort names.txt | uniq | tr '\n' ' ')"
