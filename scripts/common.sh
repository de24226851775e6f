# Shared by the start and test commands: package installation and the build.
set -euo pipefail

die() {
    echo "error: $*" >&2
    exit 1
}

# Installs the Debian packages that are missing; does nothing when all are there.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand"
    [ "$(id -u)" -eq 0 ] || die "these packages are missing and installing them needs root: ${missing[*]}"
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null || die "apt-get update failed"
    apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null ||
        die "apt-get install failed for: ${missing[*]}"
}

BUILD_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev fonts-liberation)
TEST_PACKAGES=(libgtest-dev)
# The fuzz stage of the test command: clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The install test presses a button of the installed program on an X server.
DESKTOP_TEST_PACKAGES=(xvfb xdotool openbox x11-utils imagemagick)
BENCH_PACKAGES=(libbenchmark-dev)

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null || die "cmake configure failed in $dir"
    cmake --build "$dir" -j "$JOBS" || die "build failed in $dir"
}
