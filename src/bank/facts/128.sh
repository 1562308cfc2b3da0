#!/usr/bin/env bash
# packages: coreutils
# --version prints the version and exits; --about is not an option.
set -euo pipefail
first=$(ls --version | head -n1)
grep -q '^ls (GNU coreutils) ' <<<"$first"
tar --version | head -n1 | grep 'GNU tar' >/dev/null
msg=$(ls --about 2>&1) && exit 1 || true
grep -q 'unrecognized option' <<<"$msg"
echo "$first"
