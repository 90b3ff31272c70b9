// Reading a large game-server reply into records, against jsoncpp's own parse of
// the same text. BM_ParseIntoRecords reports its time per reply and, as the
// counter "ratio_to_raw_parse", how many raw parses that time would buy.

#include <benchmark/benchmark.h>
#include <json/reader.h>
#include <json/writer.h>

#include <string>

#include "Models/JsonObject.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/GameServiceVO.h"
#include "ParseRatio.h"
#include "engine/base/AutoreleasePool.h"

namespace {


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

void parseIntoRecords(const std::string& text) {
    engine::PoolScope pool;
    Json::Value value;
    JsonObject::JsonToValue(text.c_str(), value);
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(value);
    envelope->setResultData(JsonObject::getJsonArrayWithJsonValues<ActorSkillVO>(json::member(value, "resultData")));
    benchmark::DoNotOptimize(envelope);
}

void BM_RawJsoncppParse(benchmark::State& state) {
    const std::string& text = reply();
    bench_support::rawParseLoop(state, text);
}
BENCHMARK(BM_RawJsoncppParse)->Unit(benchmark::kMillisecond);

// Each iteration times a raw parse and a parse into records (the pool drain that
// frees them included); the records' time is the benchmark's time.
void BM_ParseIntoRecords(benchmark::State& state) {
    const std::string& text = reply();
    bench_support::ratioToRawParseLoop(state, text, parseIntoRecords);
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseIntoRecords)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
