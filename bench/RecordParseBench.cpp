// Reading a large game-server reply into records, against jsoncpp's own parse of
// the same text. BM_ParseIntoRecords reports its time per reply and, as the
// counter "ratio_to_raw_parse", how many raw parses that time would buy.

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <string>

#include "Models/JsonObject.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/GameServiceVO.h"
#include "engine/base/AutoreleasePool.h"

namespace {

using Clock = std::chrono::steady_clock;

Json::Value skillLevel(int id, int level) {
    Json::Value skill;
    skill["id"] = id;
    skill["name"] = "Skill " + std::to_string(id);
    skill["code"] = "SK_" + std::to_string(id / 10);
    skill["description"] = "Deals damage to one enemy and slows it for two rounds.";
    skill["category"] = 12;
    skill["categoryCode"] = "MEL";
    skill["level"] = level;
    skill["type"] = id % 4;
    skill["minActorLevel"] = level * 10;
    for (int d = 0; d < 2; ++d) {
        Json::Value requirement;
        requirement.append("SK_" + std::to_string(d + 1));
        requirement.append("");
        requirement.append(level + d);
        skill["depends"].append(requirement);
    }
    skill["studyCost"] = 2500 * level;
    skill["studyTime"] = static_cast<Json::Int64>(3600000LL * level);
    skill["condition"] = "none";
    skill["icon"] = "skill_icon_" + std::to_string(id % 50);
    skill["button"] = "btn_skill";
    skill["profession"] = 1 + id % 5;
    skill["aiCooldown"] = 2;
    skill["consume"] = "mp:20";
    return skill;
}

// A "skillList" reply of about 1 MB, written compactly as servers send it.
const std::string& reply() {
    static const std::string text = [] {
        Json::Value root;
        root["name"] = "skillList";
        root["status"] = 0;
        root["type"] = 1;
        Json::Value& entries = root["resultData"];
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "";
        for (int i = 0; Json::writeString(writer, root).size() < (1u << 20); ++i) {
            for (int k = 0; k < 100; ++k) {
                const int id = 1000 + i * 100 + k;
                Json::Value entry;
                entry["id"] = id;
                entry["skill"] = skillLevel(id, 2);
                entry["nextSkill"] = skillLevel(id, 3);
                entry["onFight"] = (id % 3) == 0;
                entries.append(entry);
            }
        }
        return Json::writeString(writer, root);
    }();
    return text;
}

void parseRaw(const std::string& text) {
    Json::Value value;
    Json::Reader reader;
    benchmark::DoNotOptimize(reader.parse(text, value, true));
}

void parseIntoRecords(const std::string& text) {
    engine::PoolScope pool;
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(value);
    envelope->setResultData(JsonObject::getJsonArrayWithJsonValues<ActorSkillVO>(json::member(value, "resultData")));
    benchmark::DoNotOptimize(envelope);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_RawJsoncppParse(benchmark::State& state) {
    const std::string& text = reply();
    for (auto _ : state) parseRaw(text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RawJsoncppParse)->Unit(benchmark::kMillisecond);

// Each iteration times a raw parse and a parse into records (the pool drain that
// frees them included); the records' time is the benchmark's time.
void BM_ParseIntoRecords(benchmark::State& state) {
    const std::string& text = reply();
    double rawSeconds = 0;
    double recordSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point rawStart = Clock::now();
        parseRaw(text);
        rawSeconds += secondsSince(rawStart);

        const Clock::time_point recordStart = Clock::now();
        parseIntoRecords(text);
        const double seconds = secondsSince(recordStart);
        recordSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    state.counters["ratio_to_raw_parse"] = rawSeconds > 0 ? recordSeconds / rawSeconds : 0;
}
BENCHMARK(BM_ParseIntoRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
