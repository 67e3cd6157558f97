#!/usr/bin/env bash
# Starts the real program on a display of its own and clicks through to a datasheet and an animated
# demonstration. After each click the window must come to show what the driver shows, and the datasheet's
# address must arrive at a stand-in browser.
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
# Clicks on a node, then waits for the window to show what the driver shows after the same clicks, once all
# has come to rest.
clicks='tick 1'
click() {
    read -r x y < <(centre_of "$clicks" "$1")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    clicks+="\ntap $1\ntick 100"
    printf '%b\nshot %s\n' "$clicks" "$work/expected.png" | build/corvane-drive >/dev/null
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        build/corvane-grab "$window" "$work/expected.png" "${TMPDIR:-/tmp}/real-window-$1.png"
}

env -u QT_QPA_PLATFORM PATH="$work:$PATH" XDG_RUNTIME_DIR="$work" build/corvane &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Corvane catalogue' | sed -n 1p)
click btn_4e
click btds_kdk_english
click bt_screens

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
