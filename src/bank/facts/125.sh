#!/usr/bin/env bash
# packages: installation-guide-amd64
# The installation guide for 64-bit PCs: the amd64 boot loader is grub, the installer's default.
source "$FACTS"
key loader grub systemd initramfs udev
text=$(sed 's/<[^>]*>//g' /usr/share/doc/installation-guide-amd64/en/ch06s03.html)
expect_contains "$text" "The amd64 boot loader is called “$loader”."
expect_contains "$text" 'Grub is a flexible and robust boot loader and a good default choice'
echo "installation guide (amd64): The amd64 boot loader is called “$loader”"
