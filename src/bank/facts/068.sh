#!/usr/bin/env bash
# packages: procps man-db
# free's used column is total minus available, and available estimates memory for new programs.
set -euo pipefail
read -r _ total used _ _ _ avail < <(free -b | grep '^Mem:')
diff=$(( total - avail - used ))
[ "${diff#-}" -lt $(( 1024 * 1024 )) ]
text=$(MANWIDTH=250 man -P cat free 2>/dev/null | tr -s ' \n' ' ')
grep -qF 'Used or unavailable memory (calculated as total - available)' <<<"$text"
grep -qF 'available for starting new applications, without swapping' <<<"$text"
echo "total $total - available $avail = $((total - avail)), used $used; man free: calculated as total - available"
