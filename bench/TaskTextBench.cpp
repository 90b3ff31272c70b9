// A task text as the task screens format it: a 5 KB description with 50
// highlight tags and both list tags, replaced in one pass. The counter
// "ratio_to_plain_scan" is its time as a share of one scan of the same text
// without tags (the pass finding nothing), so that a pass which rescans what it
// put in, or starts again from the front after each tag, shows as a large ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "game/util/TaskText.h"

namespace {

constexpr size_t kTextSize = 5 * 1024;
constexpr int kHighlights = 50;
const std::string kTargets = "Grey Wolf (0/10), Stone Golem (0/1), Iron Ore (0/3)";

// The tagged text, and the same words with the tags taken out.
struct TaskText {
    std::string tagged;
    std::string plain;
};

TaskText makeText() {
    TaskText text;
    const std::string filler = "The road to the old gate winds past the smithy and the well. ";
    for (int i = 0; i < kHighlights; ++i) {
        const std::string word = "Elder" + std::to_string(i);
        text.tagged += filler + "{$hl:" + word + "$} ";
        text.plain += filler + word + " ";
        if (i == kHighlights / 3) {
            text.tagged += "{$task_monsters$} ";
            text.plain += "monsters ";
        }
        if (i == 2 * kHighlights / 3) {
            text.tagged += "{$task_articles$} ";
            text.plain += "articles ";
        }
    }
    while (text.tagged.size() < kTextSize) {
        text.tagged += filler;
        text.plain += filler;
    }
    return text;
}

void BM_TaskTextTags(benchmark::State& state) {
    const TaskText text = makeText();
    using Clock = std::chrono::steady_clock;
    double taggedSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point plainStart = Clock::now();
        benchmark::DoNotOptimize(task_text::formatTags(text.plain, kTargets));
        plainSeconds += std::chrono::duration<double>(Clock::now() - plainStart).count();

        const Clock::time_point taggedStart = Clock::now();
        benchmark::DoNotOptimize(task_text::formatTags(text.tagged, kTargets));
        const double seconds = std::chrono::duration<double>(Clock::now() - taggedStart).count();
        taggedSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.tagged.size()));
    state.counters["ratio_to_plain_scan"] = plainSeconds > 0 ? taggedSeconds / plainSeconds : 0;
}
BENCHMARK(BM_TaskTextTags)->UseManualTime();

}  // namespace
