#!/usr/bin/env bash
# Builds the calculator and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
build "$ROOT/build" -DBUILD_TESTING=OFF
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ] ||
    die "no display: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY unset)"
[ -x "$ROOT/build/mirevanta" ] || die "the window is not built yet: this step builds the solving rules only"
exec "$ROOT/build/mirevanta"
