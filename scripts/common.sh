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

# libxcb1-dev (also pulled in by qt6-base-dev, through libx11-dev) and pkgconf,
# which finds it: the window's placement speaks to the X server itself.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev libxcb1-dev pkgconf fonts-liberation)
TEST_PACKAGES=(libgtest-dev)
# The fuzz stage of the test command: clang and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-dev)
# The desktop test: the installed program on X servers under openbox and twm,
# driven with xdotool, its window read with xprop, xwininfo and xev, its
# pictures compared with ImageMagick.
DESKTOP_TEST_PACKAGES=(xvfb xdotool openbox twm x11-utils imagemagick)
BENCH_PACKAGES=(libbenchmark-dev)
# The 32-bit x86 stage of the test command: g++ -m32, and GoogleTest's sources to build for it.
M32_PACKAGES=(g++-multilib googletest)
# localedef and the locale sources, for the comma-locale case of the calc tests.
LOCALE_PACKAGES=(locales)

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

# ensure_locale SOURCE CHARMAP: generates the locale SOURCE.CHARMAP (it_IT
# UTF-8: it_IT.UTF-8) when it is missing; does nothing when it is there.
ensure_locale() {
    local name="$1.$2"
    # locale -a lists it_IT.UTF-8 as it_IT.utf8.
    local listed
    listed="$1.$(tr -d '-' <<<"${2,,}")"
    locale -a 2>/dev/null | grep -xF "$listed" >/dev/null && return 0
    command -v localedef >/dev/null || die "localedef not found: install the package locales"
    [ "$(id -u)" -eq 0 ] ||
        die "locale $name is missing and generating it needs root: localedef -i $1 -f $2 $name"
    echo "Generating locale $name ..."
    localedef -i "$1" -f "$2" "$name" || die "localedef failed for $name"
}

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" "$@" >/dev/null || die "cmake configure failed in $dir"
    cmake --build "$dir" -j "$JOBS" || die "build failed in $dir"
}
