#!/usr/bin/env bash
# packages: gzip zip xz-utils coreutils
# Text (a log, CSV data) shrinks a lot under gzip; a ZIP archive or an xz file barely shrinks or grows.
source "$FACTS"
key first app.log photos.zip data.csv.xz
key second data.csv photos.zip data.csv.xz
for i in $(seq 1 3000); do echo "2024-03-03 14:07:$((i % 60)) host sshd[$((900 + i % 7))]: session opened for user alice"; done > app.log
for i in $(seq 1 3000); do echo "$i,sensor-$((i % 12)),$((i * 37 % 1000)).5,ok"; done > data.csv
head -c 200000 /dev/urandom > photo.jpg
zip -q photos.zip photo.jpg
xz -k data.csv
ratio() { gzip -c "$1" > "$1.gz"; echo $(( $(stat -c %s "$1.gz") * 100 / $(stat -c %s "$1") )); }
expect_eq "$(( $(ratio "$first") <= 25 ))" 1
expect_eq "$(( $(ratio "$second") <= 25 ))" 1
for f in photos.zip data.csv.xz; do expect_eq "$(( $(ratio "$f") >= 95 ))" 1; done
echo "size after gzip: app.log $(ratio app.log)%, data.csv $(ratio data.csv)%, photos.zip $(ratio photos.zip)%, data.csv.xz $(ratio data.csv.xz)%"
