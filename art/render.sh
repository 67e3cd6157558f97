#!/bin/sh
# Renders the catalogue's pictures into assets/. Usage: art/render.sh [group [name...]]
set -eu

missing=
for package in povray povray-includes fonts-inter librsvg2-bin python3-fonttools python3-numpy python3-pil; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
if [ -n "$missing" ]; then
    [ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends $missing
fi

cd "$(dirname "$0")"
exec /usr/bin/python3 -m pipeline "$@"
