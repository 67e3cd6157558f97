#!/usr/bin/env bash
# Starts the real program of a build folder, build/ unless given, on a display of its own and clicks through to
# a datasheet and an animated demonstration. After each click the window must come to show what the driver
# shows, and the datasheet's address must arrive at a stand-in browser. Then again on a small screen with a
# window manager and a fractional scale, where the window must open wholly inside the screen, frame included.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1:-} != --inside ]]; then
    build=${1:-build}
    xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' tests/real_window.sh --inside "$build" 1
    exec xvfb-run --auto-servernum --server-args='-screen 0 1024x600x24' tests/real_window.sh --inside "$build" 1.25
fi
build=$2 scale=$3

work=$(mktemp -d)
trap 'kill ${app:-} ${manager:-} 2>/dev/null; rm -rf "$work"' EXIT
printf '#!/bin/sh\necho "$1" >>%s/opened\n' "$work" >"$work/xdg-open"
chmod +x "$work/xdg-open"
if [[ $scale != 1 ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    for _ in {1..100}; do
        xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break
        sleep 0.1
    done
fi

env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scale" PATH="$work:$PATH" XDG_RUNTIME_DIR="$work" "$build/corvane" &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Corvane catalogue' | sed -n 1p)
sleep 1

# The window's place and size in device pixels, and its frame's left, right, top and bottom.
geometry=$(xwininfo -id "$window")
field() { sed -nE "s/^ *$1: *(-?[0-9]+)$/\1/p" <<<"$geometry"; }
left=$(field 'Absolute upper-left X') top=$(field 'Absolute upper-left Y')
width=$(field Width) height=$(field Height)
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | grep -oE '[0-9]+(, [0-9]+){3}' || echo '0, 0, 0, 0')
IFS=', ' read -r frame_left frame_right frame_top frame_bottom <<<"$frame"
if ((left - frame_left < 0 || top - frame_top < 0 || left + width + frame_right > screen_width ||
    top + height + frame_bottom > screen_height)); then
    echo "At scale $scale the window, ${width} x ${height} at $left, $top with a frame of $frame, leaves the" \
        "${screen_width} x ${screen_height} screen" >&2
    exit 1
fi

# The driver knows where a node stands after the given commands; the window shows the stage scaled to fit.
centre_of() {
    printf '%b\nnodes %s\n' "$1" "$2" | "$build/corvane-drive" | tail -n 1 | grep -oE '"box":\[[^]]*' | sed -n 1p |
        tr '[' ',' | awk -F, -v w="$width" -v h="$height" '{
            s = w / 1280 < h / 800 ? w / 1280 : h / 800
            printf "%d %d\n", int((w - 1280 * s) / 2 + 0.5) + ($2 + $4 / 2) * s, int((h - 800 * s) / 2 + 0.5) + ($3 + $5 / 2) * s
        }'
}
# Clicks on a node. At full size it then waits for the window to show what the driver shows after the same
# clicks, once all has come to rest.
clicks='tick 1'
click() {
    read -r x y < <(centre_of "$clicks" "$1")
    xdotool mousemove --window "$window" "$x" "$y" click 1
    clicks+="\ntap $1\ntick 100"
    [[ $scale == 1 ]] || return 0
    printf '%b\nshot %s\n' "$clicks" "$work/expected.png" | "$build/corvane-drive" >/dev/null
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
        "$build/corvane-grab" "$window" "$work/expected.png" "${TMPDIR:-/tmp}/real-window-$1.png"
}

click btn_4e
click btds_kdk_english
[[ $scale != 1 ]] || click bt_screens

for _ in {1..300}; do
    [[ -s $work/opened ]] && break
    sleep 0.1
done
opened=$(cat "$work/opened" 2>/dev/null || true)
if [[ $opened != https://*/pdfs/cctv/us/English_us_VOB265W.pdf ]]; then
    echo "At scale $scale the real window did not open the datasheet; the browser got: ${opened:-nothing}" >&2
    exit 1
fi
echo "At scale $scale, in a window of ${width} x ${height} pixels, the real window opened $opened"
