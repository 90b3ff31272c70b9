// Auto-play as the player meets it on the game scene: step strings started on the
// town map, the leading actor walking to cells, NPCs, exits and articles on the
// engine clock, the route asked of the game server (stood in for on loopback)
// and travelled over two maps and from the world map, the callbacks each step
// type waits for and those it ignores, and every way auto-play ends with its
// message. Where a step hands over to the map's own interactions (an exit's
// check, an NPC's dialog, a pick), the test plays that part.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "scenes/MapSceneFixture.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "game/controller/InstanceController.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "scenes/map/MapLinkSprite.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/WorldMap.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "support/Frames.h"

using engine::Point;
using map_testing::gameReply;
using map_testing::MapSceneFixture;
using map_testing::MapSpec;
using testing_support::StandInReply;

namespace {

// The town: 10 x 12 cells from (1, 2), hot cells (3, 4) and (6, 8); an exit to the
// field on (5, 9), an NPC of definition 11 (placement 1) on (4, 4) and one of
// definition 22 on (7, 3), the wolves (group 21) on (6, 6), two herbs of article
// 901 (map articles 31 and 32) and a stone.
constexpr const char* kTown =
    R"({"mapId":"town","baseMapId":"town","type":1,"open":true,)"
    R"("links":[{"id":5,"sourceMapId":"town","sourceX":5,"sourceY":9,"targetX":2,"targetY":3,)"
    R"("targetMapInfo":{"mapId":"field","baseMapId":"field","type":2,"open":true}}],)"
    R"("npcs":[{"id":1,"position":"4,4","npc":{"id":11,"mapName":"Elder","resource":"elder"}},)"
    R"({"id":2,"position":"7,3","npc":{"id":22,"mapName":"Smith","resource":"smith"}}],)"
    R"("monsters":[{"id":21,"name":"Wolves","image":"wolf","location":"6,6"}],)"
    R"("articles":[{"id":31,"name":"Herb","image":"herb","location":"2,8","articles":[{"articleId":901}]},)"
    R"({"id":32,"name":"Herb","image":"herb","location":"8,8","articles":[{"articleId":901}]},)"
    R"({"id":33,"name":"Stone","image":"stone","location":"8,2","articles":[{"articleId":902}]}]})";

// A link of the town to the field, as the route names it.
constexpr const char* kTownToField =
    R"({"id":5,"sourceMapId":"town","sourceX":5,"sourceY":9,"targetX":2,"targetY":3,)"
    R"("targetMapInfo":{"mapId":"field","baseMapId":"field","type":2,"open":true}})";
// Starts on the field at (6, 10), a cell the field map must contain and its map info must list as
// an exit. The town has no such link, so the same text also serves as the route whose first exit
// cannot be found on the current map.
constexpr const char* kFieldToCave =
    R"({"id":6,"sourceMapId":"field","sourceX":6,"sourceY":10,"targetX":1,"targetY":2,)"
    R"("targetMapInfo":{"mapId":"cave","baseMapId":"cave","type":2,"open":true}})";
// The source map is "world", which no test loads as a walking map. A route that begins with this
// link therefore has no exit to walk to, and auto-play has to go through the world map instead.
constexpr const char* kWorldToField =
    R"({"id":7,"sourceMapId":"world","sourceX":3,"sourceY":3,"targetX":2,"targetY":3,)"
    R"("targetMapInfo":{"mapId":"field","baseMapId":"field","type":2,"open":true}})";

// Shared by the plain tests and both table-driven suites. The auto-play object is reached through
// a static call and not owned by the fixture, so its state is reset before and after each test;
// otherwise a step left running by one test could react to the map load of the next.
class ZQAITest : public MapSceneFixture {
protected:
    // The base fixture comes first, then the maps, the town's map info and the replies, all before
    // a scene exists. A test that needs another town, actor or route sets it after this and before
    // starting the scene, which then loads the replaced data.
    void SetUp() override {
        MapSceneFixture::SetUp();
        testing_support::addScreenFrames();
        // The 9 marks a hot cell, the kind the auto-fight walks between. There are two, and
        // neither is the actor's first cell (1, 2), so a fight can pick a target at the start and
        // still has another one after reaching it.
        writeMap("town", MapSpec::ground(10, 12).cell(3, 4, 9).cell(6, 8, 9));
        writeMap("cave", MapSpec::ground(6, 8));
        setMapInfo(kTown);
        replyGame("mapPosition", StandInReply::ok(gameReply(0, "true")));
        resetAI();
    }
    // Auto-play ends while the views it may have opened still exist, then the view manager drops
    // its window, and the base fixture goes last. The "recruit" case, for one, leaves the inn
    // open, and that view would otherwise outlive its test.
    void TearDown() override {
        resetAI();
        TMView::getInstance()->dismiss();
        MapSceneFixture::TearDown();
    }
    // ai_Exit alone is not enough: it ends the step but keeps the NPC and monster that were found,
    // so these are cleared separately. The kept target matters, because a battle's end is read
    // differently while a monster target is set.
    static void resetAI() {
        ZQAI* ai = ai_();
        ai->ai_Exit();
        ai->ai_ClearAutoFindNpcAndMonster();
        // -1 means that no NPC function is waiting to be run. 0 would not do here, as "npc:11,0"
        // uses 0 for a plain talk.
        ai->setMaskNpcAction(-1);
        ai->setIsCityNpc(false);
    }
    static ZQAI* ai_() { return ZQAI::getAI(); }

    // The game scene on the town, the HUD made, settled.
    GameLayer* startTown() {
        // Called for its effect, the result is dropped. The controller has to exist before the
        // scene starts, because the "checktask" case counts the task list's reload on entering as
        // well as the step's own.
        ViewManager::getInstance()->getMainUIController();
        MultiLayerScene* scene = startScene();
        stepSeconds(0.6f);  // past the map's call to auto-play
        return scene->getGameLayer();
    }

    // Adds only the outer brackets, so several links must come already joined by commas. An empty
    // string gives the reply "[]", an empty route.
    void replyRoute(const std::string& links) {
        replyGame("transmissionRoute", StandInReply::ok(gameReply(0, "[" + links + "]")));
    }
    // Lets the leading actor walk until his walk ends (at most 20 s).
    bool walkEnds() {
        // A walk ordered just now sets off on the next frame. Without this frame the wait could
        // find the actor still standing and take the walk as over before it began.
        stepFrames(1);
        return MapSceneFixture::walkEnds();
    }
    // The leading actor sets off on the next frame.
    bool walking() {
        stepFrames(1);
        return hero()->isWalking();
    }
    // The exit's own check, as the map's interactions will run it: the change to
    // the link's target.
    void takeExit(MapLinkVO* link) {
        // The target comes from the link itself, not from the route. For kFieldToCave this asks
        // for a change to "cave" at cell (1, 2).
        ZQPublicCtrl::getInstance()->doChangeMapByMapID(link->getTargetMapInfo()->getBaseMapId(), link->getTargetX(),
                                                        link->getTargetY(), false);
    }
    // Waits through a map change to the build and the auto-play call 0.5 s after it.
    bool changeLands(const std::string& mapId) {
        // The three waits follow the order of a map change: the current map's ID switches, a new
        // mapInfo request goes out, and its reply arrives. Waiting for the ID alone would return
        // before the new map is built. The 0.6 s then outlast the 0.5 s after which auto-play is
        // called. False means that one of the waits ran out.
        if (!waitFor([mapId] { return ZQPublicCtrl::getInstance()->getCurrentMapID() == mapId; })) return false;
        if (!waitFor([this] { return gameRequests("mapInfo").size() > mapInfos_; })) return false;
        mapInfos_ = gameRequests("mapInfo").size();
        if (!waitForReplies()) return false;
        stepSeconds(0.6f);
        return true;
    }
    // Reads what the HUD shows the player, not auto-play's own state, so a test can tell that the
    // two change together.
    MainUIController::AutoIndicator indicator() const {
        return ViewManager::getInstance()->getMainUIController()->getAutoIndicator();
    }

    // The mapInfo requests already accounted for. After a first change with one request it is 1,
    // so the second change needs a count of at least 2 and cannot be satisfied by the first one's
    // request.
    size_t mapInfos_ = 0;
};

// ---- what each step string does when it starts

struct StartCase {
    // Also becomes the test's name once everything but letters and digits is replaced by
    // underscores. Two texts that differ only in punctuation would give the same name, which
    // GoogleTest rejects.
    const char* what;
    const char* steps;
    // -1 means no current step. It does not settle whether auto-play runs: "checktask" and "fuben"
    // have no step type yet stay marked as running, which is why the next field is checked
    // separately.
    int stepType;
    bool running;
    const char* message;  // "" for none
    // Further checks on what the step stored, run after the common ones while the scene still
    // stands. May be nullptr, and is then skipped.
    std::function<void(ZQAI*)> check;
};

// Adds only the table parameter; the town and the helpers come from the base.
class ZQAIStartTest : public ZQAITest, public testing::WithParamInterface<StartCase> {};

// No frame passes between the start and the checks, so each row describes what the start does
// synchronously. A walk that the step orders has not set off yet.
TEST_P(ZQAIStartTest, AStepStringStartsItsFirstStep) {
    const StartCase& c = GetParam();
    startTown();
    ai_()->ai_doStartByCode(c.steps);
    EXPECT_EQ(ai_()->ai_CurrentStepType(), c.stepType);
    EXPECT_EQ(ai_()->getIsAIStart(), c.running);
    // An empty text is a claim of its own here: no result message may be on the scene, so a step
    // that should end silently fails the test if it reports anything.
    if (*c.message) {
        EXPECT_TRUE(messageShows(c.message)) << c.message;
    } else {
        EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
    }
    if (c.check) c.check(ai_());
    // Includes the building steps: "bld:field" finds the town's own exit to the field, and
    // "bld:bld_nowhere" fails on the spot, both without asking the server.
    EXPECT_TRUE(gameRequests("transmissionRoute").empty()) << "no step here asks for a route";
}

// A row with -1, false and "" is a string that ended without a word. Where such a row has "|chat"
// behind its first step, it also shows that the rest of the string is dropped, since a chat step
// that ran would leave kChat and running.
const StartCase kStartCases[] = {
    {"an empty string changes nothing", "", -1, false, "", nullptr},
    {"a single bar queues two empty steps, the first ends as unknown", "|", -1, false, "",
     [](ZQAI* ai) { EXPECT_TRUE(ai->getStepQueue().empty()); }},
    {"fight with a blank is no keyword", "fight |chat", -1, false, "", nullptr},
    {"an unknown keyword ends", "dance:1|chat", -1, false, "", nullptr},
    {"a keyword is the text before the colon, whole", "bldx:1", -1, false, "", nullptr},
    {"npcaction runs the npc handler", "npcaction:22,15", ZQAI::kNpcFunction, true, "",
     [](ZQAI* ai) {
         // From "npcaction:22,15" the second number is kept as the function to run, and the first
         // finds the Smith by definition 22. The NPC found answers with its placement id, 2, so
         // the two kinds of id must not be mixed.
         EXPECT_EQ(ai->getMaskNpcAction(), 15);
         ASSERT_NE(ai->getAiToMapNpc(), nullptr);
         EXPECT_EQ(ai->getAiToMapNpc()->getId(), 2);
     }},
    {"npc with action 0 talks", "npc:11,0", ZQAI::kNpcTalk, true, "", nullptr},
    {"an npc is named by its definition, not its placement", "npc:1,0", -1, false, "U_ZQAI_008", nullptr},
    {"npc with one number", "npc:11", -1, false, "U_ZQAI_008", nullptr},
    {"pack with two numbers", "pack:3,501", ZQAI::kPack, true, "",
     [](ZQAI* ai) {
         // The numbers are taken by position: 3 is the pack and 501 the article. The count must be
         // exactly two, as the rows with one and three numbers end with a message.
         EXPECT_EQ(ai->getPackId(), 3);
         EXPECT_EQ(ai->getArticleId(), 501);
         EXPECT_EQ(ai->getLastPointing(), std::make_pair(std::string("U_ZQAI_022"), 2));
     }},
    {"pack with one number", "pack:3", -1, false, "U_ZQAI_007", nullptr},
    {"pack with three numbers", "pack:3,501,1", -1, false, "U_ZQAI_007", nullptr},
    {"combine", "combine:3,502", ZQAI::kCombine, true, "", nullptr},
    {"treasure", "treasure:3,503", ZQAI::kTreasure, true, "", nullptr},
    {"cultivate", "cultivate", ZQAI::kCultivate, true, "", nullptr},
    {"compound", "compound", ZQAI::kCompound, true, "", nullptr},
    {"mall", "mall:77", ZQAI::kMall, true, "",
     [](ZQAI* ai) {
         // The mall takes a single number, and it lands in the same article field that pack and
         // shop fill from their last number.
         EXPECT_EQ(ai->getArticleId(), 77);
         EXPECT_EQ(ai->getLastPointing(), std::make_pair(std::string("U_ZQAI_045"), 0));
     }},
    {"shop with three numbers", "shop:4,5,6", ZQAI::kShop, true, "",
     [](ZQAI* ai) {
         // Three different values, so that swapped fields show: "shop:4,5,6" must give the types 4
         // and 5 and the article 6, in that order.
         EXPECT_EQ(ai->getTypeId1(), 4);
         EXPECT_EQ(ai->getTypeId2(), 5);
         EXPECT_EQ(ai->getArticleId(), 6);
     }},
    {"shop with two numbers", "shop:4,5", -1, false, "U_ZQAI_007", nullptr},
    {"chat", "chat", ZQAI::kChat, true, "", nullptr},
    {"mercenarylevelup", "mercenarylevelup", ZQAI::kMercenaryLevelUp, true, "", nullptr},
    {"hire", "hire", ZQAI::kHire, true, "", [](ZQAI* ai) { EXPECT_EQ(ai->lastGuideStep("maskCall_Hire"), 0); }},
    {"mercenarygradeup", "mercenarygradeup", ZQAI::kMercenaryGradeUp, true, "", nullptr},
    {"upgrade", "upgrade", ZQAI::kUpgrade, true, "", nullptr},
    {"learn", "learn:sk_fire", ZQAI::kLearn, true, "",
     [](ZQAI* ai) { EXPECT_EQ(ai->getStudySkillCode(), "sk_fire"); }},
    {"monster of the map", "monster:21", ZQAI::kMonster, true, "",
     [](ZQAI* ai) { ASSERT_NE(ai->getAiToMapMonster(), nullptr); }},
    {"monster not on the map", "monster:99", -1, false, "U_ZQAI_007", nullptr},
    {"gather with nothing to gather", "gather:777", -1, false, "U_ZQAI_013", nullptr},
    {"a building no exit leads to", "bld:bld_nowhere", -1, false, "U_ZQAI_008", nullptr},
    {"a building whose name holds a keyword", "bld:field", ZQAI::kBuilding, true, "", nullptr},
    {"an item the player does not own", "item:901|chat", -1, false, "", nullptr},
    {"the task list reloads and ends", "refreshtask|chat", -1, false, "", nullptr},
    {"the task panel reloads and waits", "checktask|chat", -1, true, "",
     // Once when the display entered, once for the step.
     [](ZQAI*) { EXPECT_EQ(ViewManager::getInstance()->getMainUIController()->getTaskListReloads(), 2u); }},
    {"fuben stays marked running", "fuben", -1, true, "",
     [](ZQAI*) { EXPECT_EQ(ViewManager::getInstance()->getInstanceController()->getState(), 1); }},
    {"recruit opens the inn and ends", "recruit", -1, false, "",
     [](ZQAI*) { EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr); }},
    {"fbboss fights the map's first monster group", "fbboss", ZQAI::kInstanceBoss, true, "", nullptr},
    {"a position off the numbers' count", "position:3", -1, false, "U_ZQAI_007", nullptr},
};

// Each row becomes a test of its own with a fresh fixture, so rows may leave steps running or
// windows open without touching the next one.
INSTANTIATE_TEST_SUITE_P(Steps, ZQAIStartTest, testing::ValuesIn(kStartCases),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name. "npc with one number" becomes
                             // "npc_with_one_number", and "fight with a blank is no keyword" keeps
                             // its words the same way. The text should stay plain ASCII, because
                             // isalnum is undefined for negative char values.
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) name += isalnum(*c) ? *c : '_';
                             return name;
                         });

// ---- the callbacks each step waits for

struct CallbackCase {
    // Becomes the test's name by the same replacement as in the start table, so it has to be
    // unique within this one.
    const char* what;
    const char* steps;  // the running step, then "chat" to show that it moved on
    // Called once, directly after the start and with no frame in between. It may make several
    // calls of its own, and may hold checks that have to run between them.
    std::function<void(ZQAI*)> callback;
    int stepType;  // afterwards; 14 when it moved on
    bool running;
    const char* message;
};

// Kept apart from the start suite because its rows carry a callback and are judged by the state
// after it.
class ZQAICallbackTest : public ZQAITest, public testing::WithParamInterface<CallbackCase> {};

// Three outcomes are told apart: the step moved on (kChat, running), ignored the call (its own
// type, running) or ended (normally -1, not running). The queued chat step is what separates
// moving on from ending, since with an empty queue both would stop auto-play.
TEST_P(ZQAICallbackTest, OnlyTheCallbackTheStepWaitsForMovesItOn) {
    const CallbackCase& c = GetParam();
    startTown();
    ai_()->ai_doStartByCode(c.steps);
    c.callback(ai_());
    EXPECT_EQ(ai_()->ai_CurrentStepType(), c.stepType);
    EXPECT_EQ(ai_()->getIsAIStart(), c.running);
    // An empty text makes no claim in this table; unlike in the start suite, a message that shows
    // unexpectedly is not noticed here.
    if (*c.message) { EXPECT_TRUE(messageShows(c.message)) << c.message; }
}

// The rows come in groups for the same step, one with the callback it waits for and others with
// callbacks meant for other steps. A new step type needs both kinds, or a step that advances on
// just anything would pass.
const CallbackCase kCallbackCases[] = {
    {"a talk goes on when the dialog ends", "npc:11,0|chat", [](ZQAI* ai) { ai->aiCallBack_DialogEnd(); },
     ZQAI::kChat, true, ""},
    {"a talk ignores the building panel", "npc:11,0|chat", [](ZQAI* ai) { ai->aiCallBack_BldMapLink(); },
     ZQAI::kNpcTalk, true, ""},
    {"a talk ignores a chosen function", "npc:11,0|chat", [](ZQAI* ai) { ai->aiCallBack_NpcAction(1); },
     ZQAI::kNpcTalk, true, ""},
    {"a talk ends when the dialog cannot be fetched", "npc:11,0|chat",
     [](ZQAI* ai) { ai->aiCallBack_ShowCityNpcDialogFault(); }, -1, false, "U_ZQAI_014"},
    {"a function goes on when it is chosen", "npc:22,15|chat", [](ZQAI* ai) { ai->aiCallBack_NpcAction(1); },
     ZQAI::kChat, true, ""},
    {"a function goes on when the panel's function ends", "npc:22,15|chat",
     [](ZQAI* ai) { ai->aiCallBack_NPCActionEnd(); }, ZQAI::kChat, true, ""},
    {"a function ignores the dialog's end", "npc:22,15|chat", [](ZQAI* ai) { ai->aiCallBack_DialogEnd(); },
     ZQAI::kNpcFunction, true, ""},
    {"a function's menu without a dialog ends", "npc:22,15|chat", [](ZQAI* ai) { ai->aiCallBack_NpcAction(0); },
     -1, false, ""},
    {"a building goes on when its panel opened", "bld:field|chat", [](ZQAI* ai) { ai->aiCallBack_BldMapLink(); },
     ZQAI::kChat, true, ""},
    {"a building ignores a battle's end", "bld:field|chat", [](ZQAI* ai) { ai->aiCallBack_BattleEnd(true); },
     ZQAI::kBuilding, true, ""},
    {"a building ignores the dialog's end", "bld:field|chat", [](ZQAI* ai) { ai->aiCallBack_DialogEnd(); },
     ZQAI::kBuilding, true, ""},
    {"a monster group's battle won goes on", "monster:21|chat",
     [](ZQAI* ai) {
         // Takes away the target the step had just set, so that the battle's end counts as the
         // fight with the group itself. With the target still set, as in the row for a battle on
         // the way, the same call only sends the actor on towards the group.
         ai->ai_ClearAutoFindNpcAndMonster();
         ai->aiCallBack_BattleEnd(true);
     },
     ZQAI::kChat, true, ""},
    {"a monster group's battle lost ends", "monster:21|chat",
     [](ZQAI* ai) {
         // The same preparation as for the won battle, so the two rows differ only in the result:
         // true moves on to chat, false ends the string.
         ai->ai_ClearAutoFindNpcAndMonster();
         ai->aiCallBack_BattleEnd(false);
     },
     -1, false, ""},
    {"a battle on the way to the group walks on", "monster:21|chat",
     [](ZQAI* ai) { ai->aiCallBack_BattleEnd(true); }, ZQAI::kMonster, true, ""},
    {"the boss's battle ends auto-play", "fbboss|chat", [](ZQAI* ai) { ai->aiCallBack_BattleEnd(true); }, -1,
     false, ""},
    {"a completed task ends a gathering", "gather:901|chat", [](ZQAI* ai) { ai->aiCallBack_TaskCompleted(); }, -1,
     false, ""},
    {"a completed task stops an auto-fight at type 9", "fight|chat",
     [](ZQAI* ai) { ai->aiCallBack_TaskCompleted(); }, ZQAI::kFightEndedByTask, false, ""},
    {"type 9 is reset by the next battle's end", "fight|chat",
     [](ZQAI* ai) {
         // A completed task leaves the fight stopped but with type 9 still set. The battle's end
         // that follows clears the type to -1 and calls the map-load guide exactly once.
         ai->aiCallBack_TaskCompleted();
         // Read as a starting value and compared with plus one, because the guide may already have
         // been called while the scene started.
         const unsigned guides = ai->hookCalls("maskCall_GameMapLoad");
         ai->aiCallBack_BattleEnd(true);
         EXPECT_EQ(ai->hookCalls("maskCall_GameMapLoad"), guides + 1);
     },
     -1, false, ""},
    {"a touch on the map ends a talk", "npc:11,0|chat", [](ZQAI* ai) { ai->ai_StopAIQueue(); }, -1, false, ""},
    {"a touch on the map leaves a non-novice's learning", "learn:sk|chat",
     [](ZQAI* ai) { ai->ai_StopAIQueue(); }, ZQAI::kLearn, true, ""},
    {"a failed map entry ends", "npc:11,0|chat", [](ZQAI* ai) { ai->aiCallBack_EnterMapFault(); }, -1, false,
     "U_ZQAI_010"},
    {"the fight's stop leaves other steps", "npc:11,0|chat", [](ZQAI* ai) { ai->ai_StopFight_Handle(); },
     ZQAI::kNpcTalk, true, ""},
    {"the fight's stop ends an auto-fight", "fight|chat", [](ZQAI* ai) { ai->ai_StopFight_Handle(); }, -1, false,
     ""},
    {"asking with false ends", "npc:11,0|chat", [](ZQAI* ai) { EXPECT_FALSE(ai->ai_isAutoFight(false)); }, -1,
     false, ""},
};

// As in the start suite, each row runs with its own scene; a callback that leaves type 9 or a
// target behind cannot reach the next row.
INSTANTIATE_TEST_SUITE_P(Callbacks, ZQAICallbackTest, testing::ValuesIn(kCallbackCases),
                         [](const testing::TestParamInfo<CallbackCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) name += isalnum(*c) ? *c : '_';
                             return name;
                         });

// Pins down what ai_Exit resets and what it leaves. The article goes back to -1, while the NPC,
// the monster and the last step's arguments stay readable, so none of these tells whether
// auto-play is still running.
TEST_F(ZQAITest, AfterTheEndTheQueriesAreIdleButTheTargetsAreKept) {
    startTown();
    ai_()->ai_doStartByCode("npc:11,0|chat");
    // A talk is running at this point, yet this is false: the query is about fighting, not about
    // auto-play as such. The monster step further down makes it true.
    EXPECT_FALSE(ai_()->ai_isAutoBattle());
    ai_()->ai_Exit();
    EXPECT_FALSE(ai_()->ai_isAutoBattle());
    EXPECT_FALSE(ai_()->ai_isAutoFight(true));
    // True although nothing runs any more, so this query must not be read as a sign of a fight in
    // progress.
    EXPECT_TRUE(ai_()->ai_isStartFight());
    EXPECT_NE(ai_()->getAiToMapNpc(), nullptr) << "the NPC stays, as the map layer may still clear it";
    EXPECT_EQ(ai_()->getArticleId(), -1);
    // The arguments are the text after the colon, unsplit and without the steps behind the bar.
    EXPECT_EQ(ai_()->getStepArgs(), "11,0");

    ai_()->ai_doStartByCode("monster:21");
    EXPECT_TRUE(ai_()->ai_isAutoBattle());
    // The argument has to be true: asking with false would itself end auto-play, as the callback
    // table shows.
    EXPECT_TRUE(ai_()->ai_isAutoFight(true));
    ai_()->ai_Exit();
    EXPECT_NE(ai_()->getAiToMapMonster(), nullptr);
}

// ---- walks on the engine clock

TEST_F(ZQAITest, APositionStepWalksToItsCellAndTheNextStepRunsOnArrival) {
    // No callback is played here. The actor's arrival alone has to finish the step and start the
    // queued one, which is why both the cell and the step type are checked after the walk.
    GameLayer* town = startTown();
    ai_()->ai_doStartByCode("position:6,8|chat");
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kPosition);
    EXPECT_EQ(indicator(), MainUIController::kAutoPath);
    EXPECT_TRUE(walking());
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(town->getStartCell(), Point(6, 8));
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kChat);
    EXPECT_EQ(indicator(), MainUIController::kAutoNone);
    EXPECT_FALSE(town->getCheckLink()) << "auto-play took the arrival over";
}

TEST_F(ZQAITest, StepsThatEndAtOnceRunFromALoopNotByRecursion) {
    startTown();
    // The actor stands on (1, 2): every step ends at once.
    std::string steps;
    // With 20,000 steps that each started the next from inside itself, the calls would nest 20,000
    // deep and could exhaust the stack. Reaching chat with an empty queue shows that all of them
    // were used up.
    for (int i = 0; i < 20000; ++i) steps += "position:1,2|";
    ai_()->ai_doStartByCode(steps + "chat");
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kChat);
    EXPECT_TRUE(ai_()->getStepQueue().empty());
}

TEST_F(ZQAITest, AnUnreachableCellEndsTheWalkAtOnce) {
    // Writes the town again before the scene loads it, this time with the target cell blocked by
    // the value 1. A walk without a path counts as finished and not as failed: chat runs with no
    // frame stepped and no callback.
    writeMap("town", MapSpec::ground(10, 12).cell(9, 10, 1));
    startTown();
    ai_()->ai_doStartByCode("position:9,10|chat");
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kChat);
}

TEST_F(ZQAITest, TheFightMoveToTheOwnCellReportsAfterATenthOfASecond) {
    GameLayer* town = startTown();
    // The state is set by hand because a position step to the own cell ends at once and would
    // never show the delay. No string was started, so the queue is empty and the report of the
    // arrival ends auto-play.
    ai_()->setIsAIStart(true);
    ai_()->StepType = ZQAI::kPosition;
    town->ai_doFightMove(town->getStartCell());
    // The two waits enclose the delay of 0.1 s: after 0.05 s the step must still be there, after
    // 0.15 s in all it must have been reported.
    stepSeconds(0.05f);
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kPosition);
    stepSeconds(0.1f);
    EXPECT_FALSE(ai_()->getIsAIStart()) << "the queue was empty: the arrival ended it";
    EXPECT_FALSE(town->getLeadingRole()->isWalking());
}

// The fight has no arrival step behind it: each walk that ends leads to the next target, and only
// its time, or something that stops it, brings it to an end.
TEST_F(ZQAITest, TheAutoFightWalksBetweenHotCellsUntilItsTimeIsUp) {
    GameLayer* town = startTown();
    MultiLayerScene* scene = MultiLayerScene::instance();
    ai_()->ai_doStartByCode("fight");
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kAutoFight);
    EXPECT_EQ(scene->getFightTime(), ZQAI::kAutoFightSeconds);
    EXPECT_TRUE(scene->getIsFight());
    EXPECT_EQ(indicator(), MainUIController::kAutoFight);
    stepSeconds(0.15f);
    EXPECT_TRUE(walking());
    const Point target = town->getAiTargetCell();
    // The choice is random, so either hot cell is accepted here. After the arrival only one is
    // left, as the cell the actor stands on is not drawn again.
    EXPECT_TRUE(target == Point(3, 4) || target == Point(6, 8));
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(town->getStartCell(), target);
    stepSeconds(0.15f);
    EXPECT_NE(town->getAiTargetCell(), target) << "the next hot cell is another";

    // A second fight step keeps the running fight.
    ai_()->ai_doStartByCode("fight");
    EXPECT_EQ(scene->getFightTime(), ZQAI::kAutoFightSeconds);
    // The time runs out on the game's one-second timer.
    scene->setFightTime(1);
    // Called directly, so two of the timer's ticks pass without stepping the engine. With a fight
    // time of 1 that is enough to use it up.
    scene->timerHandler();
    scene->timerHandler();
    EXPECT_FALSE(ai_()->getIsAIStart());
    EXPECT_EQ(indicator(), MainUIController::kAutoNone);
}

TEST_F(ZQAITest, AFightOnAMapWithoutOtherHotCellsEnds) {
    // The second round makes the first cell (1, 2) hot. The actor stands on it, so it does not
    // count as a target, and the result is the same as with no hot cell at all.
    for (int hot : {0, 1}) {
        SCOPED_TRACE(hot ? "the actor's own cell only" : "no hot cell");
        MapSpec town = MapSpec::ground(10, 12);
        if (hot) town.cell(1, 2, 9);
        writeMap("town", town);
        GameLayer* layer = startTown();
        // (-1, -1) is the answer for "none found" and lies outside the map, so a caller has to
        // test for it before walking.
        EXPECT_EQ(layer->ai_doGetHotPointByRandom(), Point(-1, -1));
        ai_()->ai_doStartByCode("fight");
        EXPECT_FALSE(ai_()->getIsAIStart());
        EXPECT_TRUE(messageShows("U_ZQAI_009"));
    }
}

// The finders are asked twice, before and after everything is hidden. The first answers show that
// the later misses come from visibility and not from a wrong cell or an empty map.
TEST_F(ZQAITest, FindersSkipHiddenExitsAndMonsters) {
    GameLayer* town = startTown();
    EXPECT_TRUE(town->ai_doFindLinkSprite(5, 9));
    EXPECT_FALSE(town->ai_doFindLinkSprite(5, 8));
    ASSERT_NE(town->ai_doFindMonster(), nullptr);
    for (MapLinkSprite* exit : map_testing::MapLayerFixture::listed<MapLinkSprite>(town)) exit->setVisible(false);
    for (MapNpcSprite* item : map_testing::MapLayerFixture::listed<MapNpcSprite>(town)) item->setVisible(false);
    EXPECT_FALSE(town->ai_doFindLinkSprite(5, 9));
    EXPECT_EQ(town->ai_doFindMonster(), nullptr);
    EXPECT_NE(town->ai_doFindMonsterById(21), nullptr) << "by its id a hidden group is still found";
    EXPECT_EQ(town->ai_doFindMonsterById(22), nullptr);
    // The search goes by the article inside, not by the map article's own id: 31 and 32 both hold
    // 901 and give two. With no match the result is an empty array, not a null pointer, so its
    // count can be read at once.
    EXPECT_EQ(town->ai_doGetMapArticles(901)->count(), 2u);
    EXPECT_EQ(town->ai_doGetMapArticles(903)->count(), 0u);
    // Matches the map the link leads to, so "field" is found and "town", the source of the same
    // link, is not. It succeeds with the exit's sprite hidden, unlike the search by cell.
    ASSERT_NE(town->ai_doFindLinkByBli_MapID("field"), nullptr);
    EXPECT_EQ(town->ai_doFindLinkByBli_MapID("town"), nullptr);
}

// Arriving is not the end of this step. After the walk it still waits in kNpcTalk, and only the
// dialog's end lets chat run.
TEST_F(ZQAITest, AnNpcStepWalksNextToTheNpcAndGoesOnWhenItsDialogCloses) {
    GameLayer* town = startTown();
    ai_()->ai_doStartByCode("npc:11,0|chat");
    ASSERT_TRUE(walking());
    ASSERT_TRUE(walkEnds());
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gameRequests("getNPC").size(), 1u) << "the NPC's own check on arrival";
    const Point stood = town->getStartCell();
    EXPECT_NE(stood, Point(4, 4)) << "next to the NPC, not on it";
    // The NPC's dialog that the check opens, closed by the player.
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kNpcTalk);
    ai_()->aiCallBack_DialogEnd();
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kChat);
}

TEST_F(ZQAITest, ANoviceTalkEndsWhenTheDialogCloses) {
    // Must come before the scene starts, which reads the actor. The field brings its own leading
    // comma, as it is added to the actor's other data.
    setLeadingActor(",\"novice\":1");
    startTown();
    ai_()->ai_doStartByCode("npc:11,0|chat");
    // The same string and callback as in the table's first row, where the step moves on to chat.
    // For a novice the queue is dropped instead.
    ai_()->aiCallBack_DialogEnd();
    EXPECT_FALSE(ai_()->getIsAIStart());
}

// Covers the case between the table's rows: the dialog is open, but it may lack the button for the
// wanted function.
TEST_F(ZQAITest, TheFunctionMenuRunsFunction18OrEndsWithoutItsButton) {
    GameLayer* town = startTown();
    MultiLayerScene* scene = MultiLayerScene::instance();
    for (int action : {18, 15}) {
        SCOPED_TRACE(action);
        ai_()->ai_doStartByCode("npc:22," + std::to_string(action) + "|chat");
        // The greeting of the NPC, as the map's check opens it. Function 18 is run
        // by the window itself as it enters (it reports at once and goes).
        scene->doShowDialogsView(engine::Array::create(), ai_()->getAiToMapNpc(), 1);
        if (action != 18) {
            ASSERT_NE(scene->ai_doGetDialogView(), nullptr);
            // The table's row makes this call without a dialog. Here one is open, built from an
            // empty array and so without any function's button, and the string has to end just the
            // same.
            ai_()->aiCallBack_NpcAction(0);
        } else {
            EXPECT_EQ(scene->ai_doGetDialogView(), nullptr);
        }
        EXPECT_FALSE(ai_()->getIsAIStart());
        // Function 18 runs at once; another needs its button, which the dialog's
        // functions give.
        EXPECT_EQ(ai_()->getMaskNpcAction(), action == 18 ? -1 : action);
        // Clears up before the second round: the dialog would still be found by it, and the walk
        // to the Smith ordered by the first would still be running.
        scene->doRemoveDialogsView();
        ai_()->ai_Exit();
        town->ai_doStopMove();
    }
}

// The test reports each pick itself, with the id of the article currently selected. The step then
// selects what is left, so the order of the two herbs does not matter, only that the second
// differs from the first.
TEST_F(ZQAITest, AGatheringPicksBothHerbsOneAfterTheOtherAndEndsSilently) {
    GameLayer* town = startTown();
    ai_()->ai_doStartByCode("gather:901|chat");
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kGather);
    MapArticleVO* first = town->getCurrentSelectArticle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ai_()->getPickArticle()->count(), 2u);
    ASSERT_TRUE(walkEnds());
    // The map's pick result, as the map's interactions report it.
    ai_()->aiCallBack_PickArticle(first->getId());
    MapArticleVO* second = town->getCurrentSelectArticle();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->getId(), first->getId());
    ASSERT_TRUE(walkEnds());
    // A battle on the way goes to what is left, never back to the picked one.
    ai_()->aiCallBack_BattleEnd(true);
    EXPECT_EQ(town->getCurrentSelectArticle(), second);
    ai_()->aiCallBack_PickArticle(second->getId());
    // The chat step behind the gathering does not run: with nothing left to pick the whole string
    // ends. Unlike "gather:777", which finds nothing from the start, this end has no message.
    EXPECT_FALSE(ai_()->getIsAIStart());
    EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "all picked: no message";
}

// ---- routes

TEST_F(ZQAITest, ARouteOverTwoMapsWalksToEachExitAndThenRunsTheNextStep) {
    // The 2 and 3 are the cell at which kTownToField sets the actor down, and the size holds the
    // exit at (6, 10). The field is needed only here, so it is not among the maps of the set-up.
    writeMap("field", MapSpec::ground(8, 20).with("sptx", "2").with("spty", "3"));
    replyRoute(std::string(kTownToField) + "," + kFieldToCave);
    // Used when the change to the field asks for its map info. It lists the exit to the cave,
    // without which the route's second link would have no exit to walk to.
    replyGame("mapInfo", StandInReply::ok(gameReply(0, R"({"mapId":"field","baseMapId":"field","type":2,"open":true,)"
                                                       R"("links":[)" + std::string(kFieldToCave) + "]}")));
    GameLayer* town = startTown();
    ai_()->ai_doStartByCode("map:cave|position:3,3");
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(gameRequests("transmissionRoute").size(), 1u);
    EXPECT_EQ(gameRequests("transmissionRoute")[0].field("targetMapId"), "cave");
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kRoute);
    EXPECT_EQ(indicator(), MainUIController::kAutoPath);
    // Two links came with the reply. The first is taken off as the walk to its exit begins, so one
    // remains; on the field the second goes too and the count is 0.
    EXPECT_EQ(ai_()->getTransmissionRoute()->count(), 1u);
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(town->getStartCell(), Point(5, 9));
    // The exit's own check on arrival changes the map.
    ASSERT_TRUE(changeLands("field"));

    // On the field the route's next exit.
    GameLayer* field = layer();
    // Still the same step: a change of map in the middle of a route does not finish it, it only
    // goes on to the next link.
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kRoute);
    ASSERT_NE(ai_()->getAutoMapLink(), nullptr);
    EXPECT_EQ(ai_()->getAutoMapLink()->getId(), 6);
    EXPECT_EQ(ai_()->getTransmissionRoute()->count(), 0u);
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(field->getStartCell(), Point(6, 10));
    // Has to be in place before the exit is taken, because the change that follows asks for the
    // map info of the cave.
    replyGame("mapInfo", StandInReply::ok(gameReply(0, R"({"mapId":"cave","baseMapId":"cave","type":2,"open":true})")));
    takeExit(ai_()->getAutoMapLink());
    ASSERT_TRUE(changeLands("cave"));
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kPosition) << "arrived: the next step";
    ASSERT_TRUE(walkEnds());
    EXPECT_FALSE(ai_()->getIsAIStart());
}

// Shows which replies count as having arrived and which end the string. An empty, absent or
// unusable list moves on to chat; a refusal, an unknown exit or a failed transport ends with its
// own message.
TEST_F(ZQAITest, RouteRepliesThatEndOrSkipTheRoute) {
    struct Case {
        const char* what;
        StandInReply reply;
        int stepType;
        const char* message;
    };
    // All cases share one scene and differ only in the reply. "[7]" is a list with an entry that
    // is no link; after it is skipped nothing is left, so it is treated like "[]".
    const Case cases[] = {
        {"the current map: an empty route moves on", StandInReply::ok(gameReply(0, "[]")), ZQAI::kChat, ""},
        {"no list moves on", StandInReply::ok(gameReply(0)), ZQAI::kChat, ""},
        {"a refused route", StandInReply::ok(gameReply(8002)), -1, "U_ZQAI_005"},
        {"a list without links counts as arrival", StandInReply::ok(gameReply(0, "[7]")), ZQAI::kChat, ""},
        {"an exit not on this map", StandInReply::ok(gameReply(0, std::string("[") + kFieldToCave + "]")), -1,
         "U_ZQAI_008"},
        {"the transport fails", StandInReply::dropped(), -1, "U_GAME_001"},
    };
    startTown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame("transmissionRoute", c.reply);
        ai_()->ai_doStartByCode("map:field|chat");
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(ai_()->ai_CurrentStepType(), c.stepType);
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the loading message goes";
        if (*c.message) { EXPECT_TRUE(messageShows(c.message)); }
        resetAI();
    }
}

// The reply is held back until after the string has ended, the order in which a late route could
// do harm: it would set an exit and a walk for a step that no longer exists.
TEST_F(ZQAITest, ARouteAskedForByAStringThatEndedIsForgotten) {
    startTown();
    replyGame("transmissionRoute", StandInReply::ok(gameReply(0, std::string("[") + kTownToField + "]")).heldUntilReleased());
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by another string" : "ended by a touch");
        ai_()->ai_doStartByCode("map:field");
        EXPECT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        if (replaced) {
            ai_()->ai_doStartByCode("chat");
        } else {
            // A touch is judged by the step that is running (a non-novice's learning, for one, is
            // left alone), so the state is set to a running route before the touch is played.
            ai_()->setIsAIStart(true);
            ai_()->StepType = ZQAI::kRoute;
            ai_()->ai_StopAIQueue();
        }
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "its wait ends with it";
        // Only now does the reply go out, and the 30 frames give it time to be handled. In the
        // replaced round chat must still be the step, untouched by the old route.
        server_.releaseHeld();
        stepFrames(30);
        EXPECT_EQ(ai_()->getAutoMapLink(), nullptr) << "the late route walks nowhere";
        EXPECT_EQ(ai_()->ai_CurrentStepType(), replaced ? ZQAI::kChat : -1);
        resetAI();
    }
}

// Passes through two step types: kWorldMapRoute while the map is opening, then kRoute once the
// world map has handed over. The return value true tells the world map that auto-play has taken
// the call.
TEST_F(ZQAITest, ARouteFromTheWorldMapOpensItAndTravelsOnFromIt) {
    replyRoute(kWorldToField);
    MultiLayerScene* scene = startScene();
    stepSeconds(0.6f);
    ai_()->ai_doStartByCode("map:field|chat");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kWorldMapRoute);
    EXPECT_TRUE(scene->getWorldMapOpen());
    ASSERT_TRUE(runUntil([] { return WorldMap::instance() != nullptr; }));
    // The world map, once open, hands over to auto-play.
    EXPECT_TRUE(ai_()->aiCallBack_WorldMap());
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kRoute);
    ASSERT_TRUE(waitFor([this] { return gameRequests("enterMap").size() == 1; }));
    EXPECT_EQ(gameRequests("enterMap")[0].field("baseMapId"), "field");
    EXPECT_TRUE(ai_()->aiCallBack_WorldMap()) << "a touch on it while the route runs is auto-play's";
}

TEST_F(ZQAITest, ARouteFromTheWorldMapOnAnInstanceMapAsksFirst) {
    // Map type 6 in place of the town's 1 is what brings up the question. The map is given without
    // exits or NPCs, as the route starts from the world map and needs none of them.
    setMapInfo(R"({"mapId":"town","baseMapId":"town","type":6,"open":true})");
    replyRoute(kWorldToField);
    MultiLayerScene* scene = startScene();
    stepSeconds(0.6f);
    // Declining comes first, since it leaves the scene where it was: auto-play has ended and the
    // world map is closed. The second round can then start the same string anew and agree.
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer ? "agreed" : "declined");
        ai_()->ai_doStartByCode("map:field|chat");
        ASSERT_TRUE(waitForReplies());
        auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
        ASSERT_NE(alert, nullptr);
        EXPECT_NE(testing_support::findByText(alert, LOC_TEXT("U_ZQAI_003")), nullptr);
        EXPECT_FALSE(scene->getWorldMapOpen());
        // The buttons by their index: 0 "BTN_053", 1 "BTN_006".
        auto* buttons = testing_support::findByClass<engine::Menu>(alert);
        ASSERT_NE(buttons, nullptr);
        engine::Node* button = buttons->getChildByTag(answer);
        ASSERT_NE(button, nullptr);
        tap(testing_support::worldCentre(button));
        stepFrames(2);
        EXPECT_EQ(ai_()->getIsAIStart(), answer == 1);
        EXPECT_EQ(scene->getWorldMapOpen(), answer == 1);
    }
}

// A hidden exit does not end the route on an instance map. The link stays in the list while
// monsters are fought, and is taken off only when the exit can be walked to.
TEST_F(ZQAITest, OnAnInstanceMapAHiddenExitIsFoughtTowardsAndALostBattleEnds) {
    setMapInfo(std::string(R"({"mapId":"town","baseMapId":"town","type":5,"open":true,"links":[)") + kTownToField +
               R"(],"monsters":[{"id":21,"name":"Wolves","image":"wolf","location":"6,6"}]})");
    replyRoute(kTownToField);
    GameLayer* town = startTown();
    for (MapLinkSprite* exit : map_testing::MapLayerFixture::listed<MapLinkSprite>(town)) exit->setVisible(false);
    ai_()->ai_doStartByCode("map:field|chat");
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kRoute);
    ASSERT_NE(town->getCurrentSelectMonster(), nullptr) << "it walks to the wolves";
    EXPECT_EQ(ai_()->getTransmissionRoute()->count(), 1u) << "the exit is still ahead";
    // Won, the exit shows: it walks there, the route's link taken once.
    for (MapLinkSprite* exit : map_testing::MapLayerFixture::listed<MapLinkSprite>(town)) exit->setVisible(true);
    ai_()->aiCallBack_BattleEnd(true);
    EXPECT_EQ(ai_()->getTransmissionRoute()->count(), 0u);
    // A second won battle, now with the list empty. An empty list in a server's reply means
    // arrival, but here the actor is still on the way to the last exit, so the step has to remain
    // kRoute.
    ai_()->aiCallBack_BattleEnd(true);
    EXPECT_EQ(ai_()->ai_CurrentStepType(), ZQAI::kRoute);
    ai_()->aiCallBack_BattleEnd(false);
    EXPECT_FALSE(ai_()->getIsAIStart());
    EXPECT_TRUE(messageShows("U_ZQAI_011"));
}

TEST_F(ZQAITest, OnAnInstanceMapWithoutItsExitYetTheMonstersAreFoughtOrTheRouteEnds) {
    // Here the exit is missing from the map's data, not just hidden, so the outcome depends on the
    // monsters alone: with a group the route goes on by walking to it, with none there is nothing
    // left to wait for.
    for (bool monsters : {true, false}) {
        SCOPED_TRACE(monsters ? "monsters stand" : "no monster stands");
        // The optional monster list begins with its own comma, so the text stays valid JSON with
        // and without it.
        setMapInfo(std::string(R"({"mapId":"town","baseMapId":"town","type":6,"open":false)") +
                   (monsters ? R"(,"monsters":[{"id":21,"name":"Wolves","image":"wolf","location":"6,6"}])" : "") + "}");
        replyRoute(kTownToField);
        GameLayer* town = startTown();
        ASSERT_EQ(town->getMapLinkDictionary()->count(), 0u);
        ai_()->ai_doStartByCode("map:field|chat");
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(ai_()->getIsAIStart(), monsters);
        EXPECT_EQ(town->getCurrentSelectMonster() != nullptr, monsters);
        if (!monsters) { EXPECT_TRUE(messageShows("U_ZQAI_007")); }
        resetAI();
    }
}

// ---- the map's other hooks

TEST_F(ZQAITest, TheGuidesRectangleIsCentredOnTheCellsPoint) {
    GameLayer* town = startTown();
    // The cell's point is turned into scene coordinates, and the rectangle reaches 15 to each side
    // of it. A point at (200, 120) gives the origin (185, 105) and the size 30 x 30. The call also
    // shows the click marker.
    const engine::Rect rect = town->mask_doGetPositionByPoint(Point(4, 5));
    const Point centre = town->convertToWorldSpace(town->getPixelPoint(4, 5));
    EXPECT_EQ(rect.origin, Point(centre.x - 15, centre.y - 15));
    EXPECT_EQ(rect.size, engine::Size(30, 30));
    EXPECT_TRUE(town->getClickMarker()->isVisible());
}

TEST_F(ZQAITest, TheCutSceneCallsAlsoWithoutItsNpc) {
    GameLayer* town = startTown();
    // Has to exist before the scene is started, as it counts only the posts made during its
    // lifetime.
    map_testing::PostCounter called("NANJIXIANWEN_CALL");
    town->ZQCG_doMoveMapToPoint(Point(5, 8));
    // The two waits enclose the moment of the call: none after 1.4 s, exactly one after 1.6 s. A
    // longer scroll or a second post would both fail here.
    stepSeconds(1.4f);
    EXPECT_EQ(called.posts, 0);
    stepSeconds(0.2f);
    EXPECT_EQ(called.posts, 1) << "without the story NPC the scene ends after its first scroll";
}

}  // namespace
