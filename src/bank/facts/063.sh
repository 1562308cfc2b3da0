#!/usr/bin/env bash
# packages: bash make dash
# In bash, > file 2>&1 and &> file catch both streams, 2>&1 > file leaves errors on the
# terminal, 2> file only the errors; under dash, &> runs make in the background.
set -euo pipefail
printf 'all:\n\t@echo to-stdout\n\t@echo to-stderr >&2\n' > Makefile
case_of() {  # what lands in build.log, and what is left on the "terminal" (here: term.txt)
    rm -f build.log
    bash -c "$1" > term.txt 2>&1
    echo "log=[$(tr '\n' ' ' < build.log)] term=[$(tr '\n' ' ' < term.txt)]"
}
a=$(case_of 'make > build.log 2>&1'); echo "> build.log 2>&1: $a"
b=$(case_of 'make 2>&1 > build.log'); echo "2>&1 > build.log: $b"
c=$(case_of 'make 2> build.log');     echo "2> build.log:     $c"
d=$(case_of 'make &> build.log');     echo "&> build.log:     $d"
[ "$a" = "log=[to-stdout to-stderr ] term=[]" ] && [ "$d" = "$a" ]
[ "$b" = "log=[to-stdout ] term=[to-stderr ]" ]
[ "$c" = "log=[to-stderr ] term=[to-stdout ]" ]
echo old > build.log
dash -c 'make &> build.log; wait' > term.txt 2>&1
[ ! -s build.log ] && grep -q to-stdout term.txt
echo "dash: build.log emptied, make's output went to the terminal"
