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
# By default the stand-in world's seasoned role plays (device 02:00:00:00:00:90),
# and what only a young role outside a clan sees (`host --list-pages` names it
# "young") is taken after it on the device of her apprentice (02:00:00:00:00:91),
# in a second run whose pictures join the same sheet. --mac names one device for
# everything (02:00:00:00:00:02 the world's guest). --overlay lays DIR's files over
# the run's resources (see scripts/run.sh). OUT_DIR defaults to build/gallery;
# without NAMEs every page and screen is taken. GALLERY_SETTLE sets the seconds
# each is given before its picture. The hosts' output goes to OUT_DIR/host.log.
#
# One that does not open is listed on the sheet and the gallery goes on; the
# script fails only when the servers could not start, the client crashed, or it
# never reached the map.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="${BUILD_DIR:-$repo_root/build}"
build=1
run_args=(--no-build)
mac=""
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0; shift ;;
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
names=("$@")

if [ "$build" = "1" ]; then
  configure_and_build "$build_dir" -DGAME_BUILD_BENCH=ON -- host standin-server standin_resources
fi
host="$build_dir/tools/host"
listed="$("$host" --list-pages)"
listed_names() { sed -n "s/^$1: //p" <<<"$listed"; }
if [ ${#names[@]} -eq 0 ]; then
  read -r -a names <<<"$(listed_names entries)"
fi

# The devices and what each takes, in order.
devices=()
takes=()
if [ -n "$mac" ]; then
  devices=("$mac")
  takes=("${names[*]}")
else
  read -r -a young <<<"$(listed_names young)"
  seasoned_names=() young_names=()
  for name in "${names[@]}"; do
    if [[ " ${young[*]} " == *" $name "* ]]; then young_names+=("$name"); else seasoned_names+=("$name"); fi
  done
  if [ ${#seasoned_names[@]} -gt 0 ]; then devices+=(02:00:00:00:00:90); takes+=("${seasoned_names[*]}"); fi
  if [ ${#young_names[@]} -gt 0 ]; then devices+=(02:00:00:00:00:91); takes+=("${young_names[*]}"); fi
fi

mkdir -p "$out_dir"
out_dir="$(cd "$out_dir" && pwd)"
rm -f "$out_dir"/*.png "$out_dir/index.html" "$out_dir/gallery.state" "$out_dir/host.log"

for i in "${!devices[@]}"; do
  read -r -a taken <<<"${takes[$i]}"
  open_args=()
  for name in "${taken[@]}"; do open_args+=(--open "$name"); done
  # The second device goes on with the first one's sheet.
  [ "$i" -gt 0 ] && open_args+=(--open-resume)
  # A cap on the run, should the road into the game never end on the map.
  seconds=$((60 + ${#taken[@]} * 20))
  status=0
  echo "== gallery on ${devices[$i]}: ${taken[*]}" >>"$out_dir/host.log"
  BUILD_DIR="$build_dir" bash "$repo_root/scripts/run.sh" "${run_args[@]}" --mac "${devices[$i]}" \
    --seconds "$seconds" --open-into "$out_dir" --settle "${GALLERY_SETTLE:-1.5}" "${open_args[@]}" \
    >"$out_dir/host-run.log" 2>&1 || status=$?
  cat "$out_dir/host-run.log" >>"$out_dir/host.log"
  if [ "$status" != "0" ]; then
    echo "gallery: the run on ${devices[$i]} failed with status $status; its last lines:" >&2
    grep -v '^  ' "$out_dir/host-run.log" | tail -n 20 >&2
    rm -f "$out_dir/host-run.log"
    exit "$status"
  fi
  if ! grep -q '^host: the gallery is done' "$out_dir/host-run.log"; then
    echo "gallery: the client on ${devices[$i]} never finished the gallery (did it reach the map?); see" \
      "$out_dir/host.log" >&2
    rm -f "$out_dir/host-run.log"
    exit 1
  fi
done
grep '^host: the gallery is done' "$out_dir/host-run.log"
rm -f "$out_dir/host-run.log"
echo "gallery: the sheet is $out_dir/index.html"
