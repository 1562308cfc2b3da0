#!/usr/bin/env bash
# packages: sed
# sed 's/cat/dog/' replaces only the first match on the line; /g replaces all.
source "$FACTS"
key printed 'dog cat cat' 'dog dog dog' 'cat cat dog' dog
expect_eq "$(echo 'cat cat cat' | sed 's/cat/dog/')" "$printed"
expect_eq "$(echo 'cat cat cat' | sed 's/cat/dog/g')" 'dog dog dog'
echo "$(echo 'cat cat cat' | sed 's/cat/dog/')"
