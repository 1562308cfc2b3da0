#!/usr/bin/env bash
# packages: nano man-db
# In nano's shortcut list, ^ stands for the Control key and M- for Alt (Meta).
set -euo pipefail
text=$(MANWIDTH=250 man -P cat nano 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'entered by using the Control (^) and the Alt or Meta (M-) keys' <<<"$text"
echo "man nano: ... entered by using the Control (^) and the Alt or Meta (M-) keys"
