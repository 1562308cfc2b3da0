#!/usr/bin/env bash
# packages: findutils coreutils
# find DIR -name '*.conf' searches subdirectories too; ls DIR/*.conf does not; -type rejects a pattern.
set -euo pipefail
mkdir -p etc/sub && touch etc/a.conf etc/sub/b.conf etc/c.txt
[ "$(find etc -name '*.conf' | sort | tr '\n' ' ')" = 'etc/a.conf etc/sub/b.conf ' ]
[ "$(ls etc/*.conf)" = etc/a.conf ]
find etc -type '*.conf' >/dev/null 2>&1 && exit 1
echo "find: $(find etc -name '*.conf' | sort | tr '\n' ' ')| ls: $(ls etc/*.conf)"
