#!/usr/bin/env bash
# Builds (installing what is missing) and shows the device as a host would: its identity, then the
# online menu tree. Extra arguments go to the tree command (e.g. --lang de, --set NAME=VALUE).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build >/dev/null
./build/tarvelo-dd info
./build/tarvelo-dd tree root_menu "$@"
