#!/usr/bin/env bash
# packages: bash make dash
# In bash, > file 2>&1 and &> file catch both streams, 2>&1 > file leaves errors on the
# terminal, 2> file only the errors; under dash, &> runs make in the background.
source "$FACTS"
key first 'make > build.log 2>&1' 'make 2>&1 > build.log' 'make 2> build.log'
key second 'make &> build.log' 'make 2>&1 > build.log' 'make 2> build.log'
printf 'all:\n\t@echo to-stdout\n\t@echo to-stderr >&2\n' > Makefile
case_of() {  # what lands in build.log, and what is left on the "terminal" (here: term.txt)
    rm -f build.log
    bash -c "$1" > term.txt 2>&1
    echo "log=[$(tr '\n' ' ' < build.log)] term=[$(tr '\n' ' ' < term.txt)]"
}
expect_eq "$(case_of "$first")" "log=[to-stdout to-stderr ] term=[]"
expect_eq "$(case_of "$second")" "log=[to-stdout to-stderr ] term=[]"
expect_eq "$(case_of 'make 2>&1 > build.log')" "log=[to-stdout ] term=[to-stderr ]"
expect_eq "$(case_of 'make 2> build.log')" "log=[to-stderr ] term=[to-stdout ]"
echo old > build.log
dash -c 'make &> build.log; wait' > term.txt 2>&1
expect_eq "$(stat -c %s build.log)" 0
expect_match "$(cat term.txt)" to-stdout
echo "$first and $second: both streams in build.log; dash: &> emptied build.log, make's output went to the terminal"
