#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, without a display.
# With the argument "sanitizers", it does so under ASan and UBSan, into build-sanitizers/; CI gives "ci" and
# "ci-sanitizers", which build into folders of their own with warnings as errors.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages.sh app tests
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
# A gap in the tables would fail dozens of tests; these few say where it is.
ctest --preset "$preset" --tests-regex '^(Content|Entries)\.'
ctest --preset "$preset" --exclude-regex '^(Content|Entries)\.' --parallel "$(nproc)"
