#!/usr/bin/env bash
# Builds the client with its tests and runs them all.
#   scripts/test.sh                 plain build in build/
#   SANITIZE=1 scripts/test.sh      AddressSanitizer + UndefinedBehaviorSanitizer in build-asan/
# Extra arguments go to ctest (for example -R Scheduler).
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [ "${SANITIZE:-0}" = "1" ]; then
  build_dir="${BUILD_DIR:-$repo_root/build-asan}"
  configure_and_build "$build_dir" -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  export_sanitizer_options strict_string_checks=1
else
  build_dir="${BUILD_DIR:-$repo_root/build}"
  configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON
fi

cd "$build_dir"
ctest --output-on-failure --parallel "$(cpu_count)" "$@"
