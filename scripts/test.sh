#!/usr/bin/env bash
# Builds and runs every test: once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a minute of fuzzing the solving rules in a
# clang build, then once normally (whose summary ends the output).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${DESKTOP_TEST_PACKAGES[@]}" \
    "${BENCH_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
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

echo "== normal build =="
# With the benchmarks, which this run only smoke-tests for a few iterations.
build "$ROOT/build" -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_BENCH=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" || status=1

[ $status -eq 0 ] || die "some tests failed (see above)"
