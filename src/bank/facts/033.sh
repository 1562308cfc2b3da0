#!/usr/bin/env bash
# packages: coreutils
# ls -l shows the permissions, the owning user, the size in bytes and the modification time.
source "$FACTS"
# Every choice is right; the mutations ask ls -l for what it leaves out.
key shown 'mode user size time' 'mode user size inode' 'mode user size atime'
head -c 2048 /dev/zero > notes.txt
chmod 644 notes.txt
touch -d '2024-03-03 14:07' notes.txt
touch -a -d '2025-05-05 05:05' notes.txt
line=$(ls -l --time-style='+%b %e %H:%M' notes.txt)
read -r mode links user group size mon day time name <<<"$line"
declare -A want=([mode]=-rw-r--r-- [user]="$(id -un)" [size]=2048 [time]="Mar 3 14:07"
    [inode]="$(stat -c %i notes.txt)" [atime]="May 5 05:05")
declare -A got=([mode]=$mode [user]=$user [size]=$size [time]="$mon $day $time")
for f in $shown; do expect_eq "${got[$f]:-not shown}" "${want[$f]}"; done
expect_eq "$name" notes.txt
echo "$line"
