#!/usr/bin/env bash
# Measures launch, response, rest, memory and size on a release build. It takes about six minutes.
set -euo pipefail
cd "$(dirname "$0")"

# The parts of the bench, each with what it measures.
parts=(
    "launch    launch to the painted intro, against an empty Qt window, and the program's size"
    "response  tap to picture on every page, tab and pop-up, a tick of each spin, slider and filter, at two sizes"
    "memory    memory through three rounds of every page, and the processor at rest"
    "version   a version file on the main thread, and tap to the update page"
)
usage() {
    echo "usage: ./bench.sh [PART]..."
    echo "Measures the parts named, or all of them:"
    printf '  %s\n' "${parts[@]}"
}
for named in "$@"; do
    case $named in
    -h | --help)
        usage
        exit 0
        ;;
    esac
    known=false
    for part in "${parts[@]}"; do
        [[ ${part%% *} == "$named" ]] && known=true
    done
    if ! $known; then
        echo "bench.sh: there is no part \"$named\"" >&2
        usage >&2
        exit 2
    fi
done

scripts/install-packages.sh app tests window
cmake --preset release --log-level=WARNING
cmake --build --preset release --target corvane corvane-bench corvane-empty-window
xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' build/corvane-bench "$@"
