#!/usr/bin/env bash
# Installs, with apt-get, the packages that building and testing Tarvolo need and that are
# not installed yet (Debian 12). galera-4, rsync, lsof, iproute2 and passwd serve the suite's
# cluster mode (scripts/with-galera-cluster.sh): the replication library, the state transfer
# between nodes (rsync, with lsof or ss for its port checks), and useradd for the nodes' own
# account.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools libqt6sql6-mysql libgl-dev libmariadb-dev pkg-config
  libxkbcommon-dev
  mariadb-server mariadb-client
  galera-4 rsync lsof iproute2 passwd
  freeradius freeradius-mysql freeradius-utils
  fonts-dejavu-core
  qt6-translations-l10n
  libsodium-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "deps.sh: all packages are installed"
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi

echo "deps.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
