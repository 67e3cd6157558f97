#!/usr/bin/env bash
# Runs clang-tidy over the app's sources as CI compiles them. It needs CI's build-ci/ (./test.sh ci makes it).
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z 'src/*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build-ci --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
