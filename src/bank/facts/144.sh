#!/usr/bin/env bash
# packages: cron bash
# crontab -e starts the editor named in VISUAL or EDITOR; $EDITOR and ${EDITOR} expand to it in a script.
set -euo pipefail
printf '#!/bin/sh\necho "$0" > "%s/called"\n' "$PWD" > ed.sh
chmod +x ed.sh
env -u VISUAL EDITOR="$PWD/ed.sh" crontab -e </dev/null >/dev/null 2>&1
[ "$(cat called)" = "$PWD/ed.sh" ]; rm called
env -u EDITOR VISUAL="$PWD/ed.sh" crontab -e </dev/null >/dev/null 2>&1
[ "$(cat called)" = "$PWD/ed.sh" ]
[ "$(EDITOR=echo bash -c '$EDITOR notes.txt; ${EDITOR} notes.txt' | tr '\n' ' ')" = 'notes.txt notes.txt ' ]
status=0; EDITOR=echo bash -c 'EDITOR notes.txt' >/dev/null 2>&1 || status=$?
[ "$status" -eq 127 ]
echo "crontab -e ran the editor from EDITOR and from VISUAL; EDITOR notes.txt alone exits $status"
