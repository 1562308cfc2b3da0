#!/usr/bin/env bash
# packages: grep
# grep -w and grep '\<fail\>' match fail only as a whole word; -i and -x do not do that.
set -euo pipefail
printf 'login fail\nfailed twice\nfailure\nfail\n' > app.log
[ "$(grep -w fail app.log | tr '\n' ',')" = 'login fail,fail,' ]
[ "$(grep '\<fail\>' app.log | tr '\n' ',')" = 'login fail,fail,' ]
[ "$(grep -ic fail app.log)" -eq 4 ]
[ "$(grep -x fail app.log | tr '\n' ',')" = 'fail,' ]
echo "grep -w fail: $(grep -w fail app.log | tr '\n' ',') grep -x fail: $(grep -x fail app.log)"
