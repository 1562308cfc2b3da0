#!/usr/bin/env bash
# packages: man-db
# man man: arguments within [ ] are optional, and ... means repeatable.
source "$FACTS"
key brackets 'any or all arguments within [ ] are optional' 'type [ ] exactly as shown' 'exactly once' 'expanded by the shell'
text=$(man -P cat man 2>/dev/null)
expect_contains "$text" "[-abc] $brackets"
expect_contains "$text" 'argument ... argument is repeatable'
expect_contains "$(man -P cat ls 2>/dev/null)" 'ls [OPTION]... [FILE]...'
echo "man man: [-abc] $brackets"
