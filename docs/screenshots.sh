#!/usr/bin/env bash
# Makes the README's screenshots with the driver.
set -euo pipefail
cd "$(dirname "$0")/.."

build/corvane-drive <<'COMMANDS' | { ! grep '"ok":false'; }
tick 1
tap bt_mfz
tick 10
shot docs/intro.png
tap bt_mfz_on
tap btn_4e
tick 10
shot docs/page.png
tap btn_10e
tap bt_wdr
tick 10
shot docs/demonstration.png
tap btn_home
tap btn_skus_on
tap btn_fov_on
drag sld_list/sliderKnob 60
tick 10
shot docs/tools.png
COMMANDS
