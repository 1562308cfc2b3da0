#!/usr/bin/env bash
# packages: vim apt
# vim, nano and emacs (emacs-nox) run in a terminal; gedit is a GTK program of the GNOME desktop.
set -euo pipefail
vim --version > vim.txt
grep -q 'without GUI' vim.txt
apt-cache show --no-all-versions emacs-nox > emacs.txt
grep -q '^Description: GNU Emacs editor (without GUI support)' emacs.txt
apt-cache show --no-all-versions gedit > gedit.txt
grep -q '^Description: popular text editor for the GNOME desktop environment' gedit.txt
grep -q 'interface::graphical' gedit.txt
apt-cache depends gedit > gedit-deps.txt
grep -q 'Depends: libgtk-3-0' gedit-deps.txt
for p in nano vim-tiny; do
    apt-cache show --no-all-versions "$p" > p.txt
    grep -qx 'Priority: important' p.txt
done
echo "vim: $(grep -o '[A-Za-z]* version without GUI' vim.txt); emacs-nox: without GUI support; gedit: GNOME, needs GTK; nano and vim-tiny: priority important"
