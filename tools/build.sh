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
fi
cmake --build "$build" -j "${KV_JOBS:-$(nproc)}" "$@"
