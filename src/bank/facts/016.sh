#!/usr/bin/env bash
# packages: doc-debian
# Debian's Social Contract promises: remain 100% free, give back upstream, not hide problems; no fee for other distributions.
set -euo pipefail
text=$(zcat /usr/share/doc/debian/social-contract.txt.gz | tr -s ' \n' ' ')
for phrase in 'Debian will remain 100% free' 'We will give back to the free software community' \
    'bug fixes, improvements and user requests to the "upstream" authors' 'We will not hide problems' \
    'bug report database open for public view at all times' \
    'create distributions containing both the Debian system and other works, without any fee from us'; do
    grep -qF "$phrase" <<<"$text" || { echo "missing: $phrase"; exit 1; }
done
echo "social-contract.txt.gz: all three promises found, and 'without any fee from us'"
