#!/usr/bin/env bash
# packages: debian-faq
# Partly: the Debian FAQ says the idea of a free Unix-like system comes from the GNU project,
# whose long-standing objective is a whole operating system called GNU (the Hurd is only its
# kernel's base), and that Linux, from 1991, is a kernel. The 1983 announcement itself is no
# command's output.
source "$FACTS"
key goal 'free Unix-like system' 'free kernel' 'standard Unix command line' 'graphical desktop'
# Some lines are indented with no-break spaces.
faq=$(zcat /usr/share/doc/debian/FAQ/debian-faq.en.txt.gz | sed "s/\xc2\xa0/ /g")
expect_contains "$faq" "The idea of a $goal originates from the GNU project"
expect_contains "$faq" 'long-standing objective is to develop a new operating system called GNU'
expect_contains "$faq" 'Together they build the base for the GNU operating system.'
expect_contains "$faq" 'In short, Linux is the kernel of a Unix-like operating system.'
echo "Debian FAQ: The idea of a $goal originates from the GNU project; the FSF's objective is an operating system called GNU"
