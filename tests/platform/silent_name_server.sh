#!/usr/bin/env bash
# Runs the fetcher's test of quitting during a name lookup in namespaces of its own, where the resolver asks a
# name server on loopback that the test holds and never answers. Exits 77, a skip, where namespaces are refused.
set -euo pipefail
tests=$1
namespaces=(unshare --user --map-root-user --mount --net)
if ! "${namespaces[@]}" true 2>/dev/null; then
    echo "This machine gives no namespaces, so quitting during a silent lookup is not tried."
    exit 77
fi
exec "${namespaces[@]}" bash -c '
    set -euo pipefail
    ip link set lo up
    conf=$(mktemp)
    trap "rm -f $conf" EXIT
    printf "nameserver 127.0.0.1\noptions timeout:30 attempts:1\n" >"$conf"
    mount --bind "$conf" /etc/resolv.conf
    CORVANE_SILENT_NAME_SERVER=1 "$0" --gtest_filter=NativeHttpTest.QuitsAtOnceWhileANameServerNeverAnswers' "$tests"
