#!/usr/bin/env bash
# packages: grep
# grep -w and grep '\<fail\>' match fail only as a whole word; -i and -x do not do that.
source "$FACTS"
key first '-w fail' '-i fail' '-x fail'
key second '\<fail\>' '-i fail' '-x fail'
printf 'login fail\nfailed twice\nfailure\nfail\n' > app.log
expect_eq "$(grep $first app.log | tr '\n' ',')" 'login fail,fail,'
expect_eq "$(grep "$second" app.log | tr '\n' ',')" 'login fail,fail,'
echo "grep $first and grep '$second': $(grep -w fail app.log | tr '\n' ',')"
