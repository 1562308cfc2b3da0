#!/usr/bin/env bash
# packages: bash coreutils
# From /home/bob (also the home directory), ../alice is /home/alice; ./alice and ~/alice are
# /home/bob/alice; alice/.. is /home/bob.
source "$FACTS"
key path ../alice ./alice '~/alice' alice/..
mkdir -p home/bob/alice home/alice
base=$PWD
where() { HOME=$base/home/bob bash -c "cd $base/home/bob && cd $1 && pwd -P"; }
expect_eq "$(where "$path")" "$base/home/alice"
expect_eq "$(where ./alice)" "$base/home/bob/alice"
expect_eq "$(where '~/alice')" "$base/home/bob/alice"
expect_eq "$(where alice/..)" "$base/home/bob"
echo "from home/bob: $path -> home/alice; ./alice, ~/alice -> home/bob/alice; alice/.. -> home/bob"
