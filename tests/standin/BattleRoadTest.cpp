// A battle end to end against the stand-in game server: the map's hand-off to the
// hub opens the battle layer, the scene asks for the battle a second later, the
// server fights it out from the fighters, the scene plays every step on the
// engine clock and the outcome reaches the player and the server once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "database/BattleDB.h"
#include "database/GameDB.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/BattleReportController.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleViewLayer.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "scenes/BattleTesting.h"
#include "scenes/battle/BattleScene.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/Frames.h"
#include "support/PngFiles.h"
#include "utils/ZQUtils.h"

using battle_test::StepRecorder;
using battle_test::ViewRemovedWatcher;
using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:36";

class BattleRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // As a 960 x 640 device shows the game.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
    }

    // A new player standing on the Green Fields, with the map's description held
    // by the hub as the map layer keeps it.
    void standOnTheFields() {
        role = enterAsNewGuest(kClientMac, "Dara");
        ASSERT_NE(role, 0);
        ASSERT_NE(standOnMap("field01"), nullptr);
    }

    // The map's hand-off: the battle layer opens over the running scene; the
    // recorder watches what the scene plays.
    BattleScene* startBattle(int group, StepRecorder& recorder) {
        ZQPublicCtrl::getInstance()->doStartBattleLayer(BattleScene::kMonsterBattle, 0, group, nullptr);
        BattleScene* scene = BattleScene::instance();
        EXPECT_NE(scene, nullptr);
        recorder = StepRecorder(scene);
        manager()->setDelegate(&recorder);
        return scene;
    }

    static BattleManager* manager() { return ViewManager::getInstance()->getBattleManager(); }
    LeadingActorVO* actor() const { return GameData::getInstance()->getLeadingActor(); }
    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }

    // The articles of the client's database, so that packs and awards are read.
    database_test::TestGameDatabase db;
    int role = 0;
};

TEST_F(BattleRoadTest, AWonBattlePlaysEveryStepThenTheOutcomeReachesThePlayerOnce) {
    standOnTheFields();
    ASSERT_EQ(LeadingActorUtil::getPropertyCountByPropertyId(2001, 1), 5);
    engine::LogSink::clear();
    ViewRemovedWatcher watcher;
    StepRecorder recorder;
    BattleScene* scene = startBattle(401, recorder);
    // The field as the fight ends: who lies dead, and Dara's wounds.
    std::vector<std::string> fallen;
    int daraHp = -1;
    recorder.onStep = [&](const std::string& step) {
        if (step.rfind("end", 0) != 0) return;
        for (FightPlayer* fighter : engine::each<FightPlayer>(scene->getPlayList())) {
            if (fighter->getBattleRole()->getCurrentHp() < 1) fallen.push_back(std::to_string(fighter->getTag()));
            if (fighter->getTag() == 1000) daraHp = fighter->getBattleRole()->getCurrentHp();
        }
    };
    ASSERT_TRUE(waitFor([&] { return !watcher.posts.empty(); }));

    // Two wolves (speed 12) strike before Dara (10), who fells one in two blows.
    const std::string round0 = "round 0: 1000,2000,2001 | action 1 | action 1 | action 1 | round end 0";
    const std::string round1 = "round 1: 1000,2000,2001 | action 1 | action 1 | action 1 | round end 1";
    const std::string round2 = "round 2: 1000,2000,2001 | action 1 | action 1 | round end 2";
    const std::string round3 = "round 3: 1000,2000,2001 | action 1 | action 1 | round end 3";
    EXPECT_EQ(recorder.steps(),
              "start Dara-Grey Wolves | " + round0 + " | " + round1 + " | " + round2 + " | " + round3 + " | end");
    // Each step answered once, through the manager's next frame: nobody answered
    // twice, none was left open. (The run's fighters have no sheets and its skill no
    // presentation: each blow lands at once.)
    const std::vector<unsigned long>& frames = recorder.frames();
    for (size_t i = 0; i + 1 < frames.size(); ++i) {
        EXPECT_GT(frames[i + 1], frames[i]) << "step " << i << " answered in the frame it came";
    }
    for (const engine::LogLine& line : engine::LogSink::lines()) {
        for (const char* stray : {"is ignored", "answered already", "unanswered"}) {
            EXPECT_EQ(line.text.find(stray), std::string::npos) << line.text;
        }
    }
    // The hits landed: both wolves fell, Dara took six bites.
    EXPECT_EQ(fallen, (std::vector<std::string>{"2000", "2001"}));
    EXPECT_EQ(daraHp, 420 - 18 * 6);
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"true"});
    EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag), nullptr);

    // The outcome in the held leading actor: the awards and the wounds.
    EXPECT_EQ(actor()->getMoney(), 535);
    EXPECT_EQ(actor()->getGold(), 22);
    EXPECT_EQ(actor()->getExp(), 60);
    EXPECT_EQ(actor()->getHP(), 420 - 18 * 6);
    EXPECT_EQ(LeadingActorUtil::getPropertyCountByPropertyId(2001, 1), 6);
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getShownTips(), std::vector<int>{4});
    // The award pop-up, once.
    EXPECT_EQ(GameUtil::getInstance()->getScreenAwardEffects(), 1u);
    ASSERT_NE(GameUtil::getInstance()->getLastScreenAwards(), nullptr);
    EXPECT_GT(GameUtil::getInstance()->getLastScreenAwards()->count(), 0u);

    // The server let go of the fight when the client said so.
    ASSERT_TRUE(waitFor([&] {
        bool ended = false;
        serverRole([&](standin::Role& r) { ended = r.openFight == 0; });
        return ended;
    }));
    serverRole([](standin::Role& r) {
        EXPECT_EQ(r.money, 535);
        EXPECT_EQ(r.hp, 312);
    });
    // Once only.
    stepFrames(30);
    EXPECT_EQ(watcher.posts.size(), 1u);
    EXPECT_EQ(actor()->getMoney(), 535);
    // The session token never reaches the log.
    const std::string token = GameService::getInstance()->getToken();
    for (const engine::LogLine& line : engine::LogSink::lines()) {
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
}

TEST_F(BattleRoadTest, ALostBattleOpensTheResultDialogAndItsCloseSendsThePlayerHome) {
    testing_support::addScreenFrames();
    standOnTheFields();
    ViewRemovedWatcher watcher;
    StepRecorder recorder;
    startBattle(402, recorder);
    BattleReportView* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        BattleReportController* result = ViewManager::getInstance()->cachedBattleReportController();
        dialog = result ? result->getView() : nullptr;
        return dialog && dialog->getParent();
    }));
    EXPECT_NE(recorder.steps().find("start Dara-Stone Golem"), std::string::npos);
    EXPECT_TRUE(watcher.posts.empty()) << "the map waits for the dialog";
    EXPECT_EQ(actor()->getMoney(), 450);
    EXPECT_NE(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag), nullptr);

    stepFrames(20);
    tap(testing_support::worldCentre(dialog->getCloseButton()));
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
    EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag), nullptr);
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getTempCurrentMapID(), "cunzhuang");
}

TEST_F(BattleRoadTest, ABattleOnAMapThePlayerDoesNotStandOnIsRefusedAndTheMapIsTold) {
    standOnTheFields();
    Json::Value town;
    town["baseMapId"] = "chaoge";
    ZQPublicCtrl::getInstance()->setMapInfo(MapInfoVO::createWithJsonValue(town));
    ViewRemovedWatcher watcher;
    StepRecorder recorder;
    startBattle(401, recorder);
    ASSERT_TRUE(waitFor([&] { return !watcher.posts.empty(); }));
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
    EXPECT_EQ(recorder.count(), 0u);
    EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag), nullptr);
}

// The Grey Wolves with the battle data and fighter sheets the build makes: every
// fighter shows its figure, every blow plays its four attack frames of 100 ms
// before the next step (the taker's effect on top), and the fight ends as without
// them.
TEST_F(BattleRoadTest, TheGreyWolvesPlayFrameByFrameWithTheBuiltBattleDataAndSheets) {
    standin_testing::BuiltDatabase<GameDB> articles("game.db");
    standin_testing::BuiltDatabase<BattleDB> looks("battle.db");
    engine::Files::getInstance()->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/game_sc");
    standOnTheFields();
    engine::LogSink::clear();
    ViewRemovedWatcher watcher;
    StepRecorder recorder;
    BattleScene* scene = startBattle(401, recorder);
    std::vector<int> attackActions;
    recorder.onStep = [&](const std::string& step) {
        if (step != "action 1") return;
        for (FightPlayer* fighter : engine::each<FightPlayer>(scene->getPlayList())) {
            EXPECT_TRUE(fighter->getSrcExists()) << fighter->getPlayerName() << " has its sheet";
        }
    };
    ASSERT_TRUE(waitFor([&] {
        // The scene goes with the battle's end.
        if (BattleScene* playing = BattleScene::instance()) {
            for (FightPlayer* fighter : engine::each<FightPlayer>(playing->getPlayList())) {
                if (fighter->getActionNumber() > 1) attackActions.push_back(fighter->getActionNumber());
            }
        }
        return !watcher.posts.empty();
    }));
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"true"});
    EXPECT_NE(recorder.steps().find("round 3:"), std::string::npos) << recorder.steps();
    EXPECT_EQ(actor()->getHP(), 420 - 18 * 6);

    // A blow takes its attack's frames: 4 of 100 ms at 64 frames a second.
    const std::vector<unsigned long>& frames = recorder.frames();
    int blows = 0;
    for (size_t i = 0; i + 1 < recorder.count(); ++i) {
        if (recorder.step(i) != "action 1") continue;
        ++blows;
        EXPECT_GE(frames[i + 1] - frames[i], 25u) << "step " << i << " played at once";
    }
    EXPECT_EQ(blows, 10);
    // Wolves and Dara strike with "battle.db"'s normal attack (action 2), and were
    // hit (the wolves' action 4, Dara's 3).
    EXPECT_NE(std::find(attackActions.begin(), attackActions.end(), 2), attackActions.end());
    for (const engine::LogLine& line : engine::LogSink::lines()) {
        for (const char* missing : {"没有纹理", "has no figure", "SQLite exception"}) {
            EXPECT_EQ(line.text.find(missing), std::string::npos) << line.text;
        }
    }
}

// Drawn with the resources of a run, stopped in the middle of the second round.
// With ZELK_SCREENSHOT_DIR set, the frame is also written there as "battle-road.png".
TEST_F(BattleRoadTest, TheBattleFieldDrawsItsFightersMidBattle) {
    standOnTheFields();
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(STANDIN_RESOURCE_ROOT);
    files->setSearchPaths({"hd"});
    engine::Director::getInstance()->setContentScaleFactor(2);
    ZQUtils::addSpriteFramesByPlist("ui");
    engine::Renderer::getInstance()->setDrawingEnabled(true);

    StepRecorder recorder;
    BattleScene* scene = startBattle(401, recorder);
    recorder.onStep = [&](const std::string& step) {
        if (step.rfind("round 1:", 0) == 0) scene->setIsSkip(true);
    };
    ASSERT_TRUE(waitFor([&] { return scene->getIsSkip(); }));
    stepFrames(90);  // the mask has faded in, the wait has gone
    ASSERT_EQ(scene->getPlayList()->count(), 3u);
    testing_support::keepFrame("battle-road.png");

    // The field's tiles and the fighters show; the field's corners do not cover the screen's.
    const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
    auto shown = [&](const engine::Point& design) {
        const engine::Point pixel = designToPixel(design);
        return frame.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    for (FightPlayer* fighter : engine::each<FightPlayer>(scene->getPlayList())) {
        const engine::Rgba figure = shown(testing_support::worldCentre(fighter->getRoleSprite()));
        const engine::Rgba field = shown(scene->getRolePositionByTilePoint(4, 3));
        EXPECT_NE(figure.r * 65536 + figure.g * 256 + figure.b, field.r * 65536 + field.g * 256 + field.b);
    }

    // The battle goes on where it stopped.
    scene->setIsSkip(false);
    manager()->callback();
    ViewRemovedWatcher watcher;
    ASSERT_TRUE(waitFor([&] { return !watcher.posts.empty(); }));
    EXPECT_NE(recorder.steps().find("round 3:"), std::string::npos);
}

// Drawn with the resources of a run: the HUD with both lists open mid-battle, then
// the result dialog of the lost battle, whose suggestion ends the battle and opens
// its screen. With ZELK_SCREENSHOT_DIR set, both frames are also
// written there ("hud.png", "dialog.png").
TEST_F(BattleRoadTest, ALostBattleShowsItsHudListsAndDialogAndASuggestionOpensItsScreen) {
    standOnTheFields();
    ASSERT_TRUE(useRunResources());
    engine::Renderer::getInstance()->setDrawingEnabled(true);

    StepRecorder recorder;
    BattleScene* scene = startBattle(402, recorder);
    recorder.onStep = [&](const std::string& step) {
        if (step.rfind("round 1:", 0) == 0) scene->setIsSkip(true);
    };
    ASSERT_TRUE(waitFor([&] { return scene->getIsSkip(); }));
    BattleViewLayer* hud = scene->getBattleView();
    EXPECT_EQ(hud->getLeftName()->getString(), "Dara");
    EXPECT_EQ(hud->getRightName()->getString(), "Stone Golem");
    EXPECT_EQ(hud->getBoutName()->getString(), "02");
    EXPECT_TRUE(hud->getQuickBattle()->isVisible());
    tap(testing_support::worldCentre(hud->getShowListBt()));
    stepFrames(80);
    EXPECT_EQ(hud->getBattleList1()->getPosition().x, 0);
    EXPECT_EQ(hud->getBattleList1()->getTableView()->numberOfCells(), 1u);
    EXPECT_EQ(hud->getBattleList2()->getTableView()->numberOfCells(), 1u);
    testing_support::keepFrame("hud.png");

    // The battle goes on to its loss and the dialog.
    scene->setIsSkip(false);
    manager()->callback();
    BattleReportView* dialog = nullptr;
    ASSERT_TRUE(waitFor([&] {
        BattleReportController* result = ViewManager::getInstance()->cachedBattleReportController();
        dialog = result ? result->getView() : nullptr;
        return dialog && dialog->getParent();
    }));
    stepFrames(20);
    testing_support::keepFrame("dialog.png");
    engine::Node* recruit = dialog->getLayouter()->getChildByTag(1003);
    ASSERT_NE(recruit, nullptr);
    ViewRemovedWatcher watcher;
    tap(testing_support::worldCentre(recruit));
    EXPECT_EQ(watcher.posts, std::vector<std::string>{"false"});
    EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag), nullptr);
    stepFrames(14);
    ComplexView* page = TMView::getInstance()->topComplexView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentCenterView(), viewOf(ViewManager::getInstance()->getMercenaryInnController()));
}

}  // namespace

TEST_F(BattleRoadTest, ASecondBattleInTheSameSessionPlaysToItsEndToo) {
    standOnTheFields();
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE("battle " + std::to_string(battle));
        ViewRemovedWatcher watcher;
        StepRecorder recorder;
        startBattle(401, recorder);
        ASSERT_TRUE(waitFor([&] { return !watcher.posts.empty(); }));
        EXPECT_EQ(watcher.posts, std::vector<std::string>{"true"});
        EXPECT_NE(recorder.steps().find("| end"), std::string::npos) << recorder.steps();
        EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag), nullptr);
        // The server lets go of the fight before the next one is asked for.
        ASSERT_TRUE(waitFor([&] {
            bool ended = false;
            serverRole([&](standin::Role& r) { ended = r.openFight == 0; });
            return ended;
        }));
    }
}
