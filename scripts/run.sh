#!/usr/bin/env bash
# Builds the client and starts it in the host, which plays the Java side and the GL
# surface on this desktop, against the stand-in game, master, user and resource
# servers: they run on a free loopback port while the host runs, and the client's
# "data/cfg.plist" (in a resource root made for the run) points at them.
#
#   scripts/run.sh [host options]            against the stand-in servers
#   scripts/run.sh --offline [host options]  without servers, on the repository's resources
#
# Other arguments go to the host as they are (see `host --help`: --window to watch
# it, --screenshot FILE.png and --screenshot-at S for pictures); by default it runs
# for three seconds and prints the scene dump. Against the servers the device has a
# network and the MAC address of the world's guest, unless the arguments say else.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="${BUILD_DIR:-$repo_root/build}"
offline=0
host_args=()
for arg in "$@"; do
  if [ "$arg" = "--offline" ]; then offline=1; else host_args+=("$arg"); fi
done
if [ ${#host_args[@]} -eq 0 ]; then host_args=(--seconds 3); fi

if [ "$offline" = "1" ]; then
  configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON -- host
  exec "$build_dir/tools/host" --resources "$repo_root/resources" "${host_args[@]}"
fi

configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON -- host standin-server standin_resources
generated="$build_dir/tools/standin-server/generated"

run_dir="$(mktemp -d "${TMPDIR:-/tmp}/zelk-run-XXXXXX")"
server_pid=""
stop_servers() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$run_dir"
}
trap stop_servers EXIT

# The run's resource root: the repository's resources with the generated ones laid
# over them, and the configuration the servers write for their own address.
mkdir -m 700 "$run_dir/writable"
resources="$run_dir/resources"
mkdir -p "$resources/data"
cp -R "$repo_root/resources/." "$resources/"
cp -R "$generated/root/." "$resources/"

"$build_dir/tools/standin-server/standin-server" \
  --packages "$generated/packages" \
  --config-out "$resources/data/cfg.plist" \
  --ready-file "$run_dir/ready" >"$run_dir/servers.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
  [ -s "$run_dir/ready" ] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ ! -s "$run_dir/ready" ]; then
  echo "run: the stand-in servers did not start:" >&2
  cat "$run_dir/servers.log" >&2
  exit 1
fi
echo "run: stand-in servers at $(cat "$run_dir/ready")"

status=0
"$build_dir/tools/host" --resources "$resources" --writable "$run_dir/writable" \
  --network 1 --mac 02:00:00:00:00:02 "${host_args[@]}" || status=$?
exit "$status"
