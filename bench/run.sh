#!/usr/bin/env bash
# Builds the benchmarks in Release mode into build-bench/ and runs them all,
# each figure printed against its floor: the solving rules against std::log
# and std::from_chars/to_chars, the window's keystroke and CALCOLA chains
# against a bare QLineEdit and QPushButton, start-up time and peak memory
# against a plain Qt window with the same controls.
#
#   BENCH_CPUS    cores to pin to (taskset list); default: the last two
#   STARTUP_RUNS  process runs of each start-up program (default 100)
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"

DIR="$ROOT/build-bench"
build "$DIR" -DCMAKE_BUILD_TYPE=Release -DMIREVANTA_BENCH=ON -DMIREVANTA_SANITIZE=OFF -DBUILD_TESTING=OFF

last=$((JOBS - 1))
CPUS=${BENCH_CPUS:-$((last > 0 ? last - 1 : 0))-$last}
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$CPUS")
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# Both start-up programs print this on every start; it says nothing here.
quiet() { "$@" 2> >(grep -v --line-buffered 'does not support propagateSizeHints' >&2); }

echo "== calc (pinned to cores $CPUS) =="
"${pin[@]}" "$DIR/bench/calc_bench" --benchmark_repetitions=10 --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true --benchmark_color=false >"$DIR/calc_bench.txt"
# The full Google Benchmark report stays in build-bench/calc_bench.txt.
sed -n '/^calc, ns per call/,$p' "$DIR/calc_bench.txt"

echo
echo "== window =="
quiet "${pin[@]}" "$DIR/bench/window_bench" --keys 20000 --presses 3000

echo
echo "== start-up and peak memory =="
quiet "${pin[@]}" "$DIR/bench/startup_bench" --runs "${STARTUP_RUNS:-100}" --warmup 5 \
    "$DIR/bench/startup_product" "$DIR/bench/startup_floor"
