// The chat panel open over the town map, holding 100 lines of other players (the
// most it keeps), its rows laid out:
//   BM_ChatLinePushedIntoOpenPanel: one pushed line taken in (the oldest giving
//     way), its row made and the table pulled to it: "budget_ratio" over the
//     16.7 ms a frame has, and "ratio_to_label": how many times making and drawing
//     the line's wrapped label alone its time would buy.
//   BM_ChatFilterToggle: the world box cleared or selected again, every row made
//     anew from the 100 lines: "budget_ratio" over the frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchScene.h"
#include "Models/JsonValue.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "TownFile.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "game/controller/ChatController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/ChatView.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kLines = 100;
using WallClock = std::chrono::steady_clock;
using bench_support::parsed;

double secondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// A world line of another player, long enough to wrap over two rows.
Json::Value worldLine(int i) {
    Json::Value line;
    line["id"] = i;
    line["channelType"] = "world";
    line["channelId"] = "world";
    line["channelName"] = "World";
    line["message"] = "Line " + std::to_string(i) + ": who is up for the arena tonight, meet by the east gate of the town";
    line["messageType"] = 1;
    line["senderId"] = 2;
    line["senderName"] = "Cato";
    line["createtime"] = Json::Int64(1700000000000LL + i);
    return line;
}

// The town with the chat panel open over it and its 100 lines shown; the chat.
ChatController* openPanelOverTheTown() {
    ZQPublicCtrl::getInstance()->setMapInfo(
        MapInfoVO::createWithJsonValue(parsed(R"({"mapId":"town","baseMapId":"town","open":true})")));
    ZQPublicCtrl::getInstance()->setCurrentMapID("town");
    GameData::getInstance()->setInitialBean(
        InitialBean::createWithJsonValue(parsed(R"({"actor":{"id":1,"name":"Mira","level":{"level":30}}})")));
    bench_support::runScene(MultiLayerScene::scene());
    ChatController* chat = ViewManager::getInstance()->getChatController();
    chat->showView();
    for (int i = 0; i < kLines; ++i) chat->receivedChatMessage(JsonValue::create(worldLine(i)));
    for (int frame = 0; frame < 30; ++frame) engine::Director::getInstance()->mainLoop(1.0f / 60);
    return chat;
}

void closeTheTown(const std::string& folder) {
    ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
    GameData::getInstance()->setInitialBean(nullptr);
    engine::shutdownEngine();
    std::filesystem::remove_all(folder);
}

void BM_ChatLinePushedIntoOpenPanel(benchmark::State& state) {
    const std::string folder = bench_support::openTownFolder(bench_support::townFile(20, 40, [](int) { return false; }));
    {
        engine::PoolScope setUp;
        ChatController* chat = openPanelOverTheTown();
        const float width = chat->getView()->getTableView()->getViewSize().width;
        double pushSeconds = 0;
        double labelSeconds = 0;
        int next = kLines;
        for (auto _ : state) {
            engine::PoolScope pool;
            const Json::Value line = worldLine(next++);
            JsonValue* body = JsonValue::create(line);
            const WallClock::time_point labelStart = WallClock::now();
            ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create(
                "[World][Cato]:" + line["message"].asString(), "Arial", 10, engine::Size(width, 0), engine::kAlignLeft,
                engine::kAlignTop);
            label->_updateTexture();
            labelSeconds += secondsSince(labelStart);
            const WallClock::time_point pushStart = WallClock::now();
            chat->receivedChatMessage(body);
            pushSeconds += secondsSince(pushStart);
        }
        const double iterations = state.iterations() ? static_cast<double>(state.iterations()) : 1;
        state.counters["rows"] = chat->getChatItems()->count();
        state.counters["budget_ratio"] = pushSeconds / iterations / kFrameBudgetSeconds;
        state.counters["ratio_to_label"] = labelSeconds > 0 ? pushSeconds / labelSeconds : 0;
    }
    closeTheTown(folder);
}

void BM_ChatFilterToggle(benchmark::State& state) {
    const std::string folder = bench_support::openTownFolder(bench_support::townFile(20, 40, [](int) { return false; }));
    {
        engine::PoolScope setUp;
        ChatController* chat = openPanelOverTheTown();
        ce::CEToggleBtn* world = chat->getView()->getChannelCB1();
        double seconds = 0;
        for (auto _ : state) {
            engine::PoolScope pool;
            world->setSelected(!world->isSelected());
            const WallClock::time_point start = WallClock::now();
            chat->onChannelFilteHandler(world);
            seconds += secondsSince(start);
        }
        const double iterations = state.iterations() ? static_cast<double>(state.iterations()) : 1;
        state.counters["lines"] = chat->getChatMessages()->count();
        state.counters["budget_ratio"] = seconds / iterations / kFrameBudgetSeconds;
    }
    closeTheTown(folder);
}

BENCHMARK(BM_ChatLinePushedIntoOpenPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatFilterToggle)->Unit(benchmark::kMicrosecond);

}  // namespace
