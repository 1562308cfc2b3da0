#!/usr/bin/env bash
# packages: bash
# A && B runs B only when A exits with status 0; ; always runs it, || only after a failure.
set -euo pipefail
[ "$(bash -c 'true && echo second')" = second ]
[ -z "$(bash -c 'false && echo second')" ]
[ "$(bash -c 'false; echo second')" = second ]
[ "$(bash -c 'false || echo second')" = second ]
[ -z "$(bash -c 'true || echo second')" ]
echo "true && echo: second; false && echo: nothing"
