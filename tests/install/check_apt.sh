#!/bin/bash
# A user who is not root on a machine without sudo is told what to do and which packages,
# instead of a "command not found" from the middle of the script.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
chmod 755 "$bin"
for tool in bash id env cat grep mktemp rm; do ln -s "$(command -v $tool)" "$bin/"; done
run=(env PATH="$bin" bash -c "source '$here/tools/apt.sh'; install_packages qt6-base-dev cmake")
# As root, become nobody for the call; anyone else is already not root.
[ "$(id -u)" -eq 0 ] && run=(setpriv --reuid=65534 --regid=65534 --clear-groups "${run[@]}")
out=$("${run[@]}" 2>&1)
status=$?
fail() { echo "FAIL: $1"; echo "$out"; exit 1; }
[ $status -ne 0 ] || fail "succeeded without a way to install"
grep -q 'command not found' <<<"$out" && fail "a shell error reached the user"
grep -q 'qt6-base-dev cmake' <<<"$out" || fail "the packages are not named"
grep -q 'as root' <<<"$out" || fail "does not say to run it as root"
echo "ok: $out"
