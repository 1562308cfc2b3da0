#!/usr/bin/env bash
# packages: bash make
# A && B runs B only after A has ended with status 0: make install runs after a good build and
# never after a failed one; ; runs it always, || only after a failure, & at the same time.
source "$FACTS"
key op '&&' ';' '||' '&'
printf 'all:\n\tsleep 1\n\ttest -z "$$BREAK"\n\ttouch built\ninstall:\n\tif [ -f built ]; then echo after-build; else echo no-build; fi > installed\n' > Makefile
build() { rm -f built installed; env $1 bash -c "make -s $op make -s install; wait" >/dev/null 2>&1 || true; }
build ""
expect_eq "$(cat installed 2>/dev/null)" after-build
build BREAK=1
expect_no_file installed
echo "make $op make install: installed after a good build, nothing after a failed one"
