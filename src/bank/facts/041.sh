#!/usr/bin/env bash
# packages: coreutils
# uname -r prints the kernel release; the program is /usr/bin/uname, also reached as /bin/uname.
source "$FACTS"
# Typed answers have no wrong choices; these are the likely wrong ones.
key typed uname version hostname kernel
expect_eq "$("$typed" -r 2>&1)" "$(cat /proc/sys/kernel/osrelease)"
expect_eq "$(readlink -f /bin/uname)" /usr/bin/uname
echo "$typed -r: $(uname -r); /bin/uname -> $(readlink -f /bin/uname)"
