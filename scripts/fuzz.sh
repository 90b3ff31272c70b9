#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, replays each target's seed corpus,
# then fuzzes each target for a bounded time. A crash, leak, time-out or undefined
# behaviour fails the run; the input that found it is kept in build-fuzz/findings/.
# Each target's rate (inputs a second, from libFuzzer's final statistics) is printed
# after its run and for all targets at the end; its output is in build-fuzz/logs/.
#   scripts/fuzz.sh                      20 s per target (CI: a few minutes in all)
#   FUZZ_SECONDS=300 scripts/fuzz.sh     longer
#   scripts/fuzz.sh TileMapFuzz          only the targets named
set -euo pipefail
source "$(dirname "$0")/common.sh"

build_dir="${BUILD_DIR:-$repo_root/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"

# Each target with the name of its seed corpus (fuzz/corpus/<name>, fuzz/<name>.dict)
# and its own libFuzzer options, one a line. The targets that keep a game standing
# from one input to the next (its caches, its kept screens) allocate more than they
# free on nearly every input; libFuzzer would run each such input again and scan the
# whole heap for a leak, a thousand times over, which costs more than the fuzzing
# itself. They leave that per-input check out (-detect_leaks=0); LeakSanitizer
# still checks the whole process when it ends, and a leak then fails the run.
all_targets=(
  "RecordFuzz records"
  "PlistFuzz plists"
  "TileMapFuzz tilemaps"
  "SettingsFuzz settings"
  "ImageHeaderFuzz images"
  "BattleReportFuzz battle"
  "FormatFuzz formats"
  "PackageUnzipFuzz packages"
  "StandinRequestFuzz standin"
  "RichTextFuzz richtext"
  "MapFileFuzz maps"
  "PushFuzz pushes -detect_leaks=0"
  "ScreenReplyFuzz screens -detect_leaks=0"
  "MapReplyFuzz mapreplies -detect_leaks=0"
)

targets=()
if [ $# -eq 0 ]; then
  targets=("${all_targets[@]}")
else
  for wanted in "$@"; do
    found=""
    for entry in "${all_targets[@]}"; do
      if [ "${entry%% *}" = "$wanted" ]; then targets+=("$entry"); found=1; fi
    done
    if [ -z "$found" ]; then echo "fuzz: no target $wanted" >&2; exit 2; fi
  done
fi

names=()
for entry in "${targets[@]}"; do names+=("${entry%% *}"); done
configure_and_build "$build_dir" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGAME_BUILD_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF -- "${names[@]}"

export_sanitizer_options
findings="$build_dir/findings"
logs="$build_dir/logs"
mkdir -p "$findings" "$logs"
rates=()

# final_stat LOG NAME: the value of libFuzzer's final statistic "stat::NAME".
final_stat() {
  sed -n "s/^stat::$2: *\([0-9]*\).*/\1/p" "$1" | tail -n 1
}

for entry in "${targets[@]}"; do
  read -r name corpus extra <<<"$entry"
  binary="$build_dir/fuzz/$name"
  seeds="$repo_root/fuzz/corpus/$corpus"
  work="$build_dir/corpus/$corpus"
  mkdir -p "$work"
  # The parse failure message goes to standard output; keep it out of the way.
  # The plain schedule (-entropic=0): the game's targets reach tens of thousands of
  # coverage features an input, and in runs this short the entropic schedule's
  # bookkeeping of them costs more than the inputs themselves.
  options=(-close_fd_mask=1 -timeout=10 -rss_limit_mb=2048 -entropic=0 -artifact_prefix="$findings/$name-")
  if [ -f "$repo_root/fuzz/$corpus.dict" ]; then options+=(-dict="$repo_root/fuzz/$corpus.dict"); fi
  # shellcheck disable=SC2206  # the target's own options, one word each
  [ -n "${extra:-}" ] && options+=($extra)

  echo "fuzz: $name replays $(find "$seeds" -type f | wc -l) seeds"
  find "$seeds" -type f -print0 | xargs -0 "$binary" "${options[@]}"

  echo "fuzz: $name runs for $seconds s"
  log="$logs/$name.log"
  "$binary" "${options[@]}" -print_final_stats=1 -max_total_time="$seconds" -max_len=8192 "$work" "$seeds" \
    2>&1 | tee "$log"
  rate="$(final_stat "$log" average_exec_per_sec)"
  echo "fuzz: $name ran $(final_stat "$log" number_of_executed_units) inputs, ${rate:-?} inputs a second"
  rates+=("$name ${rate:-?}")
done
echo "fuzz: inputs a second:"
for entry in "${rates[@]}"; do printf 'fuzz:   %-20s %s\n' "${entry%% *}" "${entry##* }"; done
echo "fuzz: no findings"
