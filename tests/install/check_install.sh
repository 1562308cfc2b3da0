#!/usr/bin/env bash
# Installs the built program into a temporary prefix and checks that everything a desktop
# needs is there and passes the desktop's own validators.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=example.veltrixtests.IntroQuiz

cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

for file in \
    bin/veltrix-quiz \
    "share/applications/$id.desktop" \
    "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" \
    "share/icons/hicolor/48x48/apps/$id.png" \
    "share/icons/hicolor/128x128/apps/$id.png" \
    "share/icons/hicolor/256x256/apps/$id.png" \
    share/man/man1/veltrix-quiz.1 \
    share/doc/veltrix-quiz/copyright \
    share/doc/veltrix-quiz/changelog; do
    [ -s "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/veltrix-quiz" ] || fail "bin/veltrix-quiz cannot be run"

for size in 48 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG.
    dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dimensions" = "${size}x${size}" ] || fail "the ${size} pixel icon is $dimensions"
done

grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the desktop entry names another icon"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"

# Debian's hardening, as far as the program itself shows it: a position-independent program
# with read-only relocations bound at start and a stack protector. (Checked calls and
# control-flow marks depend on the calls and the C library's start files, not on us alone;
# hardening-check from devscripts reports them all.)
program=$prefix/bin/veltrix-quiz
elf=$(readelf -hlW -d --dyn-syms "$program")  # whole, as grep -q would cut the pipe short
grep -q 'Type:.*DYN' <<<"$elf" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$elf" || fail "the program has no read-only relocations"
grep -q 'FLAGS.*NOW' <<<"$elf" || fail "the program binds late"
grep -q __stack_chk_fail <<<"$elf" || fail "the program has no stack protector"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/veltrix-quiz.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
# FILES names every file the program writes, and claims none to be the only one.
files=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/veltrix-quiz.1" 2>/dev/null |
    sed -n '/^FILES/,/^EXIT STATUS/p')
for written in veltrixtest.conf history.sqlite .cache/veltrixtest/pictures; do
    grep -qF "$written" <<<"$files" || fail "the manual's FILES does not name $written"
done
grep -qiE 'only stored state|no other file is written' <<<"$files" &&
    fail "the manual's FILES calls one file the only one"

exit "$failed"
