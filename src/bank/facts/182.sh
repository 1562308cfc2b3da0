#!/usr/bin/env bash
# packages: vim nano bsdutils apt
# needs: package-lists
# vim and nano run in a terminal with no display; emacs-nox is Emacs without GUI support;
# gedit is a GTK program of the GNOME desktop.
source "$FACTS"
key first vim gedit
key second nano gedit
key third emacs gedit
# Starts the editor in a pseudo-terminal with no display and, once it shows its screen (or has
# ended), leaves it; prints the screen.
screen_of() {
    rm -f typescript ended
    (
        for _ in $(seq 300); do
            [ -e ended ] && break
            tr -d '\0' 2>/dev/null < typescript | grep -q -e '"f.txt" \[New\]' -e 'GNU nano' && break
            sleep 0.2
        done
        sleep 0.5; printf '\033:qa!\r'; sleep 1; printf '\030'; sleep 1
    ) | {
        env -u DISPLAY -u WAYLAND_DISPLAY TERM=xterm timeout 120 \
            script -q -f -e -c "$1 f.txt" typescript >/dev/null 2>&1 || true
        touch ended
    }
    tr -d '\0' < typescript
}
expect_contains "$(screen_of "$first")" '"f.txt" [New]'
expect_contains "$(screen_of "$second")" 'GNU nano'
case $third in emacs) pkg=emacs-nox ;; *) pkg=$third ;; esac
desc=$(apt-cache show --no-all-versions "$pkg" | grep '^Description:')
expect_eq "$desc" 'Description: GNU Emacs editor (without GUI support)'
gedit=$(apt-cache show --no-all-versions gedit)
expect_contains "$gedit" 'Description: popular text editor for the GNOME desktop environment'
expect_match "$(apt-cache depends gedit)" 'Depends: libgtk-3-0'
echo "vim and nano ran in a terminal with no display; $pkg: $desc; gedit: GNOME, needs GTK"
