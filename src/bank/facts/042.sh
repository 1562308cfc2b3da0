#!/usr/bin/env bash
# packages: bash
# At the bash prompt Ctrl+L clears the screen, Ctrl+D deletes a character, Ctrl+K kills to the line end.
set -euo pipefail
keys=$(bash --norc -ic 'bind -p' 2>/dev/null)
grep -qx '"\\C-l": clear-screen' <<<"$keys"
grep -qx '"\\C-d": delete-char' <<<"$keys"
grep -qx '"\\C-k": kill-line' <<<"$keys"
grep -x '"\\C-l": clear-screen' <<<"$keys"
