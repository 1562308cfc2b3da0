#!/usr/bin/env bash
# packages: coreutils
# sha256sum prints 64 hex digits and the name, and -c checks a list; md5sum, sha512sum and cksum print other checksums.
source "$FACTS"
key sum sha256sum md5sum cksum sha512sum
head -c 100000 /dev/urandom > debian-12.iso
# What the download pages publish: 64 hex digits and the name, checked with sha256sum -c.
sha256sum debian-12.iso > SHA256SUMS
expect_match "$(cat SHA256SUMS)" '^[0-9a-f]{64}  debian-12\.iso$'
expect_eq "$($sum debian-12.iso)" "$(cat SHA256SUMS)"
expect_status 0 sha256sum -c SHA256SUMS
expect_match "$output" ': OK$'
printf 'x' >> debian-12.iso
expect_status '!0' sha256sum -c SHA256SUMS
echo "$sum: $(cat SHA256SUMS); after one more byte -c reports FAILED"
