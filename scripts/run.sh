#!/usr/bin/env bash
# Installs what is missing, builds the application alone (no tests, no benchmarks) and starts Quorvel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
BUILD_TARGET=quorvel scripts/build.sh
echo "Starting Quorvel"
exec "${BUILD_DIR:-build}/quorvel"
