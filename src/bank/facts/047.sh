#!/usr/bin/env bash
# packages: bash
# !! runs the previous command again (history expansion), printing the expanded line first.
source "$FACTS"
key effect $'again\necho again\nagain' $'again\nsudo echo again' $'again\n    1  echo again' $'again\nagain'
cat > script.sh <<'END'
set -o history -o histexpand
echo again
!!
END
out=$(bash script.sh 2>&1)
expect_eq "$out" "$effect"
expect_eq "$(id -u | grep -cx 0)" 0
echo "!! printed the line echo again and ran it a second time, as the same user"
