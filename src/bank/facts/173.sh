#!/usr/bin/env bash
# packages: bash
# ./myscript.sh, bash myscript.sh and $PWD/myscript.sh run a script outside PATH; myscript.sh alone is not found.
set -uo pipefail
printf '#!/bin/bash\necho ran\n' > myscript.sh
chmod +x myscript.sh
test "$(bash -c './myscript.sh')" = ran || exit 1
test "$(bash -c 'bash myscript.sh')" = ran || exit 1
test "$(bash -c '$PWD/myscript.sh')" = ran || exit 1
err=$(bash -c 'myscript.sh' 2>&1)
grep -q 'command not found' <<<"$err" || exit 1
echo "./, bash and \$PWD/ ran it; plain name: $err"
