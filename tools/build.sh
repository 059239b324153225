#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or $KV_BUILD_DIR).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$here/build}
bash "$here/tools/setup-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
    # A new folder compiles everything, which unity batches make much cheaper; KV_UNITY=OFF
    # keeps every file on its own, for a folder meant for many one-file rebuilds.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_UNITY="${KV_UNITY:-ON}"
elif grep -q '^KV_UNITY:BOOL=ON$' "$build/CMakeCache.txt" && git -C "$here" rev-parse 2>/dev/null; then
    # The .cpp files changed since the last commit leave their batches: the first build after
    # a file joins the list recompiles its old batch, every later one that file alone.
    edited=$(git -C "$here" status --porcelain --untracked-files=all -- src tests | awk '$NF ~ /\.cpp$/ { print $NF }' | sort | paste -sd ';')
    if [ "$edited" != "$(sed -n 's/^KV_UNITY_SKIP:STRING=//p' "$build/CMakeCache.txt")" ]; then
        cmake "$build" -DKV_UNITY_SKIP="$edited" >/dev/null
    fi
fi
cmake --build "$build" -j "${KV_JOBS:-$(nproc)}" "$@"
