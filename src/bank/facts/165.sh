#!/usr/bin/env bash
# packages: vim
# :w copy.txt writes the text to copy.txt and goes on editing notes.txt; :saveas copy.txt writes
# it and edits copy.txt from then on; :e opens copy.txt and :r reads it, writing nothing.
source "$FACTS"
key first w e r
key second saveas e r
# Runs CMD copy.txt in vim on notes.txt and prints the name of the file vim then edits.
write_with() {
    rm -f copy.txt name.txt
    vim -Nu NONE -i NONE -Es -c "$1 copy.txt" -c 'call writefile([expand("%")], "name.txt")' -c 'qa!' notes.txt || true
    cat name.txt
}
echo text > notes.txt
expect_eq "$(write_with "$first")" notes.txt
expect_eq "$(cat copy.txt 2>/dev/null)" text
expect_eq "$(write_with "$second")" copy.txt
expect_eq "$(cat copy.txt 2>/dev/null)" text
expect_eq "$(write_with e)" copy.txt
expect_no_file copy.txt
echo ":$first copy.txt wrote copy.txt and kept notes.txt; :$second copy.txt wrote it and switched to it"
