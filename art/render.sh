#!/bin/sh
# Renders the catalogue's pictures into assets/. Usage: art/render.sh [group [name...]]
set -eu

cd "$(dirname "$0")"
../scripts/install-packages.sh art
exec /usr/bin/python3 -m pipeline "$@"
