#!/usr/bin/env bash
# packages: systemd
# service, socket and timer are systemd unit types; there is no daemon type.
set -euo pipefail
systemctl -t help > types.txt
for t in service socket timer target mount path device; do grep -qx "$t" types.txt; done
if grep -qx daemon types.txt; then exit 1; fi
tail -n +2 types.txt | tr '\n' ' '; echo
