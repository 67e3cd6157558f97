#!/usr/bin/env bash
# Installs what is missing, builds the catalogue and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh app tests
cmake --preset release --log-level=WARNING
cmake --build --preset release --target corvane

if [[ $(uname) == Linux && -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "build/corvane is ready, but it needs a display: run this from a desktop, or set DISPLAY." >&2
    exit 1
fi
exec build/corvane
