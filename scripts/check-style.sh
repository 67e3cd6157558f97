#!/usr/bin/env bash
# Checks the formatting, and that every include points down the list of rooms.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

above=
for room in shell about tools pages popups filter selector state look prose catalogue scene platform; do
    if [[ -n $above ]] && grep -rnE "#include \"($above)/" "src/$room"; then
        echo "These includes point upward." >&2
        exit 1
    fi
    above+=${above:+|}$room
done
