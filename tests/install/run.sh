#!/usr/bin/env bash
# The installed copy as a host author gets it. Installs the build into a temporary prefix, moves the
# prefix elsewhere (the installed files must find each other relative to their own place, not through
# the build tree), then checks that
#  - the server, the platform library, the headers and tarvelo-dd are where the README says;
#  - the installed server and tarvelo-dd load the installed platform library, and tarvelo-dd runs;
#  - host.cpp, compiled against the installed headers and platform library only, loads the server,
#    creates both classes, registers every item and computes a variable as expected.
#
# Usage: run.sh BUILD_DIR CMAKE BINDIR LIBDIR INCLUDEDIR tool|no-tool CXX [CXXFLAGS...]
# (CTest passes them: see CMakeLists.txt. BINDIR, LIBDIR and INCLUDEDIR are relative to the prefix.)
set -euo pipefail
build=$1 cmake=$2 bindir=$3 libdir=$4 includedir=$5 tool=$6 cxx=$7
shift 7
here="$(cd "$(dirname "$0")" && pwd)"
unset LD_LIBRARY_PATH  # only the installed files' own search paths count

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
work="$(cd "$work" && pwd -P)"  # the component reports its folder with links resolved
"$cmake" --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
prefix="$work/prefix"
server="$prefix/$libdir/KVXQRT_H27640201/KVXQRT_H27640201.so"
platform_lib="$prefix/$libdir/libtarvelo_platform.so"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

for file in "$server" "$platform_lib" "$prefix/$includedir/tarvelo/host/hart.hpp" \
  "$prefix/$includedir/tarvelo/host/components.hpp" "$prefix/$includedir/tarvelo/platform/variant.hpp" \
  "$prefix/$includedir/tarvelo/server/server.hpp"; do
  [ -f "$file" ] || fail "$file is not installed"
done

# The platform library that the dynamic loader finds for an installed file (its path made canonical).
loaded_platform() {
  local found
  found="$(ldd "$1" | awk '$1 == "libtarvelo_platform.so" { print $3 }')"
  [ -n "$found" ] && realpath "$found"
}
[ "$(loaded_platform "$server")" = "$platform_lib" ] || fail "the server finds '$(loaded_platform "$server")'"

if [ "$tool" = tool ]; then
  dd="$prefix/$bindir/tarvelo-dd"
  [ -x "$dd" ] || fail "$dd is not installed"
  [ "$(loaded_platform "$dd")" = "$platform_lib" ] || fail "tarvelo-dd finds '$(loaded_platform "$dd")'"
  info="$("$dd" info)" || fail "installed tarvelo-dd info exits with $?"
  grep -qF '"deviceName": "Tarvelo / 47 / V1.04.0x",' <<<"$info" || fail "installed tarvelo-dd info: $info"
fi

# The README's line for building a host against an installed copy, with this build's compiler and flags.
"$cxx" "$@" -std=c++20 -Wall -Wextra -Wpedantic -I"$prefix/$includedir/tarvelo" "$here/host.cpp" \
  -L"$prefix/$libdir" -Wl,-rpath,"$prefix/$libdir" -ltarvelo_platform -ldl -o "$work/host"
"$work/host" "$server" >"$work/output" || fail "the host program failed"

cat >"$work/expected" <<EXPECTED
device: Tarvelo / 47 / V1.04.0x
server name: KVXQRT_H27640201.dll
server path: $prefix/$libdir/KVXQRT_H27640201
version: 1.4.188.39
items: 1096
command list: 23
relation list: 58
ALARMSELECTCODEDUMMY with HMISTATELOCKING 0: valid yes, read yes, write no
ALARMSELECTCODEDUMMY with HMISTATELOCKING 2: valid yes, read yes, write yes
label: |en|ALARM SELECT CODE (dummy)
classes: 2
type: code 4, size 1, limit 253
entry: 0 |en|HIGH
entry: 1 |en|LOW
entry: 239 |en|HOLD LAST OUTPUT
entry: 250 |en|NOT USED
entry: 251 |en|NONE
entry: 252 |en|UNKNOWN
entry: 253 |en|SPECIAL
evaluation errors: 0
unloadable: yes
EXPECTED
diff -u "$work/expected" "$work/output" || fail "the host program's output differs (- expected, + got)"
echo "installed copy: all checks passed"
