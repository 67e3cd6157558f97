#!/usr/bin/env bash
# Runs clang-tidy over the app's sources. It needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z 'src/*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
