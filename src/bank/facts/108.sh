#!/usr/bin/env bash
# packages: sed
# sed 's/cat/dog/' replaces only the first match on the line; /g replaces all.
set -euo pipefail
[ "$(echo 'cat cat cat' | sed 's/cat/dog/')" = 'dog cat cat' ]
[ "$(echo 'cat cat cat' | sed 's/cat/dog/g')" = 'dog dog dog' ]
echo "$(echo 'cat cat cat' | sed 's/cat/dog/')"
