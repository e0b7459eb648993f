#!/usr/bin/env bash
# Installs what is missing, builds everything (programs and tests), and runs every test. Exits non-zero on any failure.
# ZORVANDIA_BUILD_DIR names another build folder (default: build/ beside this script).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
ctest --test-dir "${ZORVANDIA_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
