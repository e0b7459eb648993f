#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display available. Start the program under a virtual display, for example:" >&2
  echo "  xvfb-run -a build/ui/zorvandia" >&2
  exit 2
fi
exec build/ui/zorvandia "$@"
