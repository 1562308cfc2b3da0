#!/usr/bin/env bash
# packages: bash coreutils util-linux
# On a directory, r lists names, x lets you enter and reach files, w with x changes entries,
# and x does not make the programs inside runnable.
set -euo pipefail
# Root passes every permission check; drop the capabilities that make it do so.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --bounding-set=-dac_override,-dac_read_search,-fowner bash -c "$1"
    else
        bash -c "$1"
    fi
}
mkdir d && touch d/file && printf '#!/bin/sh\necho ran\n' > d/prog && chmod 644 d/prog
chmod 400 d
as_user 'ls d >/dev/null' && ! as_user 'cd d' 2>/dev/null
echo "r only: ls works, cd refused"
chmod 100 d
as_user 'cd d && cat file' && ! as_user 'ls d' 2>/dev/null && ! as_user 'touch d/new' 2>/dev/null
echo "x only: cd and reading a file by name work, ls and creating refused"
! as_user 'd/prog' 2>/dev/null
echo "x on the directory does not run a program without its own x bit"
chmod 300 d
as_user 'touch d/new && mv d/new d/renamed && rm d/renamed'
chmod 700 d
echo "w+x: create, rename and delete work"
