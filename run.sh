#!/usr/bin/env bash
# Installs what is missing, builds the programs and the manual (not the tests),
# and starts the program.
# ZORVANDIA_BUILD_DIR names another build folder (default: build/ beside this script).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh programas
programa="${ZORVANDIA_BUILD_DIR:-build}/bin/zorvandia"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display available. Start the program under a virtual display, for example:" >&2
  echo "  xvfb-run -a $programa" >&2
  exit 2
fi
exec "$programa" "$@"
