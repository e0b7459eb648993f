#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: installs the Debian 12 packages that
# are missing, then configures and builds into build/.
set -euo pipefail

PAQUETES=(qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev cmake ninja-build
          g++ fonts-liberation2 xvfb xauth clang-format poppler-utils
          cups printer-driver-cups-pdf)

faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Installing: ${faltan[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${faltan[@]}"
fi

cd "$(dirname "$0")/.."
# A compiler cache, when the machine has one, makes rebuilds of other checkouts cheap.
LANZADOR=()
command -v ccache >/dev/null 2>&1 && LANZADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LANZADOR[@]}" >/dev/null
cmake --build build
