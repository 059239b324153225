#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer and the address and
# undefined-behaviour sanitizers into their own folder (build-fuzz/, or
# $KV_FUZZ_BUILD_DIR), then runs one target from its seed corpus.
#
#   bash tools/fuzz.sh TARGET [SECONDS]   run TARGET for SECONDS (default 60)
#   bash tools/fuzz.sh --list             the targets
#
# New inputs that reach new code are kept in <build>/corpus/TARGET between
# runs. An input that crashes, leaks, times out or trips a sanitizer is left in
# <build>/crashes/TARGET/; replay it with  <build>/fuzz_TARGET <that file>.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_FUZZ_BUILD_DIR:-$here/build-fuzz}

usage() {
    echo "usage: bash tools/fuzz.sh TARGET [SECONDS] | --list" >&2
    exit 2
}
[ $# -ge 1 ] || usage
target=$1
seconds=${2:-60}
case "$seconds" in '' | *[!0-9]*) usage ;; esac

bash "$here/tools/setup-deps.sh" --fuzz
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$here/fuzz" -B "$build" -G Ninja
fi
cmake --build "$build" -j "${KV_JOBS:-$(nproc)}"

if [ "$target" = "--list" ]; then
    cat "$build/targets.txt"
    exit 0
fi
if ! grep -qx -- "$target" "$build/targets.txt"; then
    echo "fuzz.sh: no target '$target'; the targets are:" >&2
    cat "$build/targets.txt" >&2
    exit 2
fi

# Seeds are remade every run from our writers and data files; only this
# target's folder is replaced, so runs of other targets can go on meanwhile.
fresh=$(mktemp -d "$build/seeds-new.XXXXXX")
"$build/kvfuzzseeds" "$fresh"
mkdir -p "$build/seeds" "$fresh/$target"
rm -rf "$build/seeds/$target"
mv "$fresh/$target" "$build/seeds/$target"
rm -rf "$fresh"
corpus=$build/corpus/$target
crashes=$build/crashes/$target
mkdir -p "$corpus" "$crashes"

# Undefined behaviour already stops the run (the build does not recover from
# it); these add its stack and keep leak checking on.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
status=0
# Standard output is closed: readers print their complaints there.
"$build/fuzz_$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -close_fd_mask=1 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$build/seeds/$target" || status=$?
if [ "$status" -ne 0 ]; then
    echo "fuzz.sh: $target failed; the input is in $crashes/. Replay it with:" >&2
    echo "    $build/fuzz_$target $crashes/<file>" >&2
fi
exit "$status"
