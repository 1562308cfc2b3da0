#!/usr/bin/env bash
# packages: openssh-client
# ssh ana@server1 logs in as ana on server1; server1@ana reverses them; ssh ana server1 connects to host ana; no -u.
set -euo pipefail
cfg=$(ssh -G ana@server1)
grep -qx 'user ana' <<<"$cfg"
grep -qx 'hostname server1' <<<"$cfg"
ssh -G server1@ana | grep -x 'user server1' >/dev/null
ssh -G -l ana server1 | grep -x 'user ana' >/dev/null
ssh -G ana server1 | grep -x 'hostname ana' >/dev/null
if ssh -u ana server1 2>err.txt </dev/null; then exit 1; fi
grep -q 'unknown option -- u' err.txt
echo "ssh ana@server1 -> user ana, hostname server1; ssh -u: $(head -n1 err.txt)"
