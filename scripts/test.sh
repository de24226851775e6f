#!/usr/bin/env bash
# Builds and runs every test: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing the solving rules in a
# clang build, then the solving rules alone for 32-bit x86 (on x86 machines),
# then the program alone without libxcb, then once normally (whose summary
# ends the output).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# The 32-bit x86 stage needs an x86 machine: g++-multilib exists only on
# amd64, and on i386 the stage is the native build.
arch=$(dpkg --print-architecture 2>/dev/null || echo unknown)
m32_skip=""
case "$arch" in
    amd64) m32_packages=("${M32_PACKAGES[@]}") ;;
    i386) m32_packages=(googletest) ;;
    *)
        m32_packages=()
        m32_skip="left out: this machine is $arch, and the stage needs amd64 (with g++-multilib) or i386"
        ;;
esac
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${BENCH_PACKAGES[@]}" "${m32_packages[@]}" "${LOCALE_PACKAGES[@]}"
ensure_locale it_IT UTF-8

export QT_QPA_PLATFORM=offscreen
# The calc tests' comma-locale case fails, rather than skips, without it.
export MIREVANTA_COMMA_LOCALE=it_IT.UTF-8
status=0

echo "== sanitized build (address, undefined) =="
build "$ROOT/build-sanitize" -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$ROOT/scripts/lsan.supp" \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$JOBS" || status=1

echo "== fuzzing (clang, libFuzzer) =="
fuzz_dir="$ROOT/build-fuzz"
cmake -S "$ROOT" -B "$fuzz_dir" -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON \
    -DMIREVANTA_FUZZ=ON >/dev/null || die "cmake configure failed in $fuzz_dir"
# Only the fuzz target: the rest of this build would repeat the others.
cmake --build "$fuzz_dir" -j "$JOBS" --target calc_fuzz || die "build failed in $fuzz_dir"
ctest --test-dir "$fuzz_dir" -L fuzz --no-tests=error --output-on-failure || status=1

echo "== 32-bit x86 build (calc alone, g++ -m32) =="
if [ -n "$m32_skip" ]; then
    echo "$m32_skip"
else
    # Where doubles would be computed in x87 registers: calc/ adds SSE2 double
    # arithmetic for this target, and its tests check the shown digits. The
    # installed GoogleTest is 64-bit, so the build compiles its own.
    m32_dir="$ROOT/build-m32"
    cmake -S "$ROOT/calc" -B "$m32_dir" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS=-m32 \
        -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_GTEST_SOURCE=/usr/src/googletest \
        >/dev/null || die "cmake configure failed in $m32_dir"
    cmake --build "$m32_dir" -j "$JOBS" || die "build failed in $m32_dir"
    ctest --test-dir "$m32_dir" --output-on-failure -j "$JOBS" || status=1
fi

echo "== build without libxcb (the program alone) =="
# Where pkg-config finds no libxcb the window is placed without asking the
# window manager; this keeps that build compiling.
noxcb_dir="$ROOT/build-noxcb"
PKG_CONFIG_LIBDIR=/nonexistent cmake -S "$ROOT" -B "$noxcb_dir" -DMIREVANTA_WERROR=ON \
    >/dev/null || die "cmake configure failed in $noxcb_dir"
cmake --build "$noxcb_dir" -j "$JOBS" --target mirevanta || die "build failed in $noxcb_dir"
if nm "$noxcb_dir/window/libwindow.a" | grep ' U xcb_' >/dev/null; then
    die "the build without libxcb still calls libxcb"
fi

echo "== normal build =="
# With the benchmarks, which this run only smoke-tests for a few iterations.
build "$ROOT/build" -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_BENCH=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" || status=1

[ $status -eq 0 ] || die "some tests failed (see above)"
