// Random encounters: walking on a map that allows fights rolls from the 51st cell
// on and a roll of 71 or more opens a battle against a group of the server's
// choice, unless the cell, the map, the fights left, auto-play or a running
// battle forbid it; the battle's end lets the map go on and tells auto-play.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "MapInteractionFixture.h"
#include "Models/model/FightGroupVO.h"
#include "engine/base/Random.h"

using engine::Point;
using map_testing::gameReply;
using map_testing::MapInteractionFixture;
using testing_support::StandInReply;

namespace {

// Exercises the encounter check in two ways: by real walks with the engine's random source, and by
// calling the check directly with scripted rolls. A test sets the map before it starts the scene,
// installs a roll source in GameLayer, lets the hero enter cells, and compares the answers with
// the battle that opened, the step counter and the position reports. A standing battle stops the
// rolling, so it is ended before further encounters are expected. This map has used none of its
// five fights, so by itself it allows them.
const char* const kFightMap = R"({"mapId":"field","baseMapId":"field","type":3,"fightLimit":5,"fightCount":0})";

class MapEncounterTest : public MapInteractionFixture {
protected:
    void SetUp() override {
        MapInteractionFixture::SetUp();
        // The fight is answered with an error code and not with a course of battle; the tests here
        // ask only whether a battle opens.
        replyGame("startPVCBattle", StandInReply::ok(gameReply(8999)));
        ZQPublicCtrl::getInstance()->setCurrentMapID("town");
    }

    // Rolls come from `rolls_` (71 once they run out), each one counted.
    void chooseRolls(std::deque<int> rolls) {
        // An empty list makes any roll a 71, the lowest that opens a battle, so a case that still
        // gets none was stopped by another rule. rolled_ is not reset here; a test with several
        // cases does that itself.
        rolls_ = std::move(rolls);
        GameLayer::setEncounterRoll([this] {
            ++rolled_;
            if (rolls_.empty()) return 71;
            const int roll = rolls_.front();
            rolls_.pop_front();
            return roll;
        });
    }
    // The leading actor enters `cells` new cells; the answers of the check.
    std::vector<int> enterCells(int cells) {
        // Nobody walks here: the hero stays on his cell and only the check is called, so an exit
        // under his feet stays there for all the calls.
        std::vector<int> answers;
        for (int i = 0; i < cells; ++i) answers.push_back(layer()->roleDelegate_isStartBattle());
        return answers;
    }
    // Adding up works as a count because an answer is 1 for a battle and 0 for none.
    static int battles(const std::vector<int>& answers) {
        int started = 0;
        for (int answer : answers) started += answer;
        return started;
    }

    std::deque<int> rolls_;
    int rolled_ = 0;
};

TEST_F(MapEncounterTest, WalkingRollsTheSeededSourceFromThe51stCellOnUntilABattleOpens) {
    // The engine's source, seeded by the harness, with the cell count of each roll.
    std::vector<int> rolledAt;
    // Notes the counter at the moment of the roll: 50 means that 50 cells went by without one. The
    // remainder lies between 0 and 99, so 29 of the 100 values (71 to 99) open a battle.
    GameLayer::setEncounterRoll([&] {
        rolledAt.push_back(layer()->getEncounterSteps());
        return static_cast<int>(engine::Random::next() % 100u);
    });
    setMapInfo(kFightMap);
    startScene();
    const Point ends[] = {Point(12, 20), Point(1, 2)};
    // Walks to and fro between the two ends until a battle stands. The limit of 20 turns a battle
    // that never comes into a failure instead of an endless loop.
    for (int walk = 0; walk < 20 && !battle(); ++walk) {
        ASSERT_FALSE(layer()->doNewSearchPath(ends[walk % 2], false, false).empty());
        stepFrames(2);
        ASSERT_TRUE(walkEnds());
    }
    ASSERT_NE(battle(), nullptr);
    ASSERT_FALSE(rolledAt.empty());
    for (int at : rolledAt) EXPECT_GE(at, 50) << "no roll in the first 50 cells";
    EXPECT_EQ(battle()->getKind(), 1);
    EXPECT_EQ(battle()->getTargetId(), 0) << "the server chooses the group";
    EXPECT_FALSE(hero()->isWalking());
    EXPECT_FALSE(layer()->getClickMarker()->isVisible());
    EXPECT_TRUE(layer()->getIsBattle());
    EXPECT_EQ(layer()->getEncounterSteps(), 0);
    // Where he stopped is reported.
    const std::string stopped = std::to_string(static_cast<int>(layer()->getStartCell().x)) + "," +
                                std::to_string(static_cast<int>(layer()->getStartCell().y));
    // Waits because the report has to travel to the server, and compares the latest one, since the
    // walks before may have left reports too.
    ASSERT_TRUE(waitFor([&] {
        const auto reports = gameRequests("mapPosition");
        return !reports.empty() && reports.back().field("toX") + "," + reports.back().field("toY") == stopped;
    }));

    // The battle's end: no group was chosen here, so no dialog; auto-play hears it.
    const unsigned ends0 = ZQAI::getAI()->hookCalls("aiCallBack_BattleEnd");
    // False stands for a lost battle, which auto-play is expected to have noted below.
    endBattle(engine::Boolean::create(false));
    stepFrames(2);
    EXPECT_FALSE(layer()->getIsBattle());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(ZQAI::getAI()->hookCalls("aiCallBack_BattleEnd"), ends0 + 1);
    EXPECT_FALSE(ZQAI::getAI()->getLastBattleWon());
}

TEST_F(MapEncounterTest, TheRulesOfTheRoll) {
    struct Case {
        const char* name;
        const char* map;
        std::deque<int> rolls;
        int stepType;
        bool treasureTutorial;
        int dtsFights;
        bool exitUnderFoot;
        bool groupLedByAnother;
        // Of 52 cells only the last two can roll. With {70, 71} the 51st draws 70 and passes, the
        // 52nd draws 71 and opens the battle: two drawn, one battle, counter 0. With {71, 10} and
        // a rule against the fight, the 51st draws 71, which is refused but still sets the counter
        // back; the 52nd counts 1 and the 10 stays undrawn.
        int drawn;          // rolls drawn in 52 cells
        int battles;        // answers of 1
        bool battleOpens;
        int stepsAfter;
    };
    // Has no fightCount, so all five fights look free; what decides on this map is the scene's own
    // count, set below from dtsFights.
    const char* const dts = R"({"mapId":"d","baseMapId":"d","serialCode":"DTS","type":3,"fightLimit":5})";
    const Case cases[] = {
        {"a roll of 70, then 71", kFightMap, {70, 71}, -1, false, 0, false, false, 2, 1, true, 0},
        {"auto-play on its way to a target", kFightMap, {}, 6, false, 0, false, false, 0, 0, false, 0},
        {"the treasure tutorial", kFightMap, {}, 25, true, 0, false, false, 0, 0, false, 52},
        {"an exit under his feet", kFightMap, {71, 10}, -1, false, 0, true, false, 1, 0, false, 1},
        {"a map of type 2", R"({"mapId":"f","type":2,"fightLimit":5})", {71, 10}, -1, false, 0, false, false, 1, 0,
         false, 1},
        {"the fights used up", R"({"mapId":"f","type":3,"fightLimit":5,"fightCount":5})", {71, 10}, -1, false, 0,
         false, false, 1, 0, false, 1},
        {"the event map without fights left", dts, {71, 10}, -1, false, 0, false, false, 1, 0, false, 1},
        {"the event map with one left", dts, {71}, -1, false, 1, false, false, 1, 1, true, 1},
        {"another member leads the group", kFightMap, {71}, -1, false, 0, false, true, 1, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string map = c.map;
        if (c.exitUnderFoot) {
            // Replaces the case's map by one with an exit on (1, 2), the cell where the hero
            // stands.
            map = R"({"mapId":"field","open":true,"type":3,"fightLimit":5,"links":[{"id":1,"sourceX":1,"sourceY":2}]})";
        }
        setMapInfo(map);
        if (c.groupLedByAnother) {
            GameData::getInstance()->setFightGroup(FightGroupVO::createWithJsonValue(
                game_test::parsed(R"({"id":3,"leader":{"id":9},"members":[{"id":9},{"id":1}]})")));
        }
        MultiLayerScene* scene = startScene();
        // The count belongs to the scene, so it can be set only once the scene has started.
        scene->setDtsFightCount(c.dtsFights);
        ZQAI* ai = ZQAI::getAI();
        ai->StepType = c.stepType;
        ai->setIsAIStart(c.treasureTutorial);
        rolled_ = 0;
        chooseRolls(c.rolls);
        // Requests add up over the cases, so one more than this number is expected, not a total of
        // 1.
        const size_t reports = gameRequests("mapPosition").size();
        const std::vector<int> answers = enterCells(52);
        EXPECT_EQ(rolled_, c.drawn);
        EXPECT_EQ(battles(answers), c.battles);
        EXPECT_EQ(battle() != nullptr, c.battleOpens);
        EXPECT_EQ(layer()->getIsBattle(), c.battleOpens);
        EXPECT_EQ(layer()->getEncounterSteps(), c.stepsAfter);
        if (c.battles) {
            // A refused battle still reports where he stopped.
            ASSERT_TRUE(waitFor([&] { return gameRequests("mapPosition").size() == reports + 1; }));
        }
        if (battle()) endBattle(engine::Boolean::create(true));
        // Auto-play and the fight group live in singletons and would otherwise carry over into the
        // next case.
        resetAutoPlay();
        GameData::getInstance()->setFightGroup(nullptr);
        runScene(engine::Scene::create());
    }
}

TEST_F(MapEncounterTest, NoRollWhileABattleStandsSoNoSecondBattleStarts) {
    setMapInfo(kFightMap);
    startScene();
    chooseRolls({});
    // Opened through the hub and not by a roll, so the step counter is untouched when the cells
    // are entered.
    ZQPublicCtrl::getInstance()->doStartBattleLayer(1, 0, 21, nullptr);
    BattleScene* first = battle();
    ASSERT_NE(first, nullptr);
    const std::vector<int> answers = enterCells(60);
    EXPECT_EQ(rolled_, 0);
    EXPECT_EQ(battles(answers), 0);
    EXPECT_EQ(battle(), first);
    endBattle(engine::Boolean::create(true));
    // A single cell is enough because the 60 entered during the battle were counted though none
    // rolled, and the empty list supplies a 71.
    EXPECT_EQ(battles(enterCells(1)), 1) << "free again, the next cell rolls";
}

}  // namespace
