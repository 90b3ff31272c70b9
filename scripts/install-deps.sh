#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with.
# Only what is missing is installed, so running it again is cheap.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache clang
  libjsoncpp-dev libsqlite3-dev libsqlitecpp-dev libcurl4-openssl-dev
  libtinyxml2-dev zlib1g-dev libminizip-dev libpcre2-dev libssl-dev
  libfreetype-dev fonts-dejavu-core libpng-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless libsdl2-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
