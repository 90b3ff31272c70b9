// What building a map costs behind the change's curtain: the map layer made from
// the largest description file that the path finder's table takes (its file read
// and checked, the cell grid, both path grids and the hot cells filled) with 100
// contents (exits, NPCs, monster groups, articles and other players). Reported as
// "ratio_to_curtain": the share of the curtain's 1.0 s fade that one build takes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScene.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/JsonObject.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "game/util/GameData.h"
#include "scenes/map/AStarPath.h"
#include "scenes/map/GameLayer.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr double kCurtainSeconds = 1.0;

struct Size {
    int columns = 0;
    int rows = 0;
};

// The map of most cells whose every cell fits the path finder's table.
Size largestMap() {
    Size best;
    for (int columns = 1; columns <= AStarPath::kGridSize; ++columns) {
        for (int rows = 1; rows <= 2 * AStarPath::kGridSize; ++rows) {
            if (AStarPath::fitsGrid(columns, rows) && columns * rows > best.columns * best.rows) best = {columns, rows};
        }
    }
    return best;
}

std::string descriptionFile(const Size& size) {
    std::string data;
    for (int i = 0; i < size.columns * size.rows; ++i) data += i == 0 ? "0" : (i % 97 == 0 ? ",9" : (i % 13 == 0 ? ",1" : ",0"));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>maparray</key><dict>"
           "<key>w</key><string>" + std::to_string(size.columns * 64 + 32) + "</string>"
           "<key>h</key><string>" + std::to_string((size.rows + 1) * 16) + "</string>"
           "<key>bname</key><string>big</string>"
           "<key>col</key><string>" + std::to_string(size.columns) + "</string>"
           "<key>row</key><string>" + std::to_string(size.rows) + "</string>"
           "<key>tw</key><string>64</string><key>th</key><string>32</string>"
           "<key>sptx</key><string>1</string><key>spty</key><string>2</string>"
           "<key>data</key><string>" + data + "</string></dict></dict></plist>";
}

// 20 exits, 30 NPCs, 20 monster groups, 10 articles and 20 other players.
void setContents(const Size& size) {
    auto cell = [&size](int i) {
        return std::to_string(1 + i * 7 % (size.columns - 1)) + "," + std::to_string(1 + i * 11 % (size.rows - 1));
    };
    std::string links, npcs, monsters, articles, players;
    for (int i = 0; i < 20; ++i) {
        links += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"sourceX":)" +
                 std::to_string(1 + i % (size.columns - 1)) + R"(,"sourceY":)" + std::to_string(3 + i) + "}";
        monsters += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(100 + i) + R"(,"name":"Wolves","location":")" +
                    (i % 2 ? cell(i) : std::string("random_position")) + "\"}";
        players += (i ? "," : "") + std::string(R"({"actorId":)") + std::to_string(1000 + i) + R"(,"x":)" +
                   std::to_string(2 + i) + R"(,"y":)" + std::to_string(4 + i) + R"(,"actor":{"id":)" +
                   std::to_string(1000 + i) + R"(,"name":"Player","image":"hero"}})";
    }
    for (int i = 0; i < 30; ++i) {
        npcs += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"position":")" + cell(i + 40) +
                R"(","npc":{"id":)" + std::to_string(200 + i) +
                R"(,"mapName":"Elder","acceptableTasks":[{"status":1},{"status":2}]}})";
    }
    for (int i = 0; i < 10; ++i) {
        articles += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(300 + i) + R"(,"name":"Herb","location":")" +
                    cell(i + 80) + R"(","articles":[{"articleId":901}]})";
    }
    Json::Value map, list;
    JsonObject::JsonToValue((R"({"mapId":"big","open":true,"links":[)" + links + R"(],"npcs":[)" + npcs +
                             R"(],"monsters":[)" + monsters + R"(],"articles":[)" + articles + "]}")
                                .c_str(),
                            map);
    JsonObject::JsonToValue(("[" + players + "]").c_str(), list);
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setMapInfo(MapInfoVO::createWithJsonValue(map));
    hub->setMapRoleList(JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(list));
    hub->setCurrentMapID("big");
    hub->setStPtx(-1);
    hub->setStPty(-1);
    Json::Value bean;
    JsonObject::JsonToValue(R"({"actor":{"id":1,"name":"Nezha","originalImage":"hero"}})", bean);
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(bean));
}

void BM_BuildLargestMapWithContents(benchmark::State& state) {
    char pattern[] = "/tmp/zelk-bench-XXXXXX";
    const std::string folder = std::string(::mkdtemp(pattern)) + "/";
    bench_support::startDirector();
    engine::LogSink::setEcho(false);
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(folder);
    files->setWritablePath(folder);
    const Size size = largestMap();
    std::ofstream(folder + "big.plist") << descriptionFile(size);
    setContents(size);

    using Clock = std::chrono::steady_clock;
    double seconds = 0;
    for (auto _ : state) {
        engine::PoolScope pool;
        const Clock::time_point start = Clock::now();
        GameLayer* layer = GameLayer::create();
        benchmark::DoNotOptimize(layer);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (!layer || layer->isMapRefused() || layer->getBulidList()->count() != 100) {
            state.SkipWithError("the map was not built with its 100 contents");
            break;
        }
        engine::LogSink::clear();
    }
    state.counters["cells"] = size.columns * size.rows;
    state.counters["ratio_to_curtain"] = state.iterations() ? seconds / state.iterations() / kCurtainSeconds : 0;
    ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
    ZQPublicCtrl::getInstance()->setMapRoleList(nullptr);
    GameData::getInstance()->setInitialBean(nullptr);
    engine::shutdownEngine();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_BuildLargestMapWithContents)->Unit(benchmark::kMillisecond);
