#pragma once
// Shared by the record benchmarks: jsoncpp's own parse of a reply, and a timing
// loop that sets a benchmark's time to the records' read while it counts
// "ratio_to_raw_parse", how many raw parses of the same text that time would buy.

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <chrono>
#include <string>

namespace bench_support {

// `parsed()` is called once the value stands, before its teardown.
template <class Parsed>
void parseRaw(const std::string& text, Parsed&& parsed) {
    Json::Value value;
    Json::Reader reader;
    benchmark::DoNotOptimize(reader.parse(text, value, true));
    parsed();
}

inline void parseRaw(const std::string& text) {
    parseRaw(text, [] {});
}

inline void rawParseLoop(benchmark::State& state, const std::string& text) {
    for (auto _ : state) parseRaw(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Each iteration times a raw parse and `readRecords(text)`; the benchmark must use
// manual time.
template <class ReadRecords>
void ratioToRawParseLoop(benchmark::State& state, const std::string& text, ReadRecords readRecords) {
    using Clock = std::chrono::steady_clock;
    auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double rawSeconds = 0;
    double recordSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point rawStart = Clock::now();
        parseRaw(text);
        rawSeconds += secondsSince(rawStart);

        const Clock::time_point recordStart = Clock::now();
        readRecords(text);
        const double seconds = secondsSince(recordStart);
        recordSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["ratio_to_raw_parse"] = rawSeconds > 0 ? recordSeconds / rawSeconds : 0;
}

}  // namespace bench_support
