// The chat panel open over the town map, holding 100 lines of other players (the
// most it keeps), its rows laid out (DrawnChanges.h: "budget_ratio" undrawn,
// "drawn_budget_ratio" what the change adds to the 960 x 640 frame drawn after it,
// "frame_drawn_ratio" that frame without it):
//   BM_ChatLinePushedIntoOpenPanel: one pushed line taken in (the oldest giving
//     way, the mini chat's notices moving up), its row made and the table pulled
//     to it; and "ratio_to_label": how many times making and drawing the line's
//     wrapped label alone its undrawn time would buy.
//   BM_ChatFilterToggle: the world box cleared or selected again (each iteration
//     both, undrawn and drawn), the rows made anew from the 100 lines.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchScene.h"
#include "DrawnChanges.h"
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
#include "engine/render/Renderer.h"
#include "game/controller/ChatController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/ChatView.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

namespace {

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
        bench_support::DrawnChanges frames;
        double labelSeconds = 0;
        double pushSeconds = 0;
        int next = kLines;
        for (auto _ : state) {
            engine::PoolScope pool;
            const Json::Value line = worldLine(next++);
            engine::Renderer::getInstance()->setDrawingEnabled(false);
            const WallClock::time_point labelStart = WallClock::now();
            ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create(
                "[World][Cato]:" + line["message"].asString(), "Arial", 10, engine::Size(width, 0), engine::kAlignLeft,
                engine::kAlignTop);
            label->_updateTexture();
            labelSeconds += secondsSince(labelStart);
            JsonValue* body = JsonValue::create(line);
            pushSeconds += frames.undrawn([chat, body] { chat->receivedChatMessage(body); });
            JsonValue* drawnBody = JsonValue::create(worldLine(next++));
            frames.drawn([chat, drawnBody] { chat->receivedChatMessage(drawnBody); });
        }
        state.counters["rows"] = chat->getChatItems()->count();
        state.counters["ratio_to_label"] = labelSeconds > 0 ? pushSeconds / labelSeconds : 0;
        frames.report(state);
    }
    closeTheTown(folder);
}

void BM_ChatFilterToggle(benchmark::State& state) {
    const std::string folder = bench_support::openTownFolder(bench_support::townFile(20, 40, [](int) { return false; }));
    {
        engine::PoolScope setUp;
        ChatController* chat = openPanelOverTheTown();
        ce::CEToggleBtn* world = chat->getView()->getChannelCB1();
        auto toggle = [chat, world] {
            world->setSelected(!world->isSelected());
            chat->onChannelFilteHandler(world);
        };
        bench_support::DrawnChanges frames;
        for (auto _ : state) {
            engine::PoolScope pool;
            frames.undrawn(toggle);
            frames.undrawn(toggle);
            frames.drawn(toggle);
            frames.drawn(toggle);
        }
        state.counters["lines"] = chat->getChatMessages()->count();
        frames.report(state, 2.0 * static_cast<double>(state.iterations()));
    }
    closeTheTown(folder);
}

BENCHMARK(BM_ChatLinePushedIntoOpenPanel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatFilterToggle)->Unit(benchmark::kMicrosecond);

}  // namespace
