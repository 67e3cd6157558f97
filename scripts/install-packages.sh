#!/usr/bin/env bash
# Installs the missing packages of the given groups of packages.txt. While another apt is at work, it waits for
# it, half an hour at most; CORVANE_APT_PATIENCE sets that wait in seconds.
set -euo pipefail

groups=$(IFS='|' && echo "$*")
mapfile -t wanted < <(sed -nE "s/^($groups) +//p" "$(dirname "$0")/packages.txt" | tr ' ' '\n')

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    if [[ " $* " == *' app '* ]]; then
        echo "This is not Debian 12, so nothing is installed for you. The build needs a C++20 compiler, CMake 3.25," >&2
        echo "Qt 6.4 or later and the Inter typeface; on Debian 12 that is: ${wanted[*]}" >&2
    else
        echo "This is not Debian 12, so nothing is installed for you. On Debian 12 this needs: ${wanted[*]}" >&2
    fi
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

patience=${CORVANE_APT_PATIENCE:-1800}
if [[ ! $patience =~ ^[0-9]+$ ]]; then
    echo "CORVANE_APT_PATIENCE is the longest wait for another apt, in seconds; it is \"$patience\"." >&2
    exit 1
fi
((patience % 60 != 0 || patience == 0)) && limit="$patience seconds" || limit="$((patience / 60)) minutes"
[[ $limit != '1 '* ]] || limit=${limit%s}
deadline=$((SECONDS + patience))

# On a freshly booted machine another apt is often at work. apt-get update takes the lock of the package lists,
# apt-get install those of apt's archives and of dpkg, where dpkg's own lock is held while dpkg runs.
eval "$(apt-config shell lists Dir::State::lists/d archives Dir::Cache::Archives/d status Dir::State::status/f)"
admin=$(dirname "$status")
locks=("${lists}lock" "${archives}lock" "$admin/lock-frontend" "$admin/lock")

# They lock with fcntl, which /proc/locks lists by device, as hexadecimal major and minor numbers, and inode.
# Prints the pid of a process that holds one of the locks, and the lock; fails when none is held.
held() {
    local lock major minor inode kind pid device lock_major lock_minor lock_inode
    for lock in "${locks[@]}"; do
        [[ -e $lock ]] || continue
        read -r major minor inode < <(stat -c '%Hd %Ld %i' "$lock")
        while read -r _ kind _ _ pid device _; do
            [[ $kind != '->' ]] || continue # a process waiting for a lock, not holding it
            IFS=: read -r lock_major lock_minor lock_inode <<<"$device"
            if ((16#$lock_major == major && 16#$lock_minor == minor && lock_inode == inode)); then
                echo "$pid $lock"
                return 0
            fi
        done </proc/locks
    done
    return 1
}

# Says once that the script waits, whoever does the waiting: the flag is a file, as apt-get's output is read in
# a subshell.
said=$(mktemp)
trap 'rm -f "$said"' EXIT
say_waiting() {
    [[ -s $said ]] || echo "Another apt is at work; waiting for it to finish (at most $limit)." | tee "$said"
}

# Waits while another process holds one of the locks; at the deadline it names the process.
wait_for_locks() {
    local holder pid lock command
    while holder=$(held); do
        read -r pid lock <<<"$holder"
        if ((SECONDS >= deadline)); then
            command=$(ps -o args= -p "$pid") && command=" ($command)" || command=', which has just ended'
            echo "After $limit another apt still holds $lock: process $pid$command." >&2
            echo "Once it has finished, run this again." >&2
            exit 1
        fi
        say_waiting
        sleep 1
    done
}

# Runs apt-get with the given arguments once the locks are free, its output through the sed script $1. Should
# another apt take a lock in between, apt-get waits for dpkg's, for what is left of the wait, and its lines that
# say so become the script's one message; for the lists or the archives it gives up at once, and then the
# script waits and runs it again.
apt_get() {
    local filter=$1 status line
    shift
    while true; do
        wait_for_locks
        status=0
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q \
            -o DPkg::Lock::Timeout="$((deadline > SECONDS ? deadline - SECONDS : 0))" "$@" |
            sed -nu -E "/^Waiting for cache lock/{s/.*/waiting/p;d}; $filter" |
            while IFS= read -r line; do
                if [[ $line == waiting ]]; then say_waiting; else printf '%s\n' "$line"; fi
            done || status=$?
        if ((status == 0)) || ! held >/dev/null; then
            return "$status"
        fi
    done
}

echo "Installing ${missing[*]}, and what they need. Reading the package lists first:"
apt_get 's/^/  /p' update
# A line for each package as it arrives and as it is set up.
apt_get 's/^Get:[0-9]+ .* ([^ ]+) [^ ]+ [^ ]+ \[(.*)\]$/  fetched \1 (\2)/p; s/^Setting up ([^ ]+) .*/  set up \1/p' \
    install -y --no-install-recommends "${missing[@]}"
echo "Installed."
