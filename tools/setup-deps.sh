#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# Safe to run again: packages already present are skipped, and apt is only
# consulted when something is missing.
#
#   --fuzz      also clang, its sanitizer and libFuzzer runtimes and the
#               symbolizer (tools/fuzz.sh)
#   --sanitize  also what the sanitized test run needs (tools/sanitize.sh)
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache
    libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-mixer1.2-dev
    zlib1g-dev libgl1-mesa-dev libglu1-mesa-dev libglew-dev libgl1-mesa-dri
    xvfb xauth
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
)

for option in "$@"; do
    case "$option" in
    --fuzz) packages+=(clang libclang-rt-dev llvm) ;;
    --sanitize) packages+=(libasan8 libubsan1) ;;
    *)
        echo "setup-deps.sh: unknown option $option (--fuzz, --sanitize)" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
