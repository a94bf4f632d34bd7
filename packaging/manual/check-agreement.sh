#!/bin/sh
# The options listed in options.txt are the ones --help prints, the man page
# describes and the README names; --help ends with status 0 without a display.
#   check-agreement.sh GAME options.txt grovetide.6 README.md
set -eu
game=$1 options=$2 page=$3 readme=$4
failed=0
complain() { echo "manual_agrees: $*" >&2; failed=1; }

help=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --help) || complain "--help ended with status $?"
names=$(grep -o '^--[a-z-]*' "$options")
[ -n "$names" ] || complain "$options lists no option"
for name in $names; do
    line=$(grep "^$name\( \|\$\)" "$options")
    printf '%s\n' "$help" | grep -qxF "  $line" || complain "--help does not list '$line'"
    printf '%s\n' "$help" | head -n 1 | grep -qF -- "$name" || complain "the usage line lacks $name"
    roff=$(printf '%s' "$name" | sed 's/-/\\\\-/g')
    grep -qE "^\.BI? \"?$roff( |\"|\$)" "$page" || complain "the man page has no entry for $name"
    grep -qE -- "$name([^a-z-]|$)" "$readme" || complain "the README never names $name"
done
# Nothing the game reads is missing from the list.
for name in $(printf '%s\n' "$help" | head -n 1 | grep -o -- '--[a-z-]*' | sort -u); do
    printf '%s\n' "$names" | grep -qx -- "$name" || complain "the usage line names $name, which options.txt lacks"
done
exit $failed
