#!/usr/bin/env bash
# Installs what is missing, builds the driver and renews the README's screenshots, which are the tests' reference
# pictures too. Look at them before committing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh app tests
cmake --preset release --log-level=WARNING
cmake --build --preset release --target corvane-drive
build/corvane-drive <docs/screens.txt | { ! grep '"ok":false'; }
