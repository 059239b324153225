#!/usr/bin/env bash
# Sets up, builds and runs the game from its own folder (build/game).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KV_BUILD_DIR:-$here/build}
bash "$here/tools/build.sh" --target kravmor game_data
cd "$build/game"
exec ./kravmor "$@"
