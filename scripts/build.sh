#!/usr/bin/env bash
# Configures and builds Quorvel into build/ (or $BUILD_DIR): everything the tests need, or only
# the target named in $BUILD_TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" "$@"
cmake --build "$build_dir" ${BUILD_TARGET:+--target "$BUILD_TARGET"} -j"$(nproc)"
