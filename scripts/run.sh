#!/usr/bin/env bash
# Builds the client and starts it in the host, which plays the Java side and the GL
# surface on this desktop. Arguments go to the host as they are (see `host --help`:
# --window to watch it, --screenshot FILE.png and --screenshot-at S for pictures);
# without any it runs for three seconds and prints the scene dump.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="${BUILD_DIR:-$repo_root/build}"
configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON -- host
if [ $# -eq 0 ]; then set -- --seconds 3; fi
exec "$build_dir/tools/host" --resources "$repo_root/resources" "$@"
