#!/usr/bin/env bash
# packages: openssh-client rsync
# scp, sftp and rsync copy files to or from another computer through ssh; ssh-keygen only makes a key pair.
set -uo pipefail
mkdir bin
# A stand-in for ssh that notes how it was called and then fails, so nothing leaves the machine.
printf '#!/bin/sh\necho "ssh $*" >> "%s/calls.log"\nexit 1\n' "$PWD" > bin/ssh
chmod +x bin/ssh
echo report > report.txt
scp -S bin/ssh report.txt server1:backup/ </dev/null >/dev/null 2>&1
sftp -S bin/ssh server1 </dev/null >/dev/null 2>&1
PATH=$PWD/bin:$PATH rsync report.txt server1:backup/ </dev/null >/dev/null 2>&1
test "$(grep -c -- '-s -- server1 sftp$' calls.log)" = 2 || exit 1
grep -- 'server1 rsync --server' calls.log >/dev/null || exit 1
ssh-keygen -q -t ed25519 -N '' -f key || exit 1
test -f key && test -f key.pub || exit 1
echo "scp and sftp ran ssh ... server1 sftp; rsync ran $(grep rsync calls.log | cut -d' ' -f1-4) ...; ssh-keygen made key and key.pub"
