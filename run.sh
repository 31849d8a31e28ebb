#!/usr/bin/env bash
# Installs what is missing, builds, makes the default French word lists, starts Carrix.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

# Carrix reads Bds/ and CarrixC.html from its working directory.
data=build/donnees
mkdir -p "$data"
if [ ! -f "$data/Bds/15.bd" ]; then
  build/carrix-bds /usr/share/dict/french "$data"
fi
cp -u data/CarrixC.html "$data/CarrixC.html"
cd "$data"
exec ../carrix "$@"
