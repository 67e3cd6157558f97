#!/usr/bin/env bash
# Measures launch, response, rest, memory and size on a release build. It takes about six minutes.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh app tests window
cmake --preset release --log-level=WARNING
cmake --build --preset release --target corvane corvane-bench corvane-empty-window
xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' build/corvane-bench "$@"
