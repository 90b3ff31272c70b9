// What one second of the game timer costs on the town map: GameUtil's one-second
// tick with the game scene running and the main screen's display over it (its
// header, its activity, challenge and online-reward count-downs, an event notice
// counting down), the daily dashboard shown with its online-time row counting
// down, the cultivation list of the own party with its cooldown line, the
// mercenary inn shown with its three options counting down, and a meditation
// ground of 50 seats shown with the player seated, its time and experience moving
// on: the tick that every ticked screen hangs from.
//   BM_GameTimerSecond: one timer tick: "budget_ratio" over the 16.7 ms a frame
//     has. The screens that join the timer add their own work to the same tick.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScene.h"
#include "MeditationGround.h"
#include "TownFile.h"
#include "Models/JsonObject.h"
#include "Models/model/DailyActivityVO.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InnMercenaryDrawResult.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "engine/Engine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ces/CEScrollView/CETableView.h"
#include "game/controller/CultivationController.h"
#include "game/controller/DailyTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MercenaryInnController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kColumns = 20;
constexpr int kRows = 40;
using WallClock = std::chrono::steady_clock;

using bench_support::parsed;

std::string townFile() { return bench_support::townFile(kColumns, kRows, [](int) { return false; }); }

void BM_GameTimerSecond(benchmark::State& state) {
    const std::string folder = bench_support::openTownFolder(townFile());

    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setMapInfo(MapInfoVO::createWithJsonValue(parsed(R"({"mapId":"town","baseMapId":"town","open":true})")));
    hub->setCurrentMapID("town");
    GameData* data = GameData::getInstance();
    data->setInitialBean(InitialBean::createWithJsonValue(parsed(
        R"({"actor":{"id":1,"name":"Nezha","money":123456,"gold":88,"token":7,"exp":40,"level":{"level":30,"exp":900},)"
        R"("realm":{"id":3}},"creditEventRemainTime":86400000,"onlineRewardRemainTime":3661000,)" +
        bench_support::meditationPlaces() + "}")));
    bench_support::runScene(MultiLayerScene::scene());
    // The panels' frames, which the dashboard's page is made on too.
    bench_support::addGroundFrames();
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    GameUtil* util = GameUtil::getInstance();
    // The pictures the pages' frames, buttons and rows are made of.
    for (const char* frame : {"bg_rect_004.png", "button_close_001_normal.png", "button_002_normal.png",
                              "button_002s_normal.png", "button_002s_disable.png", "bg_rect_003.png",
                              "item_bg_005_normal.png", "item_bg_005_hl.png"}) {
        bench_support::addFrame(frame, 40, 30);
    }
    // The dashboard as its page holds it; its page stands in a holder off the stage,
    // so that it counts as shown without asking the server for the dashboard.
    DailyTaskController* daily = ViewManager::getInstance()->getDailyTaskController();
    engine::Node* holder = engine::Node::create();
    holder->retain();
    holder->addChild(daily->getView());
    DailyActivityDashboard* dashboard = DailyActivityDashboard::createWithJsonValue(parsed(
        R"({"activities":{"ONLINE":{"code":"ONLINE","remainTime":86400000,"task":{"status":1,"task":{"id":1,"name":"An hour"}}},)"
        R"("ARENA":{"code":"ARENA","currentCount":1,"maxCount":5}}})"));
    auto* online = static_cast<DailyActivityVO*>(dashboard->getActivities()->objectForKey("ONLINE"));
    engine::Array* rows = engine::Array::create();
    rows->addObject(online);
    rows->addObject(dashboard->getActivities()->objectForKey("ARENA"));
    daily->setDashboard(dashboard);
    daily->setActivities(rows);
    daily->getView()->getTableView()->reloadData();
    // The cultivation list of the own party on the stage, its cooldown a day long.
    LeadingActorVO* actor = data->getLeadingActor();
    actor->setCultivation(ActorCultivationVO::createWithJsonValue(parsed(
        R"({"figureId":1,"cooldown":86400000,"attack":{"level":3,"type":"ATTACK"},"defence":{"type":"DEFENCE"},)"
        R"("hp":{"type":"HP"},"mp":{"type":"MP"}})")));
    CultivationController* cultivation = ViewManager::getInstance()->actorCultivationController(actor);
    engine::Director::getInstance()->getRunningScene()->addChild(cultivation->getView());

    // The inn stands on the scene (its dashboard request finds no server) and is
    // handed a dashboard whose three options count down for a day.
    MercenaryInnController* inn = ViewManager::getInstance()->getMercenaryInnController();
    engine::Director::getInstance()->getRunningScene()->addChild(inn->getView());
    std::string records;
    for (int draw = 1; draw <= 4; ++draw) {
        records += std::string(draw > 1 ? "," : "") + R"({"cdRemains":86400000,"drawConfig":{"id":)" +
                   std::to_string(draw) + R"(,"name":"Draw","description":"A draw","dailyFreeLimit":3,"drawCost":100}})";
    }
    GameServiceVO* reply = GameServiceVO::createWithJsonValue(parsed(R"({"status":0})"));
    reply->setResultData(ActorInnMercenaryDrawDashboard::createWithJsonValue(parsed(R"({"records":[)" + records + "]}")));
    inn->getInnMercenaryResult(reply);
    MercenaryInnView* innView = inn->getView();
    MercenaryInnViewItem* options[] = {innView->getNormalDrawItem(), innView->getExcellentDrawItem(),
                                       innView->getPerfectDrawItem()};
    MeditationController* ground = bench_support::showGround(holder, true);

    double seconds = 0;
    int64_t countDown = 86400000;
    for (auto _ : state) {
        engine::PoolScope pool;
        // A notice a day away, so every tick writes a new count-down.
        data->setEventNotice(EventNoticeVO::createWithJsonValue(
            parsed(R"({"id":9,"type":1,"countDown":)" + std::to_string(countDown -= 1000) + "}")));
        online->setRemainTime(86400000);
        for (MercenaryInnViewItem* option : options) option->setCdRemainsSecond(86400);
        actor->getCultivation()->setCooldown(86400000);
        const WallClock::time_point start = WallClock::now();
        util->timerHandler(1.0f);
        seconds += std::chrono::duration<double>(WallClock::now() - start).count();
    }
    state.counters["hud"] = main ? 1 : 0;
    state.counters["dashboard"] = daily->getDashboard() ? 1 : 0;
    state.counters["inn"] = innView->isRunning() && options[0]->getCdRemainsSecond() < 86400 ? 1 : 0;
    state.counters["meditation_seats"] = ground ? ground->getView()->seatCount() : 0;
    state.counters["cultivation"] = cultivation->isOwnParty() ? 1 : 0;
    state.counters["budget_ratio"] = state.iterations() ? seconds / state.iterations() / kFrameBudgetSeconds : 0;

    daily->getView()->removeFromParent();
    innView->removeFromParent();
    cultivation->getView()->removeFromParent();
    if (ground) {
        ground->onViewExit(nullptr);
        ground->getView()->removeFromParent();
    }
    holder->release();
    hub->setMapInfo(nullptr);
    data->setEventNotice(nullptr);
    data->setInitialBean(nullptr);
    engine::shutdownEngine();
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_GameTimerSecond);

}  // namespace
