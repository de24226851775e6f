#!/usr/bin/env bash
# Builds and runs every test: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing the solving rules in a
# clang build, then the solving rules alone for 32-bit x86, then once
# normally (whose summary ends the output).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${BENCH_PACKAGES[@]}" "${M32_PACKAGES[@]}" "${LOCALE_PACKAGES[@]}"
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
# Where doubles would be computed in x87 registers: calc/ adds SSE2 double
# arithmetic for this target, and its tests check the shown digits. The
# installed GoogleTest is 64-bit, so the build compiles its own.
m32_dir="$ROOT/build-m32"
cmake -S "$ROOT/calc" -B "$m32_dir" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS=-m32 \
    -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_GTEST_SOURCE=/usr/src/googletest \
    >/dev/null || die "cmake configure failed in $m32_dir"
cmake --build "$m32_dir" -j "$JOBS" || die "build failed in $m32_dir"
ctest --test-dir "$m32_dir" --output-on-failure -j "$JOBS" || status=1

echo "== normal build =="
# With the benchmarks, which this run only smoke-tests for a few iterations.
build "$ROOT/build" -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_BENCH=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" || status=1

[ $status -eq 0 ] || die "some tests failed (see above)"
