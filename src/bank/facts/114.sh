#!/usr/bin/env bash
# packages: bash
# In a script $1 is the first argument; ./greet.sh Ana Lee prints Hello, Ana.
set -euo pipefail
printf '#!/bin/bash\necho "Hello, $1"\n' > greet.sh
chmod +x greet.sh
[ "$(./greet.sh Ana Lee)" = "Hello, Ana" ]
[ "$(./greet.sh "Ana Lee")" = "Hello, Ana Lee" ]
./greet.sh Ana Lee
