#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (with the application, in build/ or $BUILD_DIR)
# and runs them all in one go: every Google Benchmark program in build/bench/ (offscreen), then
# bench/x11_bench.py, which measures the application beside a bare Qt window under Xvfb and
# prints the table of every figure. Takes about a minute.
# Arguments go to every Google Benchmark program, e.g. --benchmark_filter=PaintMonth.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
BUILD_DIR=$build_dir BUILD_TARGET=benchmarks scripts/build.sh -DQUORVEL_BENCH=ON

export LANG=C LC_ALL=C
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

status=0
for program in "$build_dir"/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$program" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" || status=1
  echo
done
/usr/bin/python3 bench/x11_bench.py --quorvel "$build_dir/quorvel" --bare "$build_dir/bench/bare_window" \
  --results "$results" || status=1
exit $status
