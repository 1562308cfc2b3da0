#!/usr/bin/env bash
# packages: coreutils
# who and users show who is logged in; whoami prints only your own name; groups your groups.
set -euo pipefail
who --help | grep 'Print information about users who are currently logged in' >/dev/null
users --help | grep 'Output who is currently logged in' >/dev/null
whoami --help | grep 'Print the user name associated with the current effective user ID' >/dev/null
groups --help | grep 'Print group memberships' >/dev/null
[ "$(whoami)" = "$(id -un)" ]
users --help | sed -n 2p
