#!/usr/bin/env bash
# packages: coreutils
# ls leaves out names that begin with a dot; ls -a shows them.
source "$FACTS"
key hidden_name .bashrc bashrc
touch "$hidden_name" notes.txt
chmod 600 "$hidden_name"
expect_eq "$(ls)" notes.txt
expect_eq "$(ls -A | tr '\n' ' ')" "$hidden_name notes.txt "
# Permissions and owner change nothing: a file without read for others is listed.
touch private && chmod 600 private
expect_match "$(ls)" '^private$'
echo "ls: $(ls | tr '\n' ' '); ls -A: $(ls -A | tr '\n' ' ')"
