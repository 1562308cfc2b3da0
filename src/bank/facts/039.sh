#!/usr/bin/env bash
# packages: vim nano bsdutils
# :help opens vim's help, Ctrl+G and F1 open nano's help, and Ctrl+H in vim's normal mode is a
# motion to the left, not help.
source "$FACTS"
key vim_keys ':help\<CR>' '\<C-H>'
key nano_help_key '\007' '\010'
key nano_f1 '\033OP' '\010'
vim -Nu NONE -i NONE -es -c "exe \"normal! $vim_keys\"" \
    -c 'call writefile([&filetype, expand("%:t")], "out")' -c 'qa!'
expect_eq "$(cat out)" $'help\nhelp.txt'
echo "vim :help opened $(tail -n 1 out)"
motion=$(ls /usr/share/vim/vim*/doc/motion.txt | sed -n 1p)
expect_match "$(grep -A1 '^CTRL-H' "$motion")" 'characters to the left'
echo "vim's motion.txt: CTRL-H or <BS>: [count] characters to the left"
# nano in a pseudo-terminal: press the key, then leave with Ctrl+X twice.
nano_after() {
    rm -f typescript
    (sleep 1; printf '%b' "$1"; sleep 1; printf '\030'; sleep 0.5; printf '\030'; sleep 0.5) |
        TERM=xterm timeout 20 script -q -e -c 'nano --ignorercfiles f.txt' typescript >/dev/null 2>&1
    grep -a -c 'The nano editor is designed' typescript || true
}
expect_eq "$(nano_after "$nano_help_key")" 1
expect_eq "$(nano_after "$nano_f1")" 1
expect_eq "$(nano_after '\033[C')" 0
echo "nano: Ctrl+G and F1 show the help text, the right arrow does not"
