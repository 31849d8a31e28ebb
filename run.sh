#!/usr/bin/env bash
# Installs what is missing, builds, makes the default French word lists, starts Carrix.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

# Carrix reads Bds/ and CarrixC.html from its working directory.
data=build/donnees
mkdir -p "$data"
# Made once (lists from before the side files are made again): the word list and the
# French dictionary, whose forms carrix-bds checks with a progress line.
if [ ! -f "$data/Bds/formes.txt" ]; then
  build/carrix-bds /usr/share/dict/french /usr/share/hunspell/fr_FR.dic "$data"
fi
cp -u data/CarrixC.html "$data/CarrixC.html"
cd "$data"
exec ../carrix "$@"
