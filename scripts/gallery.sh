#!/usr/bin/env bash
# A gallery of the game's screens: builds the client and the stand-in servers,
# runs the client against them as scripts/run.sh does (the world's guest logs in
# and enters the map), then opens the pages of the game one after another the way
# the game opens them and saves a picture of each, with a contact sheet beside
# them (index.html: every picture with its page's name and the screens on it, and
# a line for each page that did not open or logged an error, with why).
#
#   scripts/gallery.sh [--no-build] [OUT_DIR [PAGE...]]
#
# OUT_DIR defaults to build/gallery; without PAGEs every page is opened (the host
# lists them: `host --list-pages`). GALLERY_SETTLE sets the seconds a page is
# given before its picture. The host's output goes to OUT_DIR/host.log.
#
# A page that does not open is listed on the sheet and the gallery goes on; the
# script fails only when the servers could not start, the client crashed, or it
# never reached the map.
set -euo pipefail
source "$(dirname "$0")/common.sh"

run_args=()
if [ "${1:-}" = "--no-build" ]; then
  run_args+=(--no-build)
  shift
fi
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
seconds=$((60 + ${#pages[@]} * 10))
[ "${pages[0]}" = "all" ] && seconds=900

status=0
bash "$repo_root/scripts/run.sh" "${run_args[@]}" --seconds "$seconds" --open-into "$out_dir" \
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
