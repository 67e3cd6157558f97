#!/usr/bin/env bash
# Starts the real program on a display of its own, clicks through to a datasheet, and waits for the address
# to arrive at a stand-in browser.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' tests/real_window.sh --inside
fi

work=$(mktemp -d)
trap 'kill "${app:-}" 2>/dev/null; rm -rf "$work"' EXIT
printf '#!/bin/sh\necho "$1" >>%s/opened\n' "$work" >"$work/xdg-open"
chmod +x "$work/xdg-open"

# The driver knows where a node stands after the given commands.
centre_of() {
    printf '%b\nnodes %s\n' "$1" "$2" | build/corvane-drive | tail -n 1 | grep -oE '"box":\[[^]]*' | sed -n 1p |
        tr '[' ',' | awk -F, '{ printf "%d %d\n", $2 + $4 / 2, $3 + $5 / 2 }'
}
click() {
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

env -u QT_QPA_PLATFORM PATH="$work:$PATH" XDG_RUNTIME_DIR="$work" build/corvane &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Corvane catalogue' | sed -n 1p)
click "$(centre_of 'tick 1' btn_4e)"
click "$(centre_of 'tick 1\ntap btn_4e' btds_kdk_english)"

for _ in {1..300}; do
    [[ -s $work/opened ]] && break
    sleep 0.1
done
opened=$(cat "$work/opened" 2>/dev/null || true)
if [[ $opened != https://*/pdfs/cctv/us/English_us_VOB265W.pdf ]]; then
    echo "The real window did not open the datasheet; the browser got: ${opened:-nothing}" >&2
    exit 1
fi
echo "The real window opened $opened"
