// Pushes as the client meets them: the stand-in server answers the long poll with
// messages of the map's topic, the map's notice topic, the player's notices and
// fights, and the map, the hub's lists, the leading actor and the tips follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapPushFixture.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "game/JsonText.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/ViewManager.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/map/MapLinkSprite.h"
#include "scenes/map/MapMercenarySprite.h"
#include "scenes/map/MapNpcSprite.h"
#include "scenes/map/MapRoleSprite.h"
#include "support/ScreenMessages.h"

using engine::LogSink;
using engine::Point;
using map_testing::MapPushFixture;
using testing_support::StandInReply;

namespace {

// Drives the map scene through pushed messages and checks what changes in the map layer, the hub,
// the leading actor's data and the tips. A test sets up its players and map description first,
// then calls startScene() and follow(), since a push needs the topics subscribed and a poll
// waiting. push() returns after the messages have been handed over, so most effects can be checked
// at once, while walks and server requests need a further wait. State carries over from one push
// to the next within a test, so the order of the pushes is part of what is tested.
constexpr const char* kMapTopic = "map.town";
// The topic of the player's own notices; they arrive as records whose keys each stand for a
// separate change.
constexpr const char* kNoticeTopic = "notice.1";

class MapPushTest : public MapPushFixture {
protected:
    // Other players' figures carry their actor id as node tag. The cast gives null both when no
    // child has the tag and when the child is no player figure.
    MapRoleSprite* player(int id) const { return dynamic_cast<MapRoleSprite*>(layer()->getChildByTag(id)); }
    // Finds the first standing sprite of a kind by id. Articles are compared by their article id
    // and the other kinds by their map item id, so the same number may occur in two kinds without
    // a clash.
    MapNpcSprite* item(int type, int id) const {
        for (engine::Object* node : *layer()->getBulidList()) {
            auto* sprite = dynamic_cast<MapNpcSprite*>(node);
            if (!sprite || sprite->getItemType() != type) continue;
            const int itemId = type == FDPixelSprite::kArticle ? sprite->getMapArticleID() : sprite->getMapItemID();
            if (itemId == id) return sprite;
        }
        return nullptr;
    }
    // Counts the sprites of one kind in the layer's list; nodes that are no MapNpcSprite are
    // skipped, because the failed cast adds 0.
    size_t countOf(int type) const {
        size_t n = 0;
        for (engine::Object* node : *layer()->getBulidList()) {
            auto* sprite = dynamic_cast<MapNpcSprite*>(node);
            n += sprite && sprite->getItemType() == type;
        }
        return n;
    }
    // The group ids in list order. Comparing the whole vector also catches duplicates and
    // leftovers, which a lookup of one id would miss.
    static std::vector<int> ids(engine::Array* list) {
        std::vector<int> found;
        for (engine::Object* element : *list) {
            if (auto* group = dynamic_cast<MapMonsterVO*>(element)) found.push_back(group->getId());
        }
        return found;
    }
    // Read from the hub at each call, so a check sees the description as the last push left it.
    MapInfoVO* map() const { return ZQPublicCtrl::getInstance()->getMapInfo(); }

    LeadingActorVO* actor() const { return GameData::getInstance()->getLeadingActor(); }
};

TEST_F(MapPushTest, MapPushesMovePlayersAndChangeWhatStandsOnTheMap) {
    setPlayers(R"([{"actorId":7,"x":3,"y":3,"actor":{"id":7,"name":"Li","image":"hero"}}])");
    // With 5 battles allowed and 1 fought, a changed count shows up whether a push wrongly sets it
    // to 0 or to the limit.
    setMapInfo(R"({"mapId":"town","baseMapId":"town","fightLimit":5,"fightCount":1,)"
               R"("articles":[{"id":31,"image":"herb","location":"4,4"}]})");
    startScene();
    follow();
    ASSERT_NE(player(7), nullptr);

    // Entering again where he stands: his flags, title, follower and fight state
    // change; no second figure.
    push(kMapTopic, R"({"actorId":7,"action":1,"x":3,"y":3,"fight":true,"monsterRemains":-1,"actor":{"id":7,)"
                    R"("image":"hero","leader":true,"showMercenary":{"resource":"wolf","grade":4}}})");
    MapRoleSprite* li = player(7);
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(listed<MapRoleSprite>(layer()).size(), 1u);
    EXPECT_TRUE(li->getTeamFlag()->isVisible());
    EXPECT_TRUE(li->getFightMarker()->isVisible());
    ASSERT_NE(li->getMercenary(), nullptr);
    EXPECT_EQ(li->getMercenary()->doGetCutMercName(), "wolf");
    EXPECT_EQ(map()->getFightCount(), 1) << "-1: the battles left stay";

    // A player not on the map who moves comes onto it where he moves to, and the
    // hub lists him; a push without the battles left keeps them (not 0).
    push(kMapTopic, R"({"actorId":8,"action":2,"x":6,"y":9,"actor":{"id":8,"image":"hero"}})");
    ASSERT_NE(player(8), nullptr);
    EXPECT_EQ(player(8)->getMyPosition(), Point(6, 9));
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getMapRoleList()->count(), 2u);
    EXPECT_EQ(map()->getFightCount(), 1) << "absent: the battles left stay";

    // He walks on; a cell off the map is not walked to (and logged).
    push(kMapTopic, R"({"actorId":8,"action":2,"x":4,"y":9,"actor":{"id":8,"image":"hero"}})");
    // A walk takes several frames, so the cell is waited for and not read straight after the push.
    EXPECT_TRUE(waitFor([this] { return player(8)->getMyPosition() == Point(4, 9); }));
    LogSink::clear();
    push(kMapTopic, R"({"actorId":8,"action":2,"x":400,"y":-9,"actor":{"id":8,"image":"hero"}})");
    // A full second gives a wrongly started walk time to change the cell before the check.
    stepSeconds(1.0f);
    EXPECT_EQ(player(8)->getMyPosition(), Point(4, 9));
    EXPECT_TRUE(LogSink::contains("lies off the map"));

    // Li leaves with his follower; the leading actor's own push sets only his flag.
    const Point own = layer()->getStartCell();
    // Both messages go in one poll reply and are handed over in list order, one per frame.
    push({{kMapTopic, R"({"actorId":7,"action":3,"actor":{"id":7}})"},
          {kMapTopic, R"({"actorId":1,"action":2,"x":9,"y":9,"actor":{"id":1,"leader":true},"monsterRemains":0})"}});
    EXPECT_EQ(player(7), nullptr);
    EXPECT_TRUE(listed<MapMercenarySprite>(layer()).empty());
    EXPECT_TRUE(layer()->getLeadingRole()->getTeamFlag()->isVisible());
    EXPECT_EQ(layer()->getStartCell(), own);
    EXPECT_FALSE(layer()->getLeadingRole()->isWalking());
    // The leading actor's figure is not kept under his actor id, so a figure with tag 1 would be a
    // second copy of him.
    EXPECT_EQ(player(1), nullptr);
    // The pushes carry the battles left, while the map keeps the battles fought: limit 5 - 0 left
    // = 5.
    EXPECT_EQ(map()->getFightCount(), 5) << "0 left: all battles fought";
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getMapRoleList()->count(), 1u) << "only Wu is left";

    // Articles: status 0 without a location leaves the sprite; with one, removes it.
    push(kMapTopic, R"({"article":{"id":31,"status":0,"location":""}})");
    EXPECT_NE(item(FDPixelSprite::kArticle, 31), nullptr);
    push(kMapTopic, R"({"article":{"id":31,"status":0,"location":"4,4"}})");
    EXPECT_EQ(item(FDPixelSprite::kArticle, 31), nullptr);
    push(kMapTopic, R"({"article":{"id":32,"status":1,"location":"5,5","image":"herb"}})");
    EXPECT_NE(item(FDPixelSprite::kArticle, 32), nullptr);

    // A body that is no map position is ignored.
    LogSink::clear();
    // Valid JSON of the wrong type: an array gets through the poll reply and is turned down where
    // the body is read.
    push(kMapTopic, "[1,2]");
    EXPECT_TRUE(LogSink::contains("message that is no record is ignored"));
}

TEST_F(MapPushTest, MonsterGroupsFollowTheirStatusLocationAndId) {
    setMapInfo(R"({"mapId":"town","baseMapId":"town"})");
    startScene();
    follow();
    // One pushed group and the state expected after it. The lists are compared in full, so each
    // case also checks that the other groups were left alone.
    struct Case {
        const char* name;
        const char* group;
        bool sprite;                 // a sprite of group 21 stands
        std::vector<int> described;  // the hub's monsters
        std::vector<int> unplaced;   // the layer's groups without a place
    };
    // The cases build on each other in one scene. Group 21 gets a sprite and stays until "gone";
    // group 22 has no location and waits in the layer's own list from its first push until its
    // status becomes -1. Reordering the rows changes the expected lists.
    const Case cases[] = {
        {"placed", R"({"id":21,"status":1,"location":"3,4"})", true, {21}, {}},
        {"placed again: one entry", R"({"id":21,"status":1,"location":"3,4"})", true, {21}, {}},
        {"without a place", R"({"id":22,"status":1,"location":""})", true, {21}, {22}},
        {"without a place again", R"({"id":22,"status":1,"location":""})", true, {21}, {22}},
        {"id 1 stands for no group", R"({"id":1,"status":1,"location":"5,5"})", true, {21}, {22}},
        {"unplaced one gone", R"({"id":22,"status":-1,"location":""})", true, {21}, {}},
        {"gone", R"({"id":21,"status":0,"location":"3,4"})", false, {}, {}},
        {"placed off the map", R"({"id":23,"status":1,"location":"300,4"})", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // monsterRemains is -1 so that the pushes leave the count of battles alone and only the
        // group matters.
        push(kMapTopic, std::string(R"({"monsterRemains":-1,"group":[)") + c.group + "]}");
        // A monster group's sprite is tagged with its negated id, which keeps it apart from
        // players, who are tagged with their positive actor id.
        EXPECT_EQ(layer()->getChildByTag(-21) != nullptr, c.sprite);
        EXPECT_EQ(item(FDPixelSprite::kMonster, 1), nullptr);
        EXPECT_EQ(layer()->getChildByTag(-23), nullptr);
        EXPECT_EQ(ids(map()->getMonsters()), c.described);
        // Groups without a location are kept in the layer's array and must not turn up in the
        // hub's list, so the two are compared separately.
        EXPECT_EQ(ids(layer()->getMapMonsterArray()), c.unplaced);
    }
}

TEST_F(MapPushTest, ANewDescriptionOfTheMapCreatesWhatItAddsAndRemovesWhatItDropsByKind) {
    // Serves both as the map each case starts with and as the whole pushed description of the
    // first case, where nothing may change.
    const std::string current =
        R"("links":[{"id":4,"sourceX":2,"sourceY":2}],"npcs":[{"id":1,"position":"5,5","npc":{"id":11}}],)"
        R"("articles":[{"id":31,"location":"4,4"},{"id":32,"location":"6,6"}],)"
        R"("monsters":[{"id":21,"location":"3,8"}])";
    struct Case {
        const char* name;
        std::string fresh;
        size_t exits, npcs, articles, monsters;
        bool firstArticleKept;  // the same sprite of article 31
    };
    // An empty list clears the exits but leaves the NPCs, articles and monsters standing. A list
    // with entries replaces its kind: in the partial case article 32 goes (2 to 1), NPC 2 is added
    // (1 to 2), and monster 24 takes the place of 21, so that count stays 1.
    const Case cases[] = {
        {"the same", current, 1, 1, 2, 1, true},
        {"empty lists: only the exits go", R"("links":[],"npcs":[],"articles":[],"monsters":[])", 0, 1, 2, 1, true},
        {"partial: one article and a new NPC",
         R"("links":[{"id":4,"sourceX":2,"sourceY":2}],"npcs":[{"id":1,"position":"5,5","npc":{"id":11}},)"
         R"({"id":2,"position":"7,7","npc":{"id":12}}],"articles":[{"id":31,"location":"4,4"}],)"
         R"("monsters":[{"id":24,"location":"2,8"}])",
         1, 2, 1, 1, true},
        {"another map's description is ignored", std::string("\"mapId\":\"field\",") + R"("links":[])", 1, 1, 2, 1,
         true},
    };
    // Unlike the status cases above, each round sets the map and starts the scene anew, so no case
    // sees the result of another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMapInfo(R"({"mapId":"town","baseMapId":"town","open":true,)" + current + "}");
        startScene();
        follow();
        MapNpcSprite* article = item(FDPixelSprite::kArticle, 31);
        ASSERT_NE(article, nullptr);
        // A case that names no map is given the current one, "town". Only the last case brings its
        // own id, "field", and so describes a different map.
        const std::string fresh = c.fresh.find("\"mapId\"") == std::string::npos ? "\"mapId\":\"town\"," + c.fresh
                                                                                    : c.fresh;
        push(kNoticeTopic, R"({"mapInfo":{)" + fresh + "}}");
        EXPECT_EQ(listed<MapLinkSprite>(layer()).size(), c.exits);
        EXPECT_EQ(countOf(FDPixelSprite::kNpc), c.npcs);
        EXPECT_EQ(countOf(FDPixelSprite::kArticle), c.articles);
        EXPECT_EQ(countOf(FDPixelSprite::kMonster), c.monsters);
        // Compares the pointer taken before the push: the sprite of article 31 has to be the same
        // object, not a new one made with the same id.
        EXPECT_EQ(item(FDPixelSprite::kArticle, 31) == article, c.firstArticleKept);
        // Ends the round: an empty scene replaces the map, and the message manager is destroyed so
        // that the next follow() starts with a new one.
        runScene(engine::Scene::create());
        MessageManager::destroyInstance();
    }
}

TEST_F(MapPushTest, NoticesChangeTheLeadingActorField_ByField) {
    setLeadingActor(R"(,"hp":1,"mp":1,"money":500,"apprenticeStatus":2,"mercenaries":[)"
                    R"({"id":57,"hp":1,"mp":1},{"id":58,"hp":1,"mp":1}])");
    GameData::getInstance()->getInitialBean()->setUnreadEmails(0);
    startScene();
    follow();
    // Searches the list again at each call and returns null for an unknown id, so no pointer is
    // held across a push that might replace the entries.
    auto mercenary = [this](int id) -> ActorMercenaryVO* {
        for (engine::Object* element : *actor()->getMercenaries()) {
            auto* m = dynamic_cast<ActorMercenaryVO*>(element);
            if (m && m->getId() == id) return m;
        }
        return nullptr;
    };
    // Two digits, HP then MP, each 1 when the value equals the figure's maximum. The leader's pair
    // followed by the mercenary's makes the four digits of the table.
    auto full = [](FigureVO* figure) {
        return std::to_string(figure->getHP() == addition::role::getMaxHP(figure)) +
               std::to_string(figure->getMP() == addition::role::getMaxMP(figure));
    };
    struct Recovery {
        int recover;
        const char* restored;  // leader hp, mp, mercenary hp, mp
    };
    // The value selects what is filled up. For 30 the result "1110" means leader HP and MP and
    // mercenary HP are full, while the mercenary's MP is not.
    for (const Recovery& r : {Recovery{1, "0000"}, Recovery{30, "1110"}, Recovery{210, "1111"}}) {
        SCOPED_TRACE(r.recover);
        for (FigureVO* figure : {static_cast<FigureVO*>(actor()), static_cast<FigureVO*>(mercenary(57))}) {
            // -1 is no possible maximum, so a digit of 1 can only come from the push. It is set
            // again for each row, as the row before may have filled the values.
            figure->setHP(-1);
            figure->setMP(-1);
        }
        push(kNoticeTopic, R"({"recover":)" + std::to_string(r.recover) + "}");
        EXPECT_EQ(full(actor()) + full(mercenary(57)), r.restored);
    }

    // Mail: one more unread, whatever the number.
    push(kNoticeTopic, R"({"email":5})");
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getUnreadEmails(), 1);

    // Money and the apprentice status: -1 and an absent key change nothing, 0 sets 0.
    push(kNoticeTopic, R"({"actorMoney":-1,"apprenticeStatus":-1})");
    // A notice with an unrelated key only; money and status must also survive when their keys are
    // absent.
    push(kNoticeTopic, R"({"fitness":0})");
    EXPECT_EQ(actor()->getMoney(), 500);
    EXPECT_EQ(actor()->getApprenticeStatus(), 2);
    push(kNoticeTopic, R"({"actorMoney":0,"apprenticeStatus":0})");
    EXPECT_EQ(actor()->getMoney(), 0);
    EXPECT_EQ(actor()->getApprenticeStatus(), 0);

    // Additions: "0" the leader, "57" that mercenary; a key that is no number, or
    // names no mercenary, changes nothing.
    LogSink::clear();
    // Four keys in one message: 0 and 57 are applied, "x7" is logged as no figure, and 99 matches
    // no mercenary. The bad keys must not stop the good ones from being applied.
    push(kNoticeTopic, R"({"additions":{"0":{"hp":11},"57":{"hp":22},"x7":{"hp":33},"99":{"hp":44}}})");
    ASSERT_NE(actor()->getAddition(), nullptr);
    EXPECT_EQ(actor()->getAddition()->getHp(), 11);
    ASSERT_NE(mercenary(57)->getAddition(), nullptr);
    EXPECT_EQ(mercenary(57)->getAddition()->getHp(), 22);
    EXPECT_TRUE(mercenary(58)->getAddition() == nullptr || mercenary(58)->getAddition()->getHp() != 44);
    EXPECT_TRUE(LogSink::contains("the additions of \"x7\" name no figure"));

    // A completed task: one tip, the panel's row of the first task's id marked
    // done (its list reloads).
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    // The task has to be in the panel before the push, or there would be no row for its id 12 to
    // match.
    main->doSetTaskData(TaskInfoObj::creatWithName(
        "twelve", false, ActorTaskVO::createWithJsonValue(game_test::parsed(R"({"id":12})")), TaskInfoObj::kOwnTask));
    const unsigned reloads = main->getTaskListReloads();
    // In "12;3" the id 12 stands before the semicolon. Task 14 has no row in the panel, so the
    // list reloads once and not twice.
    push(kNoticeTopic, R"({"completedTaskIds":["12;3","14"]})");
    EXPECT_EQ(main->getTaskListReloads(), reloads + 1);
    EXPECT_NE(runningScene()->getChildByTag(ZQPublicCtrl::kTipsViewBaseTag + 3), nullptr);

    // A notice that is JSON null, or no record, is ignored.
    LogSink::clear();
    // Both bodies are valid JSON but no records. The count of 2 shows that the first does not keep
    // the second from being handled.
    push({{kNoticeTopic, "null"}, {kNoticeTopic, "\"recover\""}});
    EXPECT_EQ(LogSink::count("a notice message that is no record is ignored"), 2u);
}

TEST_F(MapPushTest, TheTeamLeadersFlagMovesWithTheFightGroupAndTheNameWithARename) {
    setPlayers(R"([{"actorId":7,"x":3,"y":3,"actor":{"id":7,"name":"Li","image":"hero"}}])");
    startScene();
    follow();
    MapRoleSprite* own = layer()->getLeadingRole();
    // Leader 7 is another player on the map, so the flag has to leave the own figure and appear on
    // his.
    push(kNoticeTopic, R"({"fightGroup":{"id":8,"leader":{"id":7}}})");
    EXPECT_FALSE(own->getTeamFlag()->isVisible());
    EXPECT_TRUE(player(7)->getTeamFlag()->isVisible());
    // The group's topic is followed: its pushes now arrive. This one drops the
    // player, and the group goes with its topic.
    ASSERT_TRUE(MessageManager::getInstance()->isSubscribe("fightGroup.8"));
    ASSERT_NE(GameData::getInstance()->getFightGroup(), nullptr);
    // The member list holds only 7, and the player is actor 1, so this message means he is out:
    // the group data is cleared and its topic is dropped.
    push("fightGroup.8", R"({"id":8,"leader":{"id":7},"members":[{"id":7}]})");
    EXPECT_EQ(GameData::getInstance()->getFightGroup(), nullptr);
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("fightGroup.8"));
    // Now the leader is the player himself, which brings the flag back to his own figure.
    push(kNoticeTopic, R"({"fightGroup":{"id":9,"leader":{"id":1}}})");
    EXPECT_TRUE(own->getTeamFlag()->isVisible());

    // The rename is called on the layer directly; no push is involved in this step.
    layer()->doChangeRoleName("Nezha II");
    EXPECT_EQ(own->getNameLabel()->getString(), "Nezha II");
}

TEST_F(MapPushTest, AMapChangePushedDuringABattleWaitsForItsEnd) {
    startScene();
    follow();
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    // A monster group attacks and the battle opens over the map (it asks the
    // server for its report a second later); the notice after it moves the
    // player elsewhere.
    const size_t enters = gameRequests("enterMap").size();
    // The order is essential: the messages are handed over one per frame, so the battle is already
    // open when the notice to change maps arrives.
    push({{"fight.1", R"({"id":3,"monsters":{"id":21,"location":"3,4"}})"},
          {kNoticeTopic, R"({"transmitTo":{"baseMapId":"field"}})"}});
    auto* battle = dynamic_cast<BattleScene*>(runningScene()->getChildByTag(MultiLayerScene::kBattleTag));
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getKind(), 1);
    // The target is the id of the pushed monster group, 21, and not the id 3 of the message around
    // it.
    EXPECT_EQ(battle->getTargetId(), 21);
    EXPECT_TRUE(layer()->getIsBattle());
    // The destination is stored in the hub and no request goes out yet, which the unchanged count
    // on the next line confirms.
    EXPECT_EQ(hub->getMsgChangeMapID(), "field");
    EXPECT_EQ(gameRequests("enterMap").size(), enters);

    // Ending the battle releases the stored change: the battle node goes, the flag and the stored
    // id are cleared, and one enterMap request follows.
    hub->doRemoveBattleLayer();
    EXPECT_EQ(runningScene()->getChildByTag(MultiLayerScene::kBattleTag), nullptr);
    EXPECT_FALSE(layer()->getIsBattle());
    EXPECT_TRUE(hub->getMsgChangeMapID().empty());
    // The request reaches the server some time after the call, so it is waited for, unlike the
    // state checked above.
    ASSERT_TRUE(waitFor([&] { return gameRequests("enterMap").size() == enters + 1; }));
    EXPECT_EQ(gameRequests("enterMap").back().field("baseMapId"), "field");
}

TEST_F(MapPushTest, PickupTipsShowAtOnceOutsideABattleAndQueuedOnesOneEveryPointEightSeconds) {
    // The texts are written first and init() is called after them, so that the %s patterns are
    // there when the tips are built.
    writeFile("data/LANGUAGE_sc", R"({"M_ZQPUBLICCTRL_003": "found %s", "M_ZQPUBLICCTRL_004": "beat %s"})");
    GameLocalize::getInstance()->init();
    startScene();
    follow();
    // The recorded lines may hold entries from earlier, so the test counts and indexes from this
    // number on.
    const size_t lines = testing_support::multiScreenLines().size();
    push(kNoticeTopic, R"({"taskArticles":["Herb"],"taskMonsters":["Wolf"]})");
    // Asserted, not just expected, because the next lines index the two new entries.
    ASSERT_EQ(testing_support::multiScreenLines().size(), lines + 2);
    EXPECT_EQ(testing_support::multiScreenLines()[lines].text, "found Herb");
    EXPECT_EQ(testing_support::multiScreenLines()[lines + 1].text, "beat Wolf");
    EXPECT_EQ(testing_support::multiScreenLines()[lines].colour, engine::Rgb(0, 255, 0));

    // During a battle three level-ups and a pickup wait; its end shows them 0.8 s apart.
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->doStartBattleLayer(1, 0, 21, nullptr);
    // Three equal notifications make three separate entries in the queue; the pickup pushed next
    // becomes the fourth.
    for (int i = 0; i < 3; ++i) engine::NotificationCenter::getInstance()->postNotification("NFN_LEADINGACTOR_LEVEL_UP");
    push(kNoticeTopic, R"({"taskArticles":["Ore"]})");
    stepFrames(2);
    // Neither a level-up view nor a new screen line may appear while the battle runs.
    EXPECT_EQ(runningScene()->getChildByTag(ZQPublicCtrl::kTipsViewBaseTag + 1), nullptr);
    EXPECT_EQ(testing_support::multiScreenLines().size(), lines + 2);

    const size_t shown = hub->getShownTips().size();
    // The first waiting tip shows within this call, before another frame is stepped; the others
    // follow at 0.8 s intervals.
    hub->doRemoveBattleLayer();
    engine::Node* first = runningScene()->getChildByTag(ZQPublicCtrl::kTipsViewBaseTag + 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(hub->getShownTips().size(), shown + 1);
    // 0.75 s is just short of the interval and the further 0.1 s passes it (0.85 s), so the second
    // tip is pinned to the time between them.
    stepSeconds(0.75f);
    EXPECT_EQ(hub->getShownTips().size(), shown + 1);
    stepSeconds(0.1f);
    EXPECT_EQ(hub->getShownTips().size(), shown + 2);
    // Level-up views share one tag, and getChildByTag returns a single node, so the children are
    // counted to show that two views never stand together.
    size_t levelUpViews = 0;
    for (engine::Object* child : *runningScene()->getChildren()) {
        levelUpViews += static_cast<engine::Node*>(child)->getTag() == ZQPublicCtrl::kTipsViewBaseTag + 1;
    }
    EXPECT_EQ(levelUpViews, 1u) << "the second level-up view replaced the first";
    stepSeconds(0.8f);
    EXPECT_EQ(hub->getShownTips().size(), shown + 3);
    // The fourth entry is the pickup. It goes to the screen lines and not to the shown tips, which
    // is why that list stays at shown + 3.
    stepSeconds(0.8f);
    ASSERT_EQ(testing_support::multiScreenLines().size(), lines + 3);
    EXPECT_EQ(testing_support::multiScreenLines().back().text, "found Ore");
    // Two seconds cover more than two intervals, enough for a tip shown twice or an entry left
    // over to appear.
    stepSeconds(2.0f);
    EXPECT_EQ(hub->getShownTips().size(), shown + 3) << "the queue is idle";
}

}  // namespace
