#!/usr/bin/env bash
# packages: bash
# !! runs the previous command again (history expansion), printing the expanded line first.
set -euo pipefail
cat > script.sh <<'END'
set -o history -o histexpand
echo again
!!
END
out=$(bash script.sh 2>&1)
printf '%s\n' "$out"
[ "$out" = "$(printf 'again\necho again\nagain')" ]
echo "!! printed the line echo again and ran it a second time"
