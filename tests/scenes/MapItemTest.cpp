// NPCs, monster groups and articles as the player meets them: a tap on one walks
// him next to it (no ground walk), then an NPC opens its own dialogs or those of
// the task it offers, a monster group its opening dialog or a battle whose end
// opens its success or failure dialog, and an article is gathered for two seconds
// under the progress bar before the pick goes to the server.

#include <gtest/gtest.h>

#include <string>

#include "MapInteractionFixture.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/TaskVO.h"
#include "database/TestGameDatabase.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "support/PngFiles.h"

using engine::Point;
using map_testing::gameReply;
using map_testing::MapInteractionFixture;
using testing_support::StandInReply;

namespace {

// The town's NPC (placement 1 of NPC 11 on (6, 10)), monster groups 21 on (9, 12)
// (with `groupMembers`) and 22 on (3, 14), and the article 31 on (12, 6).
std::string town(const std::string& groupMembers = "", const std::string& articleId = "901") {
    // The ids a test looks items up by are not uniformly placement ids: the NPC is found as 11 and
    // the article by its articleId (901 by default), while the groups are found as 21 and 22.
    // `groupMembers` is spliced straight after the location of group 21, so it must be empty or
    // begin with a comma.
    return R"({"mapId":"town","baseMapId":"town","open":true,)"
           R"("npcs":[{"id":1,"position":"6,10","npc":{"id":11,"mapName":"Elder","resource":"elder"}}],)"
           R"("monsters":[{"id":21,"name":"Wolves","image":"wolf","location":"9,12")" + groupMembers + "},"
           R"({"id":22,"name":"Bears","image":"bear","location":"3,14"}],)"
           R"("articles":[{"id":31,"name":"Herb","image":"herb","location":"12,6","articles":[{"articleId":)" +
           articleId + R"(,"count":1}]}]})";
}

// One dialog line, used as the value of a group's opening, success or failure dialog. An empty
// `dialogDetails` list counts as no dialog in the cases below.
const char* const kLines = R"({"dialogDetails":[{"id":1,"content":"Grr"}]})";

// Tests of NPCs and monster groups. Both are reached by a tap and a walk, but an NPC's window
// waits for the server's reply, while a group's dialog or battle opens within two frames of the
// arrival.
class MapItemTest : public MapInteractionFixture {
protected:
    void SetUp() override {
        MapInteractionFixture::SetUp();
        // The battle's own request is not this test's concern.
        replyGame("startPVCBattle", StandInReply::ok(gameReply(8999)));
    }

    // The NPC's reply with its tasks: (task id, status) pairs.
    static std::string npcReply(const std::vector<std::pair<int, int>>& tasks) {
        // The outer id is ten times the task id, so the two cannot be confused: the pair {5, 2}
        // becomes id 50, status 2, holding task 5 with a single dialog of id 5.
        std::string list;
        for (const auto& task : tasks) {
            list += std::string(list.empty() ? "" : ",") + R"({"id":)" + std::to_string(task.first * 10) +
                    R"(,"status":)" + std::to_string(task.second) + R"(,"task":{"id":)" + std::to_string(task.first) +
                    R"(,"dialogs":[{"id":)" + std::to_string(task.first) + "}]}}";
        }
        // The NPC has two dialogs of its own against one for a task, so the length of the window's
        // dialog array tells which set was opened.
        return gameReply(0, R"({"id":11,"dialogs":[{"id":1},{"id":2}],"acceptableTasks":[)" + list + "]}");
    }
};

// Each case builds a new scene, taps the NPC, lets the walk and then the reply finish, and checks
// which dialogs the window got. The reply and the accepted task are set before the tap because the
// choice is made from them.
TEST_F(MapItemTest, ATapOnAnNpcWalksNextToItAndOpensItsOwnDialogsOrThoseOfTheTaskItOffers) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> tasks;
        int acceptedByAutoPlay;
        int mode;
        int taskShown;  // the task whose dialog opens; 0 for the NPC's own
    };
    // A task of status 0 is shown, and one of status 2 is passed over unless auto-play accepted
    // it. In the last case task 6 has status 0, yet task 7 with status 1 follows it, and the NPC's
    // own dialogs are expected.
    const Case cases[] = {
        {"no tasks", {}, 0, 1, 0},
        {"an offered task not auto-play's, then a new one", {{5, 2}, {6, 0}}, 0, 3, 6},
        {"auto-play's accepted task first", {{5, 2}, {6, 0}}, 5, 3, 5},
        {"the last task taken", {{6, 0}, {7, 1}}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written in every case, 0 included, so that the task accepted in the third case does not
        // carry over into the fourth.
        ZQAI::getAI()->setAcceptTaskId(c.acceptedByAutoPlay);
        replyGame("getNPC", StandInReply::ok(npcReply(c.tasks)));
        setMapInfo(town());
        startScene();
        MapNpcSprite* elder = item(FDPixelSprite::kNpc, 11);
        ASSERT_NE(elder, nullptr);
        // Counted before the tap, so that requests from earlier cases do not disturb the check for
        // exactly one more.
        const size_t asked = gameRequests("getNPC").size();
        tapItem(elder);
        ASSERT_TRUE(hero()->isWalking());
        // Checked during the walk: the marker sits on the NPC's own cell, although the walk ends
        // on a different one.
        EXPECT_EQ(layer()->getClickMarker()->getPosition(), layer()->getPixelPoint(6, 10)) << "the marker on the NPC";
        ASSERT_TRUE(walkEnds());
        EXPECT_NE(layer()->getStartCell(), Point(6, 10)) << "he stops next to it, not on it";
        // The window is opened by the reply, not by the arrival, so it is looked for only after
        // this wait.
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(gameRequests("getNPC").size(), asked + 1);
        EXPECT_EQ(gameRequests("getNPC").back().field("npcId"), "11");
        ZQDialogView* window = dialog();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getObjType(), c.mode);
        if (c.taskShown) {
            // The window holds the outer task record; the id compared is that of the task inside
            // it, 6 rather than 60.
            auto* task = dynamic_cast<NPCTaskVO*>(window->getDialogObject());
            ASSERT_NE(task, nullptr);
            EXPECT_EQ(task->getTask()->getId(), c.taskShown);
            ASSERT_EQ(window->getDialogArray()->count(), 1u);
        } else {
            EXPECT_EQ(window->getDialogObject(), elder->getMapNpcData());
            ASSERT_EQ(window->getDialogArray()->count(), 2u);
        }
        // The map is released as soon as the window is open, without waiting for the player to
        // close it.
        EXPECT_FALSE(layer()->getCheckLink());
        EXPECT_EQ(layer()->getCurrentSelectNPC(), nullptr);
        runScene(engine::Scene::create());
    }
}

// The first half shows the shortcut that needs no server; the second taps the same NPC without it
// and loses the reply.
TEST_F(MapItemTest, TheGuidedNpcActionOpensTheWindowAtOnceForThatNpcAndALostRequestOpensNothing) {
    ZQAI* ai = ZQAI::getAI();
    setMapInfo(town());
    startScene();
    MapNpcSprite* elder = item(FDPixelSprite::kNpc, 11);
    ASSERT_NE(elder, nullptr);

    // This step type together with action 18 makes the arrival open the NPC's window directly. It
    // therefore has no dialog array, and no getNPC request is sent.
    ai->StepType = 6;
    ai->setMaskNpcAction(18);
    tapItem(elder);
    ASSERT_TRUE(walkEnds());
    stepFrames(2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getObjType(), 1);
    EXPECT_EQ(dialog()->getDialogArray(), nullptr);
    EXPECT_EQ(dialog()->getDialogObject(), elder->getMapNpcData());
    EXPECT_TRUE(gameRequests("getNPC").empty());
    // The first window has to go, or the check for no dialog at the end would find it instead of
    // testing the lost request.
    MultiLayerScene::instance()->doRemoveDialogsView();

    // Puts the step type and the action back to -1, so that the second tap asks the server again.
    resetAutoPlay();
    replyGame("getNPC", StandInReply::dropped());
    tapItem(elder);
    // He already stands beside the NPC from the first half, so a few frames are enough and no walk
    // is awaited.
    stepFrames(2);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(layer()->getCheckLink());
    EXPECT_EQ(layer()->getCurrentSelectNPC(), nullptr);
}

// A group with opening lines shows them and starts no battle. Without them the battle opens, and
// its end picks the success or failure dialog if the group has one.
TEST_F(MapItemTest, AMonsterGroupOpensItsDialogOrABattleWhoseEndOpensTheOutcomesDialog) {
    struct Case {
        const char* name;
        std::string group;
        bool groupLedByAnother;
        int dialogMode;      // right after the walk, 0 for none
        bool battle;
        bool won;
        int endDialogMode;   // after the battle
    };
    // Begins with a comma, as `town` needs for members added to the group. Success and failure get
    // the same text, so only the identity of the dialog object can tell them apart later.
    const std::string outcomes = std::string(R"(,"dialogSuccess":)") + kLines + R"(,"dialogFail":)" + kLines;
    // The fourth case has an opening dialog with no lines in it, which leads to the battle just as
    // a missing one does. `won` and `endDialogMode` are not read in cases without a battle, since
    // the loop moves on before them.
    const Case cases[] = {
        {"opening lines", std::string(R"(,"dialogBegin":)") + kLines, false, 2, false, false, 0},
        {"a battle won", outcomes, false, 0, true, true, 5},
        {"a battle lost", outcomes, false, 0, true, false, 5},
        {"a battle without outcome lines", R"(,"dialogBegin":{"dialogDetails":[]})", false, 0, true, true, 0},
        {"another member leads the group", outcomes, true, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.groupLedByAnother) {
            // The leading actor has id 1 and is a plain member here; the leader is 9. He may not
            // start the battle himself and gets a message instead.
            GameData::getInstance()->setFightGroup(FightGroupVO::createWithJsonValue(
                game_test::parsed(R"({"id":3,"leader":{"id":9},"members":[{"id":9},{"id":1}]})")));
        }
        setMapInfo(town(c.group));
        startScene();
        MapNpcSprite* wolves = item(FDPixelSprite::kMonster, 21);
        ASSERT_NE(wolves, nullptr);
        const unsigned ends = ZQAI::getAI()->hookCalls("aiCallBack_BattleEnd");
        tapItem(wolves);
        ASSERT_TRUE(walkEnds());
        stepFrames(2);
        // A missing dialog is read as mode 0, so one comparison covers both the cases with a
        // dialog and those without.
        EXPECT_EQ(dialog() ? dialog()->getObjType() : 0, c.dialogMode);
        if (c.dialogMode) {
            EXPECT_EQ(dialog()->getDialogObject(), wolves->getMapNpcData());
        }
        if (c.groupLedByAnother) {
            EXPECT_TRUE(messageShows("M_GAMELAYER_010"));
        }
        // Stops the test on a mismatch, so that the calls on `battle()` below have a battle to
        // work on.
        ASSERT_EQ(battle() != nullptr, c.battle);
        if (!c.battle) {
            EXPECT_FALSE(layer()->getCheckLink());
            // Taken away before the next case, which would otherwise start with the group still
            // set.
            GameData::getInstance()->setFightGroup(nullptr);
            runScene(engine::Scene::create());
            continue;
        }
        EXPECT_EQ(battle()->getKind(), 1);
        EXPECT_EQ(battle()->getTargetId(), 21);
        EXPECT_TRUE(layer()->getCheckLink()) << "the battle holds the map until its end";

        // The Boolean carries the result to the layer: true for a win, false for a loss.
        endBattle(engine::Boolean::create(c.won));
        stepFrames(2);
        EXPECT_FALSE(layer()->getCheckLink());
        EXPECT_FALSE(layer()->getIsBattle());
        EXPECT_EQ(layer()->getCurrentSelectMonster(), nullptr);
        EXPECT_EQ(ZQAI::getAI()->hookCalls("aiCallBack_BattleEnd"), ends + 1);
        EXPECT_EQ(ZQAI::getAI()->getLastBattleWon(), c.won);
        ASSERT_EQ(dialog() ? dialog()->getObjType() : 0, c.endDialogMode);
        if (c.endDialogMode) {
            auto* group = static_cast<MapMonsterVO*>(wolves->getMapNpcData());
            // Compared by pointer, since both dialogs hold the same line. A mix-up of win and loss
            // would not show in the text.
            engine::Object* line = c.won ? group->getDialogSuccess() : group->getDialogFail();
            EXPECT_EQ(dialog()->getDialogObject(), line);
        }
        runScene(engine::Scene::create());
    }
}

// The group is removed between the tap and the arrival, so the arrival finds its target gone and
// has to release the map and tell auto-play.
TEST_F(MapItemTest, AGroupThatLeftTheMapOnTheWayStartsNothingAndAutoPlayStopsWaitingForIt) {
    setMapInfo(town());
    startScene();
    ZQAI* ai = ZQAI::getAI();
    ai->StepType = 7;
    tapItem(item(FDPixelSprite::kMonster, 21));
    ASSERT_TRUE(hero()->isWalking());
    // The group goes (a push took it) while he walks.
    layer()->doRemoveSpriteByBulidList(21, FDPixelSprite::kMonster);
    // Read after the removal and before the arrival, so the one exit expected below belongs to the
    // arrival.
    const unsigned exits = ai->hookCalls("ai_Exit");
    ASSERT_TRUE(walkEnds());
    stepFrames(2);
    EXPECT_EQ(battle(), nullptr);
    EXPECT_FALSE(layer()->getCheckLink());
    EXPECT_EQ(layer()->getCurrentSelectMonster(), nullptr);
    EXPECT_EQ(ai->hookCalls("ai_Exit"), exits + 1);

    // The other group still fights; a second battle cannot open over it.
    resetAutoPlay();
    tapItem(item(FDPixelSprite::kMonster, 22));
    ASSERT_TRUE(walkEnds());
    stepFrames(2);
    ASSERT_NE(battle(), nullptr);
    BattleScene* first = battle();
    // The running battle keeps this flag set. It is cleared by hand so that the second start is
    // tried on a layer that looks free.
    layer()->setCheckLink(false);
    layer()->doStartPVCBattle(nullptr);
    // The same pointer shows that the first battle was neither replaced nor covered by a new one.
    EXPECT_EQ(battle(), first);
    EXPECT_FALSE(layer()->getCheckLink()) << "the refused one ends its action";
    endBattle(engine::Boolean::create(true));
    stepFrames(2);
    EXPECT_EQ(battle(), nullptr);
}

// Tests of gathering. The layer's pick state runs from 0 (none) to 1 (gathering) to 2 (waiting for
// the server) and back to 0, and the main screen's bar follows it.
class MapGatherTest : public MapInteractionFixture {
protected:
    void SetUp() override {
        MapInteractionFixture::SetUp();
        // The main screen's gathering bar.
        for (const char* frame : {"progress_fg_001.png", "progress_bg_001.png", "progress_hl_001.png"}) {
            testing_support::addFrame(frame, 40, 10);
        }
        // Fetched after the bar's frames are registered, so they are there when the bar needs
        // them.
        main_ = ViewManager::getInstance()->getMainUIController();
        ASSERT_NE(main_, nullptr);
    }

    // He walks to the herb and starts gathering.
    void walkToTheHerb() {
        // A failed ASSERT in here returns from this helper but not from the test that called it;
        // the test is still marked as failed.
        setMapInfo(town());
        startScene();
        MapNpcSprite* herb = item(FDPixelSprite::kArticle, 901);
        ASSERT_NE(herb, nullptr);
        tapItem(herb);
        ASSERT_TRUE(walkEnds());
        ASSERT_EQ(layer()->getPickState(), 1);
    }

    // Borrowed from the view manager and not released here; null until SetUp has run.
    MainUIController* main_ = nullptr;
};

TEST_F(MapGatherTest, TwoSecondsOfProgressThenThePickAndAutoPlayHearsWhichArticle) {
    // The reply is held back so that state 2, between the sent pick and its answer, lasts long
    // enough to be examined.
    replyGame("pickArticles", StandInReply::ok(gameReply(0, R"({"acquisitions":[]})")).heldUntilReleased());
    walkToTheHerb();
    EXPECT_TRUE(layer()->getCheckLink());
    stepSeconds(1.0f);
    EXPECT_TRUE(main_->isPickProgressShown());
    EXPECT_EQ(main_->getPickProgressCaption(), "M_GAMELAYER_013");
    // One of two seconds is half of the 100 ticks; the tolerance allows for frames that do not
    // fall exactly on a tick.
    EXPECT_NEAR(main_->getPickProgress(), 50, 2);
    EXPECT_TRUE(gameRequests("pickArticles").empty());
    stepSeconds(1.0f);
    EXPECT_EQ(layer()->getPickTicks(), 100);
    EXPECT_EQ(main_->getPickProgress(), 100);
    EXPECT_EQ(layer()->getPickState(), 2);
    // The ticks end within the stepped frames, but the request reaches the server on its own time,
    // hence the wait.
    ASSERT_TRUE(waitFor([this] { return !gameRequests("pickArticles").empty(); }));
    EXPECT_EQ(gameRequests("pickArticles")[0].field("mapId"), "town");
    // The pick names the placement 31, not the article 901 that the item was looked up by.
    EXPECT_EQ(gameRequests("pickArticles")[0].field("maid"), "31");

    // A tap on the ground before the reply walks nowhere.
    tapCell(3, 3);
    // Unlike in state 1, where a tap cancels the gathering, the tap is ignored once the pick has
    // been sent.
    EXPECT_FALSE(hero()->isWalking());
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(layer()->getPickState(), 0);
    EXPECT_FALSE(layer()->getCheckLink());
    EXPECT_FALSE(main_->isPickProgressShown());
    EXPECT_EQ(ZQAI::getAI()->getLastPickedArticle(), 31);
}

// At 1.5 seconds about 75 of the 100 ticks have passed and nothing has been sent, so the gathering
// can still be dropped without the server knowing.
TEST_F(MapGatherTest, ATapOnTheGroundAfterOneAndAHalfSecondsCancelsTheGatheringAndWalks) {
    walkToTheHerb();
    stepSeconds(1.5f);
    tapCell(3, 3);
    EXPECT_TRUE(hero()->isWalking());
    EXPECT_EQ(layer()->getPickState(), 0);
    EXPECT_EQ(layer()->getPickTicks(), 0);
    EXPECT_FALSE(layer()->getCheckLink());
    EXPECT_FALSE(main_->isPickProgressShown());
    // Together with the first 1.5 seconds this passes the two-second mark, so a count that had
    // gone on would have sent its pick by now.
    stepSeconds(1.0f);
    EXPECT_TRUE(gameRequests("pickArticles").empty());
}

TEST_F(MapGatherTest, ARefusedPickSaysWhyAndEndsAutoPlaysGatherStep) {
    struct Case {
        const char* name;
        StandInReply reply;
        const char* message;
    };
    // Three statuses have a message of their own, any other one is covered by a general message,
    // and a lost connection has its own text.
    const Case cases[] = {
        {"gone", StandInReply::ok(gameReply(8028)), "GAMELAYER_BIN_008"},
        {"picked by another", StandInReply::ok(gameReply(8091)), "GAMELAYER_BIN_007"},
        {"bag full", StandInReply::ok(gameReply(8095)), "GAMELAYER_BIN_009"},
        {"another status", StandInReply::ok(gameReply(8999)), "M_GAMELAYER_029"},
        {"lost on the way", StandInReply::dropped(), "S_ABORTED_CONNECTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyGame("pickArticles", c.reply);
        walkToTheHerb();
        // Set once the gathering has begun, so the walk to the herb runs without an auto-play
        // step.
        ZQAI::getAI()->StepType = 8;
        const unsigned exits = ZQAI::getAI()->hookCalls("ai_Exit");
        stepSeconds(2.0f);
        ASSERT_TRUE(waitForReplies());
        stepFrames(2);
        EXPECT_TRUE(messageShows(c.message));
        EXPECT_EQ(layer()->getPickState(), 0);
        EXPECT_FALSE(layer()->getCheckLink());
        EXPECT_FALSE(main_->isPickProgressShown());
        // A lost reply leaves auto-play to the online check.
        EXPECT_EQ(ZQAI::getAI()->hookCalls("ai_Exit"), exits + (c.reply.fault == StandInReply::Fault::kNone ? 1 : 0));
        // Without this the next case would walk to the herb with step type 8 still set.
        resetAutoPlay();
        runScene(engine::Scene::create());
    }
}

TEST_F(MapGatherTest, AFullBagEndsTheGatheringBeforeItBegins) {
    // Must live until the test ends, since the article and its bag are looked up in it.
    database_test::TestGameDatabase db;
    setMapInfo(town("", "501"));  // Iron Ore, of the bag of pack type 2, which he lacks
    startScene();
    ZQAI::getAI()->StepType = 8;
    const unsigned exits = ZQAI::getAI()->hookCalls("ai_Exit");
    tapItem(item(FDPixelSprite::kArticle, 501));
    ASSERT_TRUE(walkEnds());
    stepFrames(2);
    // The pattern comes from the fixture's language file, which has no text for the bag's name, so
    // the key itself appears in the message.
    EXPECT_TRUE(messageShows("U_GAME_PACKTYPE_003 is full"));
    EXPECT_EQ(layer()->getPickState(), 0);
    EXPECT_FALSE(layer()->getCheckLink()) << "nothing waits for a gathering that never began";
    EXPECT_EQ(ZQAI::getAI()->hookCalls("ai_Exit"), exits + 1);
    // Longer than a whole gathering, so one that had started unseen would have sent its request.
    stepSeconds(2.5f);
    EXPECT_TRUE(gameRequests("pickArticles").empty());
    tapCell(3, 3);
    EXPECT_TRUE(hero()->isWalking());
}

}  // namespace

namespace {

// The touched NPC lights up under the finger (its additive copy shows) while he
// walks to it under the marker; with ZELK_SCREENSHOT_DIR set the drawn frame is
// saved there as "picked-npc.png".
TEST_F(MapItemTest, ATouchedNpcLightsUpUnderTheFingerWhileHeWalksThere) {
    setMapInfo(town());
    // Switched on before the scene starts and off again at the end, as this test needs a drawn
    // frame to save.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    startScene();
    stepFrames(2);
    MapNpcSprite* elder = item(FDPixelSprite::kNpc, 11);
    ASSERT_NE(elder, nullptr);
    // The NPC counts as lit when at least one child sprite is visible and blends with a
    // destination factor of ONE, which adds its colours to the picture below.
    auto lit = [elder] {
        int shown = 0;
        for (engine::Object* child : *elder->getChildren()) {
            auto* copy = dynamic_cast<engine::Sprite*>(child);
            shown += copy && copy->isVisible() && copy->getBlendFunc().dst == engine::gl_blend::ONE;
        }
        return shown > 0;
    };
    EXPECT_FALSE(lit());
    const Point at = elder->convertToWorldSpaceAR(Point(0, 0));
    // The finger stays down, unlike in a full tap, because the light is to be seen under the
    // finger. The walk already starts at this touch.
    touchDown(at);
    stepFrames(2);
    EXPECT_TRUE(lit());
    EXPECT_TRUE(hero()->isWalking());
    EXPECT_TRUE(layer()->getClickMarker()->isVisible());
    // Kept before the finger lifts, while the light and the marker are both showing.
    testing_support::keepFrame("picked-npc.png");
    touchUp(at);
    engine::Renderer::getInstance()->setDrawingEnabled(false);
}

}  // namespace
