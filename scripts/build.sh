#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or the folder given as $1).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
./scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build"
