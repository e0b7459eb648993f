#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
if [ -x build/ui/zorvandia ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display available. Start the program under a virtual display, for example:" >&2
    echo "  xvfb-run -a build/ui/zorvandia" >&2
    exit 2
  fi
  exec build/ui/zorvandia "$@"
fi
# Until the main window exists: a small calculation on the command line.
exec build/cli/zorvandia-cli calc --numbers 1-7 --stars 1,2 "$@"
