# Shared by the run and test scripts: install what is missing, then configure and
# build one build folder. Sourced, not run.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# ccache (when installed) keys on paths relative to the checkout, so a fresh clone
# in another folder reuses what an earlier build of the same sources compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$repo_root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# JOBS caps the build's and the tests' parallel jobs (default: every core).
cpu_count() {
  if [ -n "${JOBS:-}" ]; then echo "$JOBS"; return; fi
  nproc 2>/dev/null || echo 4
}

# The sanitizers' run-time options: leaks count, and the first fault stops the run.
# Options already in the environment win; extra AddressSanitizer options may be given.
export_sanitizer_options() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1${1:+:$1}}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
}

# configure_and_build BUILD_DIR [cmake args...] -- [targets...]
configure_and_build() {
  local build_dir="$1"; shift
  local cmake_args=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do cmake_args+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")

  bash "$repo_root/scripts/install-deps.sh"
  local generator=()
  if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$repo_root" -B "$build_dir" "${generator[@]}" "${cmake_args[@]}"
  else
    cmake -S "$repo_root" -B "$build_dir" "${cmake_args[@]}" >/dev/null
  fi
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$build_dir" --parallel "$(cpu_count)" --target "${targets[@]}"
  else
    cmake --build "$build_dir" --parallel "$(cpu_count)"
  fi
}
