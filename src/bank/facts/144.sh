#!/usr/bin/env bash
# packages: cron bash
# crontab -e starts the editor named in VISUAL, or in EDITOR when VISUAL is unset or empty;
# ${VISUAL:-$EDITOR} makes the same choice, and so does each form the record accepts; $EDITOR,
# ${VISUAL-$EDITOR} and ${visual:-$editor} do not.
source "$FACTS"
key typed '${VISUAL:-$EDITOR}' '$EDITOR' '$VISUAL' '${VISUAL-$EDITOR}' '${visual:-$editor}'
for who in vis ed; do printf '#!/bin/sh\necho %s > "%s/called"\n' "$who" "$PWD" > "$who.sh"; chmod +x "$who.sh"; done
# The editors only note that they ran and change nothing, so crontab installs no crontab.
crontab_e() { env "$@" crontab -e </dev/null >/dev/null 2>&1 || true; cat called 2>/dev/null; rm -f called; }
expect_eq "$(crontab_e -u VISUAL EDITOR="$PWD/ed.sh")" ed
expect_eq "$(crontab_e VISUAL= EDITOR="$PWD/ed.sh")" ed
expect_eq "$(crontab_e -u EDITOR VISUAL="$PWD/vis.sh")" vis
expect_eq "$(crontab_e VISUAL="$PWD/vis.sh" EDITOR="$PWD/ed.sh")" vis
# The script's line, in the same environments, for the typed form and every accepted one.
accepted=$(python3 -c 'import json, sys; [print(c["text"]) for c in json.load(sys.stdin)["questions"][143]["choices"]]' <"$FACTS_BANK")
expect_eq "$(head -n 1 <<<"$accepted")" '${VISUAL:-$EDITOR}'
while read -r form; do
    line="echo $form notes.txt"
    expect_eq "$(env -u VISUAL EDITOR=ed bash -c "$line" 2>&1)" 'ed notes.txt'
    expect_eq "$(VISUAL= EDITOR=ed bash -c "$line" 2>&1)" 'ed notes.txt'
    expect_eq "$(env -u EDITOR VISUAL=vis bash -c "$line" 2>&1)" 'vis notes.txt'
    expect_eq "$(VISUAL=vis EDITOR=ed bash -c "$line" 2>&1)" 'vis notes.txt'
done <<<"$typed"$'\n'"$accepted"
expect_status 127 env EDITOR=echo bash -c 'EDITOR notes.txt'
echo "crontab -e ran VISUAL, else EDITOR; $typed and the accepted forms expanded the same way"
