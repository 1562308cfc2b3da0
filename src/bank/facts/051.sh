#!/usr/bin/env bash
# packages: doc-debian
# Debian's constitution: the Project is an association of individuals, and its developers are
# volunteers; no company appears as its maker.
source "$FACTS"
key answer True False
constitution=$(zcat /usr/share/doc/debian/constitution.txt.gz)
case $answer in
    True)
        expect_contains "$constitution" 'The Debian Project is an association of individuals who have made common cause to create a free operating system.'
        expect_contains "$constitution" 'Developers are volunteers'
        ;;
    False) expect_match "$constitution" 'The Debian Project is (a|an) (company|corporation)' ;;
esac
echo "constitution: The Debian Project is an association of individuals; Developers are volunteers"
