#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into its own folder (build-sanitize/, or $KV_SANITIZE_BUILD_DIR) and runs it
# through CTest under Xvfb. Any sanitizer report fails the run, also one from a
# program a test starts: every report goes to a log file, and the run fails
# when any log file appears. Extra arguments go to ctest (e.g. -R Macro).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_SANITIZE_BUILD_DIR:-$here/build-sanitize}
jobs=${KV_JOBS:-$(nproc)}

bash "$here/tools/setup-deps.sh" --sanitize
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BENCH=OFF \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
fi
# The build runs our own tools (art, text packing); their leaks at exit are
# not what this run is about.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" -j "$jobs"

logs=$build/sanitizer-logs
rm -rf "$logs"
mkdir -p "$logs"

# Mesa's software driver is loaded and unloaded with every OpenGL video mode;
# unloaded, its frames read "<unknown module>" at the leak check and no
# suppression can name them. Kept loaded for the whole run, only libX11's few
# hundred bytes per video mode remain, and the suppression file names those.
# ASan then no longer comes first in the library list, hence the link-order
# check is off.
multiarch=$(gcc -print-multiarch 2>/dev/null || echo x86_64-linux-gnu)
swrast=""
for candidate in "/usr/lib/$multiarch/dri/swrast_dri.so" /usr/lib/dri/swrast_dri.so; do
    if [ -f "$candidate" ]; then
        swrast=$candidate
        break
    fi
done
[ -n "$swrast" ] || echo "sanitize.sh: Mesa's swrast_dri.so not found; OpenGL tests may report graphics leaks" >&2

run_env=(
    "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=1:halt_on_error=1:log_path=$logs/asan"
    "LSAN_OPTIONS=suppressions=$here/tools/lsan-graphics.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$logs/ubsan"
)
[ -z "$swrast" ] || run_env+=("LD_PRELOAD=$swrast")

cd "$build"
run=(env "${run_env[@]}" ctest --output-on-failure -j "$jobs" --timeout 900 "$@")
status=0
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}" || status=$?
else
    "${run[@]}" || status=$?
fi

reports=$(find "$logs" -type f | sort)
if [ -n "$reports" ]; then
    echo "sanitize.sh: sanitizer reports:" >&2
    for report in $reports; do
        echo "==== $report" >&2
        cat "$report" >&2
    done
    status=1
fi
if [ "$status" -eq 0 ]; then
    echo "sanitize.sh: every test passed with no sanitizer report"
fi
exit "$status"
