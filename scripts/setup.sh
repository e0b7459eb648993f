#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: installs the Debian 12 packages that
# are missing, then configures (once) and builds into build/, or into the folder
# ZORVANDIA_BUILD_DIR names. Arguments name the targets to build (all when none).
set -euo pipefail

PAQUETES=(qt6-base-dev qt6-svg-dev libgtest-dev cmake ninja-build
          g++ fonts-liberation2 xvfb xauth clang-format poppler-utils
          cups printer-driver-cups-pdf x11-utils qt6-translations-l10n
          desktop-file-utils appstream lintian dpkg-dev file
          qt6-l10n-tools qt6-tools-dev)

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
CONSTRUCCION="${ZORVANDIA_BUILD_DIR:-build}"
# An existing build folder keeps the options it was configured with.
if [ ! -f "$CONSTRUCCION/CMakeCache.txt" ]; then
  cmake -S . -B "$CONSTRUCCION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${LANZADOR[@]}" >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build "$CONSTRUCCION" --target "$@"
else
  cmake --build "$CONSTRUCCION"
fi
