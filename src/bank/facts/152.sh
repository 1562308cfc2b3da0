#!/usr/bin/env bash
# packages: debian-policy
# Debian Policy 2.2.1: main is the archive area of the distribution proper, whose packages need
# nothing outside it; required packages, mirrors and releases are other things.
source "$FACTS"
key area main contrib non-free
policy=$(zcat /usr/share/doc/debian-policy/policy.txt.gz)
expect_contains "$policy" "The *$area* archive area comprises the Debian distribution."
expect_contains "$policy" "None of the packages in the *$area* archive area require software outside of that area to function."
echo "Debian Policy 2.2.1: The *$area* archive area comprises the Debian distribution; none of its packages require software outside of that area"
