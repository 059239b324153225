#!/usr/bin/env bash
# Sets up, builds and runs every test. The OpenGL tests need a display, so the
# whole run goes under xvfb-run (Mesa's software renderer) when none is set.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$here/build}
bash "$here/tools/build.sh"
cd "$build"
run=(ctest --output-on-failure -j "${KV_JOBS:-$(nproc)}" --timeout 300 "$@")
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
fi
exec "${run[@]}"
