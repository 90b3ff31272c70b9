#!/usr/bin/env bash
# Builds the client and starts it in the host, which plays the Java side and the GL
# surface on this desktop, against the stand-in game, master, user and resource
# servers: they run on a free loopback port while the host runs, and the client's
# "data/cfg.plist" (in a resource root made for the run) points at them.
#
#   scripts/run.sh [host options]            against the stand-in servers
#   scripts/run.sh --no-taps [host options]  the same, without the scripted road
#   scripts/run.sh --offline [host options]  without servers, on the repository's resources
#   scripts/run.sh --no-build [...]          with the host and servers already built
#   scripts/run.sh --overlay DIR [...]       DIR's files laid over the run's resources
#                                            (a changed texts file, data/LANGUAGE_sc,
#                                            or pictures tried without a build)
#
# Other arguments go to the host as they are (see `host --help`: --window to watch
# it, --screenshot FILE.png and --screenshot-at S for pictures, --tap-at and
# --tap-text for more taps); the host prints the scene dump when it stops.
#
# Against the servers the device has a network and the MAC address of the world's
# guest, unless the arguments say else, and scripted taps walk the road into the
# game: the login scene's start button (a guest login), then whichever of the role
# list's join, the server list's confirm and the creation page's create button
# shows (a device without a role creates one on the first server); the loading
# scene then makes the initial call and enters the map. Without --seconds or
# --window the run lasts 12 seconds (offline: 3).
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="${BUILD_DIR:-$repo_root/build}"
offline=0
taps=1
build=1
timed=0
overlay=""
host_args=()
while [ $# -gt 0 ]; do
  arg="$1"
  shift
  case "$arg" in
    --offline) offline=1 ;;
    --no-taps) taps=0 ;;
    --no-build) build=0 ;;
    --overlay)
      if [ $# -eq 0 ] || [ ! -d "$1" ]; then
        echo "run: --overlay wants a folder" >&2
        exit 2
      fi
      overlay="$(cd "$1" && pwd)"
      shift
      ;;
    *)
      case "$arg" in --seconds | --window) timed=1 ;; esac
      host_args+=("$arg")
      ;;
  esac
done

if [ "$offline" = "1" ]; then
  if [ "$timed" = "0" ]; then host_args=(--seconds 3 "${host_args[@]}"); fi
  if [ "$build" = "1" ]; then configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON -- host; fi
  exec "$build_dir/tools/host" --resources "$repo_root/resources" "${host_args[@]}"
fi
if [ "$timed" = "0" ]; then host_args=(--seconds 12 "${host_args[@]}"); fi

# The road into the game. The texts are the generated localization's
# (tools/standin-server/package/texts.json): "Join" L_ZQSELECTROLELAYER_002, "OK"
# BTN_006, "Create" BTN_113. Each tap waits for its button to stand on the screen;
# those of pages the road does not pass stay untapped.
road=()
if [ "$taps" = "1" ]; then
  road=(--tap-text 0 login_but_S01.png --tap-text 0 Join --tap-text 0 OK --tap-text 0 Create)
fi

if [ "$build" = "1" ]; then
  configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON -- host standin-server standin_resources
fi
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
if [ -n "$overlay" ]; then cp -R "$overlay/." "$resources/"; fi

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
  --network 1 --mac 02:00:00:00:00:02 "${road[@]}" "${host_args[@]}" || status=$?
exit "$status"
