#!/usr/bin/env bash
# packages: coreutils
# sha256sum prints 64 hex digits and the name, and -c checks a list; md5sum, sha512sum and cksum print other checksums.
set -euo pipefail
head -c 100000 /dev/urandom > debian-12.iso
sha256sum debian-12.iso > SHA256SUMS
grep -Eq '^[0-9a-f]{64}  debian-12\.iso$' SHA256SUMS
sha256sum -c SHA256SUMS | grep -q ': OK$'
[ "$(md5sum debian-12.iso | cut -d' ' -f1 | tr -d '\n' | wc -c)" -eq 32 ]
[ "$(sha512sum debian-12.iso | cut -d' ' -f1 | tr -d '\n' | wc -c)" -eq 128 ]
cksum debian-12.iso | grep -Eq '^[0-9]+ 100000 debian-12\.iso$'
printf 'x' >> debian-12.iso
if sha256sum -c SHA256SUMS >/dev/null 2>&1; then exit 1; fi
echo "sha256sum: $(cat SHA256SUMS); after one more byte -c reports FAILED"
