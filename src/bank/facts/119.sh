#!/usr/bin/env bash
# packages: coreutils
# who and users show who is logged in; whoami prints only your own name; groups your groups.
set -euo pipefail
who --help | grep -q 'Print information about users who are currently logged in'
users --help | grep -q 'Output who is currently logged in'
whoami --help | grep -q 'Print the user name associated with the current effective user ID'
groups --help | grep -q 'Print group memberships'
[ "$(whoami)" = "$(id -un)" ]
users --help | sed -n 2p
