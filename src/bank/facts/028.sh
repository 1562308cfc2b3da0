#!/usr/bin/env bash
# packages: bash coreutils
# export PATH="$PATH:$HOME/bin" keeps the old search path and adds ~/bin; PATH="$HOME/bin" loses ls.
source "$FACTS"
key line 'export PATH="$PATH:$HOME/bin"' 'export PATH="$HOME/bin"' 'export PATH="$PATH;$HOME/bin"' 'export PATH="$HOME/bin:PATH"'
mkdir bin && printf '#!/bin/sh\necho mine\n' > bin/myscript && chmod +x bin/myscript
out=$(HOME=$PWD bash -c "old=\$PATH; $line; myscript; ls -d / ; [ \"\$PATH\" = \"\$old:\$HOME/bin\" ] && echo kept" 2>&1 || true)
expect_eq "$out" $'mine\n/\nkept'
echo "$line: ~/bin/myscript and ls both found"
