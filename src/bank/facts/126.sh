#!/usr/bin/env bash
# packages: tar
# tar -xvf prints the name of each file it extracts, into the current directory, overwriting by default.
source "$FACTS"
key effect 'prints names' 'verifies' 'new directory' 'keeps'
mkdir src && echo new > src/a.jpg && tar -cf photos.tar -C src a.jpg
echo old > a.jpg
out=$(tar -xvf photos.tar)
case $effect in
    'prints names') expect_eq "$out" a.jpg ;;
    verifies) expect_match "$out" 'Verify' ;;
    'new directory') expect_dir photos ;;
    keeps) expect_eq "$(cat a.jpg)" old ;;
esac
expect_eq "$(cat a.jpg)" new
echo "tar -xvf printed: $out (and overwrote the old a.jpg in place)"
