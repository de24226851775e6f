#!/usr/bin/env bash
# Builds the calculator and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ] ||
    die "no display: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY unset)"
ensure_packages "${BUILD_PACKAGES[@]}"
build "$ROOT/build-app" -DBUILD_TESTING=OFF
exec "$ROOT/build-app/app/mirevanta"
