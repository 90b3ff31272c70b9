// The inventory's reload of a full equipment pack: 120 owned pieces of the tests'
// fixture definitions (talismans among them, enhanced pieces), sorted, filled into
// the pack's grid and marked by the mount checks for the player chosen on the
// equipment screen, which stands open beside it. Each iteration also times the
// plain fill of a grid of the same size with the same items through a delegate that
// only asks the record displays (as the controls benchmark's grid fill does), and
// the benchmark reports "ratio_to_grid_fill": how many plain fills the reload's time
// would buy.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchScene.h"
#include "ItemScreen.h"
#include "Models/JsonAdapter.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "TempGameDB.h"
#include "engine/Engine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/StringFormat.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/RolePackController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/EquipmentView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RoleBar.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kPieces = 120;
constexpr int kColumns = 4;
// The fixture's equipment definitions, round and round: swords, a cap, boots and
// two talismans.
const int kArticleIds[] = {1001, 1003, 1004, 1201, 1202};

void addFrames() {
    for (const char* name : {"tile_bg_001.png", "tile_selected_001.png", "tile_unknown.png", "tile_fg_000.png",
                             "tile_fg_001.png", "tile_fg_002.png", "tile_fg_003.png", "tile_fg_004.png",
                             "tile_bg_lock.png", "tile_m.png", "tile_x.png"}) {
        bench_support::addFrame(name, 36, 36);
    }
    // The pages' frames.
    bench_support::addFrame("bg_rect_004.png", 64, 64);
    bench_support::addFrame("button_close_001_normal.png", 32, 32);
    bench_support::addFrame("tm_return_btn.png", 48, 48);
    for (const char* name : {"button_v_001_normal.png", "button_v_001_seleted.png", "button_002_normal.png",
                             "button_002s_normal.png", "bg_rect_001.png", "item_bg_001.png"}) {
        bench_support::addFrame(name, 48, 24);
    }
}

// The player of level 10 and profession 1 with the 120 pieces in its equipment pack,
// each enhanced to a level the fixture has a record of.
void holdPlayer() {
    std::string pieces;
    for (int i = 0; i < kPieces; ++i) {
        const int articleId = kArticleIds[i % (sizeof kArticleIds / sizeof kArticleIds[0])];
        pieces += formatString(R"(%s"%d": {"id": %d, "articleId": %d, "actorPackId": 1, "enhancementLevel": %d})",
                               i ? ", " : "", 9000 + i, 9000 + i, articleId, 1 + i % 3);
    }
    const std::string text = R"({"id": 7, "profession": 1, "level": {"level": 10}, "packs": {"1": {"id": 1, "type": 1,)"
                             R"( "pack": {"id": 1, "size": 120, "cost": 0}, "equipments": {)" +
                             pieces + "}}}}";
    Json::Value value;
    json::parse(text, value);
    InitialBean* bean = JsonObject::createEmpty<InitialBean>();
    bean->setActor(LeadingActorVO::createWithJsonValue(value));
    GameData::getInstance()->setInitialBean(bean);
}

void BM_ReloadOfAHundredAndTwentyPieceEquipmentPack(benchmark::State& state) {
    bench_support::startDirector(2);
    bench_support::TempGameDB database(
        [](const std::string& path) { bench_support::fillFromFixture(path, "game.sql"); });
    {
        PoolScope setUp;
        addFrames();
        holdPlayer();
        Scene* scene = bench_support::runScene(Scene::create());
        // The equipment screen open with the player chosen, the inventory beside it.
        EquipmentController* equipment = ViewManager::getInstance()->getEquipmentController();
        RolePackController* inventory = ViewManager::getInstance()->getRolePackController();
        if (!equipment || !inventory) {
            state.SkipWithError("the screens cannot be made");
            return;
        }
        scene->addChild(viewOf(equipment));
        Array* team = Array::create();
        team->addObject(LeadingActorUtil::getLeadingActor());
        viewOf(equipment)->getRoleBar()->setData(team);
        viewOf(equipment)->getRoleBar()->setSelectedIndex(0, false);
        scene->addChild(viewOf(inventory));
        Director::getInstance()->mainLoop(0);

        bench_support::ItemScreen plain;
        Array* items = LeadingActorUtil::getPackArticles(LeadingActorUtil::getActorPackByType(1));
        items->retain();
        GridTile* grid = GridTile::create(&plain, kPieces / kColumns, kColumns, 4, 4);
        grid->retain();
        double plainSeconds = 0;
        double reloadSeconds = 0;
        for (auto _ : state) {
            PoolScope pool;
            const Clock::time_point plainStart = Clock::now();
            grid->setGridData(items);
            plainSeconds += std::chrono::duration<double>(Clock::now() - plainStart).count();
            const Clock::time_point reloadStart = Clock::now();
            inventory->reloadData();
            const double seconds = std::chrono::duration<double>(Clock::now() - reloadStart).count();
            reloadSeconds += seconds;
            state.SetIterationTime(seconds);
        }
        state.counters["ratio_to_grid_fill"] = plainSeconds > 0 ? reloadSeconds / plainSeconds : 0;
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kPieces);
        if (!inventory->getGridTile() || inventory->getGridTile()->getData()->count() != kPieces) {
            state.SkipWithError("the inventory did not show the pack");
        }
        grid->release();
        items->release();
        viewOf(inventory)->removeFromParent();
        viewOf(equipment)->removeFromParent();
    }
    shutdownEngine();
}

BENCHMARK(BM_ReloadOfAHundredAndTwentyPieceEquipmentPack)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
