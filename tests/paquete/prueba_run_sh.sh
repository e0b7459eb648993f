#!/usr/bin/env bash
# Runs the README's first command, ./run.sh, under a virtual display and waits
# until the main window titled TITLE is mapped on the screen. Fails when run.sh
# stops before (a wrong program path, a failed build) or no such window shows
# within the bound the caller's `timeout` sets.
# Usage: prueba_run_sh.sh SOURCE_DIR BUILD_DIR TITLE
set -euo pipefail
fuente="$1" construccion="$2" titulo="$3"
for herramienta in xvfb-run xwininfo; do
  command -v "$herramienta" >/dev/null || { echo "SKIPPED: $herramienta is not installed"; exit 77; }
done

# The program's data folder goes to a scratch place, not the user's.
export HOME="$construccion/prueba-run-sh"
export XDG_DATA_HOME="$HOME/datos" XDG_CONFIG_HOME="$HOME/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export ZORVANDIA_BUILD_DIR="$construccion"

exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  fuente="$1" titulo="$2"
  "$fuente/run.sh" > "$HOME/run.log" 2>&1 &
  programa=$!
  until xwininfo -root -tree | grep -qF "\"$titulo\""; do
    if ! kill -0 "$programa" 2>/dev/null; then
      echo "run.sh ended before the window \"$titulo\" showed:" >&2
      tail -20 "$HOME/run.log" >&2
      exit 1
    fi
    sleep 0.2
  done
  echo "window \"$titulo\" is on the screen"
  kill "$programa"
  wait "$programa" 2>/dev/null || true
' prueba "$fuente" "$titulo"
