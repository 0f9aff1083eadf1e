#!/usr/bin/env bash
# Builds (installing what is missing) and shows the device as a host would: its identity, then its menus
# with the example device values of examples/device-values.json. Menus to show may be given as
# arguments (default: the online root menu).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh build >/dev/null
menus=("$@")
[ ${#menus[@]} -eq 0 ] && menus=(root_menu)
./build/tarvelo-dd info
for menu in "${menus[@]}"; do
  echo
  ./build/tarvelo-dd tree "$menu" --values examples/device-values.json
done
