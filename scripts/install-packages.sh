#!/usr/bin/env bash
# Installs the missing packages of the given groups of packages.txt.
set -euo pipefail

groups=$(IFS='|' && echo "$*")
mapfile -t wanted < <(sed -nE "s/^($groups) +//p" "$(dirname "$0")/packages.txt" | tr ' ' '\n')

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs a C++20 compiler, CMake 3.25," >&2
    echo "Qt 6.4 or later and the Inter typeface; on Debian 12 that is: ${wanted[*]}" >&2
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

# On a freshly booted machine another apt is often at work, holding the package lists' lock or dpkg's. apt and
# dpkg lock with fcntl, which /proc/locks lists by inode: wait while it is held, at most half an hour, saying
# so once. Should another apt take dpkg's lock again in between, apt-get itself waits as long.
patience=1800
said=
wait_for_lock() {
    local waited=0
    while [[ -e $1 ]] && grep -q ":$(stat -c %i "$1") " /proc/locks && ((waited < patience)); do
        [[ -n $said ]] || echo "Another apt is at work; waiting for it to finish (at most $((patience / 60)) minutes)."
        said=1
        sleep 1
        ((waited += 1))
    done
}

echo "Installing ${missing[*]}, and what they need. Reading the package lists first:"
wait_for_lock /var/lib/apt/lists/lock
"${as_root[@]}" apt-get update -q | sed -u 's/^/  /'
# A line for each package as it arrives and as it is set up.
wait_for_lock /var/lib/dpkg/lock-frontend
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout="$patience" "${missing[@]}" |
    sed -nu -E 's/^Get:[0-9]+ .* ([^ ]+) [^ ]+ [^ ]+ \[(.*)\]$/  fetched \1 (\2)/p; s/^Setting up ([^ ]+) .*/  set up \1/p'
echo "Installed."
