#!/usr/bin/env bash
# packages: bash
# In a script $1 is the first argument; ./greet.sh Ana Lee prints Hello, Ana.
source "$FACTS"
key printed 'Hello, Ana' 'Hello, Ana Lee' 'Hello, $1' 'Hello, ./greet.sh'
printf '#!/bin/bash\necho "Hello, $1"\n' > greet.sh
chmod +x greet.sh
expect_eq "$(./greet.sh Ana Lee)" "$printed"
expect_eq "$(./greet.sh "Ana Lee")" "Hello, Ana Lee"
./greet.sh Ana Lee
