#!/usr/bin/env bash
# Builds and runs every test: once normally, once under AddressSanitizer
# and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
status=0

echo "== sanitized build (address, undefined) =="
build "$ROOT/build-sanitize" -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON -DMIREVANTA_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$ROOT/scripts/lsan.supp" \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$JOBS" || status=1

echo "== normal build =="
build "$ROOT/build" -DBUILD_TESTING=ON -DMIREVANTA_WERROR=ON
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" || status=1

[ $status -eq 0 ] || die "some tests failed (see above)"
