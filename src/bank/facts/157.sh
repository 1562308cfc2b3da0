#!/usr/bin/env bash
# packages: openssh-client openssh-sftp-server rsync
# scp, sftp and rsync copy a file to another computer through ssh; ssh-keygen only makes a
# key pair and copies nothing.
source "$FACTS"
key first scp ssh-keygen
key second sftp ssh-keygen
key third rsync ssh-keygen
# The "other computer" server1 is the folder remote/, reached through a stand-in for ssh that
# runs what the real one would run on the far side: the sftp subsystem or a command.
mkdir bin
cat > bin/ssh <<'SH'
#!/bin/sh
sub=0
while [ $# -gt 0 ]; do
    case $1 in
        -s) sub=1; shift ;;
        -[oplFiJlLRD]) shift 2 ;;
        --) shift; break ;;
        -*) shift ;;
        *) break ;;
    esac
done
shift
cd "$REMOTE" || exit 1
[ $sub = 1 ] && exec /usr/lib/openssh/sftp-server
exec sh -c "$*"
SH
chmod +x bin/ssh
export REMOTE=$PWD/remote
echo report > report.txt
copy() {
    rm -rf remote && mkdir -p remote/backup
    case $1 in
        scp) scp -S "$PWD/bin/ssh" report.txt server1:backup/ ;;
        sftp) echo 'put report.txt backup/' > batch && sftp -S "$PWD/bin/ssh" -b batch server1 ;;
        rsync) rsync -e "$PWD/bin/ssh" report.txt server1:backup/ ;;
        ssh-keygen) rm -f key key.pub && ssh-keygen -q -t ed25519 -N '' -f key ;;
    esac </dev/null >/dev/null 2>&1 || true
    cat remote/backup/report.txt 2>/dev/null || true
}
expect_eq "$(copy "$first")" report
expect_eq "$(copy "$second")" report
expect_eq "$(copy "$third")" report
expect_eq "$(copy ssh-keygen)" ""
expect_file key
expect_match "$(cat key.pub)" '^ssh-ed25519 '
echo "$first, $second and $third put report.txt into server1:backup/; ssh-keygen made key and key.pub"
