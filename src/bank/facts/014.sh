#!/usr/bin/env bash
# packages: coreutils
# chmod 754 gives the mode string -rwxr-xr--.
source "$FACTS"
key mode_string -rwxr-xr-- -rwxrw-r-- -rwxr--r-x -rw-r-xr--
touch report.sh
chmod 754 report.sh
expect_eq "$(stat -c %A report.sh)" "$mode_string"
echo "chmod 754: $(stat -c %A report.sh)"
