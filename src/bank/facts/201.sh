#!/usr/bin/env bash
# packages: coreutils findutils
# False: rm removes the file's directory entry at once; no trash folder receives it and no
# copy is left to restore.
source "$FACTS"
key answer False True
export HOME=$PWD XDG_DATA_HOME=$PWD/.local/share
marker="notes written at $$ $(date +%s%N)"
echo "$marker" > notes.txt
rm notes.txt
expect_no_file notes.txt
expect_no_file .local/share/Trash
restorable=$(grep -rqsF "$marker" "$HOME" && echo True || echo False)
expect_eq "$restorable" "$answer"
echo "rm notes.txt: the file and its text are gone, and no Trash folder was made"
