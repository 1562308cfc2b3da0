#!/usr/bin/env bash
# packages: openssh-client
# ssh ana@server1 logs in as ana on server1 (as does ssh -l ana server1); server1@ana swaps
# them, ssh ana server1 runs the command server1 on host ana, and ssh has no -u.
source "$FACTS"
key args ana@server1 server1@ana 'ana server1' '-u ana server1'
# ssh -G prints the settings ssh would use, without connecting.
cfg=$(ssh -G $args 2>&1 || true)
expect_match "$cfg" '^user ana$'
expect_match "$cfg" '^hostname server1$'
cfg=$(ssh -G -l ana server1)
expect_match "$cfg" '^user ana$'
expect_match "$(ssh -G ana server1)" '^hostname ana$'
expect_status '!0' ssh -u ana server1
expect_contains "$output" 'unknown option -- u'
echo "ssh -G $args: user $(sed -n 's/^user //p' <<<"$cfg"), hostname server1; ssh -u: $(head -n 1 <<<"$output")"
