#!/usr/bin/env bash
# Installs the Debian packages Carrix needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libfontconfig-dev
  cmake ninja-build g++ ccache
  wfrench hunspell-fr-comprehensive libhunspell-dev pkg-config fonts-dejavu-core fonts-liberation
  stardict-xmlittre mythes-fr libmythes-dev libqt6sql6-sqlite zlib1g-dev
  poppler-utils imagemagick xvfb xauth xdotool x11-utils xclip openbox
  desktop-file-utils appstream dpkg-dev file
  clang clang-format-14 libclang-rt-14-dev strace util-linux
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
