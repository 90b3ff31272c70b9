#!/usr/bin/env bash
# A gallery of the game's screens: builds the client and the stand-in servers,
# runs the client against them as scripts/run.sh does (the device's role logs in
# and enters the map), then opens the pages of the game one after another the way
# the game opens them, reaches every further screen with taps from its page, and
# saves a picture of each, with a contact sheet beside them (index.html: how many
# of the screen cache's screens the pictures show and why any is missing, every
# picture with its name and the screens on it, a line for each one that did not
# open or logged an error, with why, and the pictures on which a text key shows).
#
#   scripts/gallery.sh [--no-build] [--mac MAC] [--overlay DIR] [OUT_DIR [NAME...]]
#
# The device is the stand-in world's seasoned role, 02:00:00:00:00:90, unless
# --mac names another (02:00:00:00:00:02 the world's guest); --overlay lays DIR's
# files over the run's resources (see scripts/run.sh). OUT_DIR defaults to
# build/gallery; without NAMEs every page and screen is taken (the host lists
# them: `host --list-pages`). GALLERY_SETTLE sets the seconds each is given before
# its picture. The host's output goes to OUT_DIR/host.log.
#
# One that does not open is listed on the sheet and the gallery goes on; the
# script fails only when the servers could not start, the client crashed, or it
# never reached the map.
set -euo pipefail
source "$(dirname "$0")/common.sh"

run_args=()
mac=02:00:00:00:00:90
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) run_args+=(--no-build); shift ;;
    --mac)
      [ $# -ge 2 ] || { echo "gallery: --mac needs a value" >&2; exit 2; }
      mac="$2"; shift 2 ;;
    --overlay)
      [ $# -ge 2 ] || { echo "gallery: --overlay needs a folder" >&2; exit 2; }
      run_args+=(--overlay "$2"); shift 2 ;;
    *) break ;;
  esac
done
out_dir="${1:-$repo_root/build/gallery}"
[ $# -gt 0 ] && shift
pages=("$@")
[ ${#pages[@]} -gt 0 ] || pages=(all)

mkdir -p "$out_dir"
out_dir="$(cd "$out_dir" && pwd)"
rm -f "$out_dir"/*.png "$out_dir/index.html"

open_args=()
for page in "${pages[@]}"; do open_args+=(--open "$page"); done
# A cap on the run, should the road into the game never end on the map.
seconds=$((60 + ${#pages[@]} * 20))
[ "${pages[0]}" = "all" ] && seconds=1200

status=0
bash "$repo_root/scripts/run.sh" "${run_args[@]}" --mac "$mac" --seconds "$seconds" --open-into "$out_dir" \
  --settle "${GALLERY_SETTLE:-1.5}" "${open_args[@]}" >"$out_dir/host.log" 2>&1 || status=$?
if [ "$status" != "0" ]; then
  echo "gallery: the run failed with status $status; the last lines of $out_dir/host.log:" >&2
  grep -v '^  ' "$out_dir/host.log" | tail -n 20 >&2
  exit "$status"
fi
if ! grep -q '^host: the gallery is done' "$out_dir/host.log"; then
  echo "gallery: the client never finished the gallery (did it reach the map?); see $out_dir/host.log" >&2
  exit 1
fi
grep '^host: the gallery is done' "$out_dir/host.log"
echo "gallery: the sheet is $out_dir/index.html"
