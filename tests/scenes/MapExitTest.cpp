// Exits as the player meets them: a tap on an exit he stands on acts at once, one
// further away walks him there first; by its target the exit blocks a fight group,
// leads into a building panel, the arena or the world map, asks before it changes
// the map, tells why a closed map stays closed, or offers to buy the entry. One
// action runs at a time.

#include <gtest/gtest.h>

#include <string>

#include "MapInteractionFixture.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/LeadingActorVO.h"
#include "game/controller/ArenaController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "scenes/map/GameCityMap.h"

using map_testing::gameReply;
using map_testing::MapInteractionFixture;
using testing_support::StandInReply;

namespace {

// One exit on `cell` of `type` into the target described by `target` (JSON
// members of its map description).
std::string townWithExit(int column, int row, int type, const std::string& target) {
    return R"({"mapId":"town","baseMapId":"town","open":true,"links":[{"id":4,"type":)" + std::to_string(type) +
           R"(,"sourceX":)" + std::to_string(column) + R"(,"sourceY":)" + std::to_string(row) +
           R"(,"targetX":7,"targetY":8,"targetMapInfo":{)" + target + "}}]}";
}

class MapExitTest : public MapInteractionFixture {
protected:
    void SetUp() override {
        MapInteractionFixture::SetUp();
        replyGame("enterMap", StandInReply::ok(gameReply(9999)));
    }

    // The maps asked for; the hub keeps the cell to arrive on meanwhile.
    std::vector<std::string> mapChanges() const {
        std::vector<std::string> found;
        for (const auto& request : gameRequests("enterMap")) {
            found.push_back(request.field("baseMapId"));
        }
        return found;
    }
    static std::string arrivalCell() {
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        return std::to_string(hub->getTempstPtx()) + "," + std::to_string(hub->getTempstPty());
    }
    // The player in a fight group that another member leads.
    static void joinGroupLedByAnother() {
        GameData::getInstance()->setFightGroup(FightGroupVO::createWithJsonValue(
            game_test::parsed(R"({"id":3,"leader":{"id":9},"members":[{"id":9},{"id":1}]})")));
    }
};

TEST_F(MapExitTest, AnExitUnderHisFeetActsAtOnceByWhatItLeadsTo) {
    struct Case {
        const char* name;
        int type;
        const char* target;
        const char* actor;  // members of the leading actor
        bool inGroup;
        const char* message;  // the key (or text) of the message shown, "" for none
        const char* change;   // the map change asked for, "" for none
    };
    const Case cases[] = {
        {"an open map", 1, R"("baseMapId":"field","open":true)", "", false, "", "field"},
        {"a wild map while in a group", 1, R"("baseMapId":"field","open":true,"wildType":2)", "", true,
         "M_ZQPUBLICCTRL_006", ""},
        {"a wild map alone", 1, R"("baseMapId":"field","open":true,"wildType":2)", "", false, "", "field"},
        {"the arena below the third realm", 5, R"("baseMapId":"bld_xiqi_jingjichang","open":true)",
         R"(,"realm":{"id":2})", false, "M_GAMELAYER_001", ""},
        {"an instance building", 4, R"("baseMapId":"bld_chaoge_fuben","open":true)", "", false, "", ""},
        {"closed, level 26", 1, R"("baseMapId":"zby_26","openFailCode":1)", "", false, "M_GAMELAYER_002", ""},
        {"closed, level 51", 1, R"("baseMapId":"zby_51","openFailCode":1)", "", false, "M_GAMELAYER_003", ""},
        {"closed, another level", 1, R"("baseMapId":"zby_9","openFailCode":1)", "", false, "M_GAMELAYER_004", ""},
        {"closed, code 2", 1, R"("baseMapId":"x","openFailCode":2)", "", false, "M_GAMELAYER_027", ""},
        {"closed, code 3", 1, R"("baseMapId":"x","openFailCode":3)", "", false, "M_GAMELAYER_007", ""},
        {"closed, the server's words", 1, R"("baseMapId":"x","openFailCode":4,"openFailMsg":"Come back at noon")",
         "", false, "Come back at noon", ""},
        {"closed, code 5", 1, R"("baseMapId":"x","openFailCode":5)", "", false, "M_GAMELAYER_028", ""},
        {"closed, a code nobody knows", 1, R"("baseMapId":"x","openFailCode":77)", "", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLeadingActor(c.actor);
        if (c.inGroup) joinGroupLedByAnother();
        setMapInfo(townWithExit(1, 2, c.type, c.target));
        startScene();
        const size_t before = mapChanges().size();
        tapCell(1, 2);
        EXPECT_FALSE(hero()->isWalking()) << "he stands on it: no walk";
        ASSERT_TRUE(waitForReplies());
        stepFrames(2);
        const std::vector<std::string> changes = mapChanges();
        ASSERT_EQ(changes.size(), before + (*c.change ? 1 : 0));
        if (*c.change) {
            EXPECT_EQ(changes.back(), c.change);
            EXPECT_EQ(arrivalCell(), "7,8");
        } else if (*c.message) {
            EXPECT_TRUE(messageShows(c.message));
        } else {
            EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
        }
        // The refused change (9999) and every other outcome end the action.
        EXPECT_FALSE(layer()->getCheckLink());
        GameData::getInstance()->setFightGroup(nullptr);
        runScene(engine::Scene::create());
    }
}

TEST_F(MapExitTest, BuildingsTheArenaAndTheWorldMapOpenOverTheMap) {
    // A building's panel.
    setMapInfo(townWithExit(1, 2, 4, R"("baseMapId":"bld_xiqi_shop","open":true)"));
    MultiLayerScene* scene = startScene();
    tapCell(1, 2);
    stepFrames(2);
    auto* panel = dynamic_cast<GameCityMap*>(scene->getChildByTag(MultiLayerScene::kBuildingTag));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(layer()->getCheckLink()) << "the panel holds the map itself, and its close frees it";
    runScene(engine::Scene::create());

    // The arena from the third realm on, as a one-page screen.
    testing_support::addScreenFrames();
    setLeadingActor(R"(,"realm":{"id":3})");
    setMapInfo(townWithExit(1, 2, 5, R"("baseMapId":"bld_chaoge_jingjichang","open":true)"));
    startScene();
    EXPECT_EQ(ViewManager::getInstance()->cachedArenaController(), nullptr);
    tapCell(1, 2);
    stepFrames(2);
    ArenaController* arena = ViewManager::getInstance()->cachedArenaController();
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->getView(), nullptr);
    EXPECT_TRUE(arena->getView()->isRunning());
    EXPECT_FALSE(layer()->getCheckLink());
    TMView::getInstance()->dismiss();
    runScene(engine::Scene::create());

    // The world map.
    setMapInfo(townWithExit(1, 2, 1, R"("baseMapId":"world","open":true)"));
    scene = startScene();
    tapCell(1, 2);
    EXPECT_TRUE(scene->getWorldMapOpen());
    EXPECT_FALSE(layer()->getCheckLink());
}

TEST_F(MapExitTest, AFarExitIsReachedFirstAndItsConfirmationHoldsEveryOtherAction) {
    setMapInfo(townWithExit(5, 9, 1, R"("baseMapId":"field","open":true,"confirm":"Into the fields?")"));
    startScene();
    tapCell(5, 9);
    ASSERT_TRUE(hero()->isWalking());
    EXPECT_EQ(alert(), nullptr) << "nothing until he stands there";
    ASSERT_TRUE(walkEnds());
    EXPECT_EQ(layer()->getStartCell(), engine::Point(5, 9));
    ASSERT_NE(alert(), nullptr);
    EXPECT_NE(testing_support::findByText(alert(), "Into the fields?"), nullptr);
    EXPECT_TRUE(layer()->getCheckLink());

    // While the question waits, a second check is refused silently.
    engine::Node* asked = alert();
    layer()->doVerificationMapLink();
    EXPECT_EQ(alert(), asked);

    // "Cancel" keeps him here and ends auto-play's wait.
    const unsigned exits = ZQAI::getAI()->hookCalls("ai_Exit");
    tapAlertButton(0);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(layer()->getCheckLink());
    EXPECT_EQ(ZQAI::getAI()->hookCalls("ai_Exit"), exits + 1);
    EXPECT_TRUE(mapChanges().empty());

    // Asked again, "OK" changes to the target's cell.
    tapCell(5, 9);
    tapAlertButton(1);
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(mapChanges().size(), 1u);
    EXPECT_EQ(mapChanges()[0], "field");
    EXPECT_EQ(arrivalCell(), "7,8");
}

TEST_F(MapExitTest, AnEntryIsBoughtWhenGoldAndTodaysPurchasesAllowIt) {
    struct Case {
        const char* name;
        long long gold;
        int purchasesUsed;  // of 1 a day
        int answer;
        StandInReply reply;
        const char* message;  // "" for none
        bool bought;          // the purchase request went out
        long long goldAfter;
    };
    const Case cases[] = {
        {"gold equal to the cost, one left", 300, 0, 1, StandInReply::ok(gameReply(0)), "", true, 0},
        {"no purchase left", 300, 1, 1, StandInReply::ok(gameReply(0)), "M_GAMELAYER_009", false, 300},
        {"a gold short", 299, 0, 1, StandInReply::ok(gameReply(0)), "M_GAMELAYER_008", false, 299},
        {"declined", 300, 0, 0, StandInReply::ok(gameReply(0)), "", false, 300},
        {"refused 8020", 300, 0, 1, StandInReply::ok(gameReply(8020)), "M_GAMELAYER_030", true, 300},
        {"refused 8051", 300, 0, 1, StandInReply::ok(gameReply(8051)), "M_GAMELAYER_031", true, 300},
        {"refused 8043", 300, 0, 1, StandInReply::ok(gameReply(8043)), "M_GAMELAYER_032", true, 300},
        {"refused otherwise", 300, 0, 1, StandInReply::ok(gameReply(8999)), "M_GAMELAYER_012", true, 300},
        {"lost on the way", 300, 0, 1, StandInReply::dropped(), "S_ABORTED_CONNECTION", true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyGame("buyFbzby", c.reply);
        const std::string actor = R"(,"gold":)" + std::to_string(c.gold) +
                                  R"(,"vipRecord":{"vip":{"level":1,"fbzbyPurchaseTimes":1},)"
                                  R"("fbzbyPurchaseCount":{"count":)" + std::to_string(c.purchasesUsed) + "}}";
        setInitialBean(actor, R"(,"fbzbyPurchaseCost":300)");
        setMapInfo(townWithExit(1, 2, 1, R"("baseMapId":"zby_9","serialCode":"ZBY9","openFailCode":6)"));
        startScene();
        const size_t buysBefore = gameRequests("buyFbzby").size();
        const size_t changesBefore = mapChanges().size();
        tapCell(1, 2);
        ASSERT_NE(alert(), nullptr);
        EXPECT_NE(testing_support::findByText(alert(), "entry for 300 gold?"), nullptr);
        EXPECT_TRUE(layer()->getCheckLink()) << "the offer holds the map";
        tapAlertButton(c.answer);
        ASSERT_TRUE(waitForReplies());
        stepFrames(2);
        const auto buys = gameRequests("buyFbzby");
        // (A lost request may be sent again by the transport.)
        ASSERT_EQ(buys.size() > buysBefore, c.bought);
        if (c.bought) {
            EXPECT_EQ(buys.back().field("mscode"), "ZBY9");
        }
        if (*c.message) {
            EXPECT_TRUE(messageShows(c.message));
        }
        LeadingActorVO* hero = GameData::getInstance()->getLeadingActor();
        EXPECT_EQ(hero->getGold(), c.goldAfter);
        const bool entered = c.goldAfter != c.gold;
        EXPECT_EQ(LeadingActorUtil::getRemainCountByEffect(5), entered || c.purchasesUsed ? 0 : 1);
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(mapChanges().size(), changesBefore + (entered ? 1 : 0));
        if (entered) {
            EXPECT_EQ(mapChanges().back(), "zby_9");
        }
        EXPECT_FALSE(layer()->getCheckLink());
        runScene(engine::Scene::create());
    }
}

}  // namespace
