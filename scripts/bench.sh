#!/usr/bin/env bash
# Installs what is missing, builds Quorvel with its benchmarks (the normal build, in build/ or
# $BUILD_DIR) and runs every benchmark program in build/bench/, printing its figures; the
# reminder watch's benchmark also measures the CPU that an idle application uses.
# Arguments go to every Google Benchmark program, e.g. --benchmark_filter=Idle.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build_dir=${BUILD_DIR:-build}
BUILD_DIR=$build_dir BUILD_TARGET=benchmarks scripts/build.sh -DQUORVEL_BENCH=ON

export QT_QPA_PLATFORM=offscreen LANG=C LC_ALL=C
XDG_CONFIG_HOME=$(mktemp -d) # never the user's own files
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

status=0
for program in "$build_dir"/bench/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  case $(basename "$program") in
    bench_*) "$program" "$@" || status=1 ;;
    *) "$program" || status=1 ;;
  esac
  echo
done
exit $status
