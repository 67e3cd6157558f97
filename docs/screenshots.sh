#!/usr/bin/env bash
# Renews the README's screenshots, which are the tests' reference pictures too. Look at them before committing.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build --preset release --target corvane-drive
build/corvane-drive <docs/screens.txt | { ! grep '"ok":false'; }
