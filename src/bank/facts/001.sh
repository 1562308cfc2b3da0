#!/usr/bin/env bash
# packages: linux-libc-dev
# The kernel's copyright starts in 1991 with Linus Torvalds (the copyright file of a package
# built from the linux source says so). That he coordinates the work today is no command's output.
source "$FACTS"
key creator 'Linus Torvalds' 'Linus Torvolds' 'Richard Stallman' 'Linas Torvalds'
copyright=/usr/share/doc/linux-libc-dev/copyright
expect_eq "$(awk '/^Files: \*$/ {f = 1} f && /^Copyright:/ {sub(/^Copyright: /, ""); print; exit}' "$copyright")" \
    "1991-2012 $creator and many others"
echo "linux-libc-dev's copyright, Files: *: Copyright: 1991-2012 $creator and many others"
