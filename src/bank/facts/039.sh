#!/usr/bin/env bash
# packages: vim nano bsdutils
# :help opens vim's help, Ctrl+G and F1 open nano's help, and Ctrl+H in vim's normal mode is a
# motion to the left, not help.
set -euo pipefail
vim -Nu NONE -i NONE -es -c 'help' -c 'call writefile([&filetype, expand("%:t")], "out")' -c 'qa!'
[ "$(head -n 1 out)" = help ] && [ "$(tail -n 1 out)" = help.txt ]
echo "vim :help opened $(tail -n 1 out)"
motion=$(ls /usr/share/vim/vim*/doc/motion.txt | sed -n 1p)
grep -A1 '^CTRL-H' "$motion" | grep 'characters to the left' >/dev/null
echo "vim's motion.txt: CTRL-H or <BS>: [count] characters to the left"
# nano in a pseudo-terminal: press the key, then leave with Ctrl+X twice.
nano_after() {
    rm -f typescript
    (sleep 1; printf '%b' "$1"; sleep 1; printf '\030'; sleep 0.5; printf '\030'; sleep 0.5) |
        TERM=xterm timeout 20 script -q -e -c 'nano --ignorercfiles f.txt' typescript >/dev/null 2>&1
    grep -a -q 'The nano editor is designed' typescript
}
nano_after '\007' && echo "nano: Ctrl+G shows the help text"
nano_after '\033OP' && echo "nano: F1 shows the help text"
! nano_after '\033[C'
echo "nano: the right arrow shows no help; Ctrl+G and F1 do"
