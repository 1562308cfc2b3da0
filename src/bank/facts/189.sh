#!/usr/bin/env bash
# packages: coreutils tar
# GNU commands print a usage summary with --help; ls rejects -? and --info.
set -uo pipefail
for c in ls cp tar; do
    $c --help | grep -i 'usage' >/dev/null || exit 1
done
err1=$(ls -? 2>&1 >/dev/null) && exit 1
err2=$(ls --info 2>&1 >/dev/null) && exit 1
grep -q "invalid option" <<<"$err1" || exit 1
grep -q "unrecognized option" <<<"$err2" || exit 1
grep -q "Try 'ls --help'" <<<"$err2" || exit 1
echo "ls --help: $(ls --help | head -n1); ls --info: $(head -n1 <<<"$err2")"
