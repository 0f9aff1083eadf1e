#!/usr/bin/env bash
# Builds (installing what is missing) and shows the device as a host would: its identity, then its menus
# with the example device values of examples/device-values.json. Menus to show may be given as
# arguments (default: the online root menu).
#
# Only the tool and the server library are built, not the tests and benchmarks: build/ is configured as
# by scripts/build.sh, so that a later ./scripts/test.sh finds it as it expects and builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DTARVELO_BUILD_TOOL=ON >/dev/null
cmake --build build --target tarvelo-dd KVXQRT_H27640201 >/dev/null
menus=("$@")
[ ${#menus[@]} -eq 0 ] && menus=(root_menu)
./build/tarvelo-dd info
for menu in "${menus[@]}"; do
  echo
  ./build/tarvelo-dd tree "$menu" --values examples/device-values.json
done
