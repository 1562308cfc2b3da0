#!/usr/bin/env bash
# packages: coreutils
# --version prints the version and exits; --about is not an option.
set -euo pipefail
first=$(ls --version | sed -n 1p)
grep -q '^ls (GNU coreutils) ' <<<"$first"
tar --version | sed -n 1p | grep 'GNU tar' >/dev/null
msg=$(ls --about 2>&1) && exit 1 || true
grep -q 'unrecognized option' <<<"$msg"
echo "$first"
