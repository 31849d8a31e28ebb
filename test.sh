#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure "$@"
