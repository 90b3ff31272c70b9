/*
 * Checks the menu of actions on another player: which option ids a kind of screen offers, and what
 * choosing one sends, shows and changes. A typical test sets the leading player, prepares the
 * server's reply to a command, opens the menu for a record and taps an option, then looks at the
 * request, the message and the screen's list. The menu, game data, map hub and view manager are
 * singletons, so player, group and map have to be set before the menu is opened. Replies are
 * prepared before the tap that triggers their request.
 */
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorVO.h"
#include "Models/model/BuddyVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/MapInfoVO.h"
#include "scenes/battle/BattleScene.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/controller/ApprenticeController.h"
#include "game/controller/ClanApproveController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/FollowersController.h"
#include "game/controller/MasterController.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/ClanDetailView.h"
#include "game/view/FollowersView.h"
#include "game/view/MasterView.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

using Options = std::vector<int>;

class ActorOptionUtilTest : public FlowFixture {
protected:
    // Opening the session costs one server request, which tests that count the total have to
    // include.
    void SetUp() override {
        FlowFixture::SetUp();
        openSession();
    }

    ActorOptionUtil* menu() { return ActorOptionUtil::getInstance(); }
    // The player of the realm and level, with a clan membership (JSON) or none.
    LeadingActorVO* player(int realm, int level, const std::string& membership = "") {
        LeadingActorVO* actor = setLeadingActor(realm, level);
        // The player is always 7 here, so a group whose leader is 7 is the player's own and one
        // led by 9 is somebody else's.
        actor->setId(7);
        if (!membership.empty()) actor->setClanMemberShip(record<ClanMemberVO>(membership));
        return actor;
    }
    // Fills the menu without putting it on screen. The ids keep the order in which getOptions()
    // yields them, and comparing vectors checks that order as well as the content.
    Options optionsFor(int type, engine::Object* data) {
        menu()->_updataWithType(type, data);
        Options ids;
        for (const auto& entry : menu()->getOptions()) ids.push_back(entry.first);
        return ids;
    }
    ce::CEOptionPrompt* optionList() const { return testing_support::findByClass<ce::CEOptionPrompt>(runningScene()); }
    // Taps the option of that id in the option list on the screen.
    void choose(int option) {
        ce::CEOptionPrompt* list = optionList();
        // A fatal assertion leaves only this helper. The calling test runs on with the failure
        // recorded, so its later checks may fail as a consequence.
        ASSERT_NE(list, nullptr) << "no option list";
        // The buttons carry their option id as node tag, which is how an id such as 1012 leads to
        // a place to tap.
        engine::Node* button = testing_support::findByTag(list, option);
        ASSERT_NE(button, nullptr) << "no option " << option;
        tap(testing_support::worldCentre(button));
        step();
    }
    // Opens the menu for the record and chooses the option.
    void open(int type, engine::Object* data, int option) {
        menu()->showRoleOptionWithType(type, data);
        // Gives the scene a step with the new list before choose() searches for it.
        step();
        choose(option);
    }
};

TEST_F(ActorOptionUtilTest, EachScreenKindGetsItsOptions) {
    struct Case {
        const char* name;
        int type;
        int realm, level;
        std::string membership;
        engine::Object* data;
        Options options;
    };
    // A smaller role id is the higher rank: the lead is 1, and a member with role 2 stands above a
    // player with role 3. The cases for screen kind 6 combine this order with the rights.
    const std::string lead = R"({"id": 90, "clanName": "Oaks", "role": {"id": 1, "rights": 80}})";
    const std::string third = R"({"id": 90, "role": {"id": 3, "rights": 64}})";
    const std::string plain = R"({"id": 90, "role": {"id": 3, "rights": 0}})";
    // Neighbouring rows often differ in one input, which shows what decides an option. Near by, a
    // target of level 30 brings 1006 and one of level 29 does not; a player of level 9 loses 1006
    // even with a target of level 40; realm 1 loses 1005 as well. For a fan, relationship 3 drops
    // 1009 while 2 keeps it. A null record still gives a menu, without 1003.
    const Case cases[] = {
        {"followed, online", 0, 1, 5, "", record<BuddyVO>(R"({"buddyId": 8, "status": 1})"),
         {1001, 1002, 1003, 1004, 1010, 1012, 1013}},
        {"followed, no record", 0, 1, 5, "", nullptr, {1001, 1002, 1004, 1010, 1012, 1013}},
        {"fan followed back, offline", 1, 1, 5, "", record<BuddyVO>(R"({"buddyId": 8, "relationship": 3})"),
         {1001, 1002, 1004, 1012, 1013}},
        {"fan, online", 1, 1, 5, "", record<BuddyVO>(R"({"buddyId": 8, "relationship": 2, "status": 1})"),
         {1001, 1002, 1003, 1004, 1009, 1012, 1013}},
        {"fans without a buddy", 1, 1, 5, "", record<ChatMessageVO>("{}"), {1001, 1002, 1004, 1009, 1012, 1013}},
        {"apprentice", 2, 1, 5, "", record<ActorApprenticeship>(R"({"actor": {"id": 8}})"),
         {1001, 1002, 1004, 1007, 1009, 1012, 1013}},
        {"graduate without record", 3, 1, 5, "", nullptr, {1001, 1002, 1004, 1009, 1012, 1013}},
        {"master, online", 4, 1, 5, "", record<ActorApprenticeship>(R"({"actor": {"id": 8}, "status": 1})"),
         {1001, 1002, 1003, 1004, 1008, 1009, 1012, 1013}},
        {"near by, a level 30 master for a level 20 player", 5, 2, 20, "", record<ActorVO>(R"({"id": 8, "level": 30})"),
         {1001, 1002, 1003, 1004, 1005, 1006, 1009, 1011, 1012, 1013}},
        {"near by, a level 29 target", 5, 2, 20, "", record<ActorVO>(R"({"id": 8, "level": 29})"),
         {1001, 1002, 1003, 1004, 1005, 1009, 1011, 1012, 1013}},
        {"near by, a level 9 player", 5, 2, 9, "", record<ActorVO>(R"({"id": 8, "level": 40})"),
         {1001, 1002, 1003, 1004, 1005, 1009, 1011, 1012, 1013}},
        {"near by, realm 1", 5, 1, 20, "", record<ActorVO>(R"({"id": 8, "level": 40})"),
         {1001, 1002, 1003, 1004, 1009, 1011, 1012, 1013}},
        {"clan member below a lead", 6, 1, 5, lead, record<ClanMemberVO>(R"({"actorId": 8, "role": {"id": 3}})"),
         {1001, 1002, 1003, 1004, 1009, 1012, 1013, 1016, 1017}},
        {"clan member above a third rank", 6, 1, 5, third,
         record<ClanMemberVO>(R"({"actorId": 8, "role": {"id": 2}})"), {1001, 1002, 1003, 1004, 1009, 1012, 1013}},
        {"clan member, no rights", 6, 1, 5, plain, record<ClanMemberVO>(R"({"actorId": 8, "role": {"id": 4}})"),
         {1001, 1002, 1003, 1004, 1009, 1012, 1013}},
        {"clan application", 7, 1, 5, "", record<ClanWaitingListVO>(R"({"id": 3, "actor": {"id": 8}})"),
         {1001, 1002, 1003, 1004, 1009, 1012, 1013, 1014, 1015}},
        {"chat line", 8, 1, 5, "", record<ChatMessageVO>(R"({"senderId": 8})"), {1001, 1002, 1003, 1009, 1012, 1013}},
        {"chat line, realm 2 at level 15", 8, 2, 15, "", record<ChatMessageVO>(R"({"senderId": 8})"),
         {1001, 1002, 1003, 1006, 1009, 1012, 1013}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each row, because realm, level and membership belong to the leading player
        // and would otherwise carry over from the row before.
        player(c.realm, c.level, c.membership);
        EXPECT_EQ(optionsFor(c.type, c.data), c.options);
    }

    // A group led by another player offers no invitation.
    player(2, 20);
    // Realm 2 brings 1005 in the near by rows above, so its absence here comes from the group with
    // leader 9.
    GameData::getInstance()->setFightGroup(record<FightGroupVO>(R"({"id": 4, "leader": {"id": 9}})"));
    const Options nearby = optionsFor(5, record<ActorVO>(R"({"id": 8})"));
    EXPECT_EQ(std::count(nearby.begin(), nearby.end(), 1005), 0);
    // Updating the menu also stores whom it is about, even though no option was chosen.
    EXPECT_EQ(menu()->getActorId(), 8);
}

TEST_F(ActorOptionUtilTest, CommandsReachTheServerAndTheirRepliesShowTheirMessages) {
    player(2, 20);
    // The field names the request parameter that must carry the target's id. The status and the
    // result make up the reply, with the result written as raw JSON, so a text needs its own
    // quotes inside.
    struct Case {
        int option;
        const char* cmd;
        const char* field;
        int status;
        std::string result;
        std::string message;
    };
    // Status 0 is success, and its message may use the result: 12 ends up in "admired Bo 12", and
    // "asked" is shown as it is. Some codes have a message of their own for a command; 9999 has
    // none and falls back to the code followed by the general failure text.
    const Case cases[] = {
        {1012, "admire", "targetId", 0, "12", "admired Bo 12"},
        {1012, "admire", "targetId", 8020, "null", "U_ACTOROPTION_003"},
        {1012, "admire", "targetId", 8032, "null", "U_ACTOROPTION_004"},
        {1009, "follow", "targetId", 0, "null", "U_ACTOROPTION_020"},
        {1009, "follow", "targetId", 8094, "null", "U_ACTOROPTION_026"},
        {1005, "inviteFightGroup", "inviteeId", 8048, "null", "U_ACTOROPTION_017"},
        {1005, "inviteFightGroup", "inviteeId", 8024, "null", "U_ACTOROPTION_025"},
        {1005, "inviteFightGroup", "inviteeId", 0, "null", "U_ACTOROPTION_016"},
        {1006, "applyApprentice", "masterId", 0, R"("asked")", "asked"},
        {1006, "applyApprentice", "masterId", 9999, "null", "9999\nU_GAME_OPERATE_FAIL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " " + std::to_string(c.status));
        replyGame(c.cmd, StandInReply::ok(gameReply(c.status, c.result)));
        // Commands recur from row to row and their requests add up, so the wait is for one more
        // than were there before this row.
        const size_t before = gameRequests(c.cmd).size();
        // Level 40 against a realm 2 player of level 20 keeps 1006 on offer, and having no group
        // keeps 1005, so one record serves the whole table.
        open(5, record<ActorVO>(R"({"id": 8, "name": "Bo", "level": 40})"), c.option);
        ASSERT_TRUE(untilGameRequests(c.cmd, before + 1));
        EXPECT_EQ(gameRequests(c.cmd).back().field(c.field), "8");
        EXPECT_TRUE(messageShows(c.message));
        // A request has to leave the pending set on a refusal as well as on success.
        EXPECT_EQ(menu()->getPendingRequestCount(), 0u);
    }
}

TEST_F(ActorOptionUtilTest, AFullFightGroupAndAMissingActorSendNothing) {
    player(2, 20);
    // The player leads this group, so the invitation is still offered. Its four members are what
    // stops it when it is tapped.
    GameData::getInstance()->setFightGroup(record<FightGroupVO>(
        R"({"id": 4, "leader": {"id": 7}, "members": [{"id": 7}, {"id": 1}, {"id": 2}, {"id": 3}]})"));
    open(5, record<ActorVO>(R"({"id": 8})"), 1005);
    EXPECT_TRUE(messageShows("U_ACTOROPTION_015"));

    // A record of the wrong kind leaves the actor unknown.
    GameData::getInstance()->setFightGroup(nullptr);
    // The group is cleared first so that 1005 cannot stop at the full group again; the unknown
    // actor is then the only obstacle. The options are still listed and can be tapped.
    for (int option : {1005, 1009, 1012}) {
        open(5, record<BuddyVO>(R"({"buddyId": 8})"), option);
    }
    open(2, record<BuddyVO>(R"({"buddyId": 8})"), 1007);
    // A request that should not happen cannot be waited for, so a few frames give a stray one time
    // to reach the server.
    stepFrames(10);
    EXPECT_EQ(server_.requestCount(), 1u);  // the initial call alone
}

TEST_F(ActorOptionUtilTest, AReplyRemovesTheEntryItWasSentForNotTheRowTouchedMeanwhile) {
    player(1, 5);
    FollowersController* followed = ViewManager::getInstance()->getFollowersController();
    // The list loads as its view comes on screen.
    replyGame("myFollows", StandInReply::ok(gameReply(0, R"([{"buddyId": 8, "buddyName": "Bo"},)"
                                                         R"( {"buddyId": 9, "buddyName": "Cy"}])")));
    runningScene()->addChild(followed->getView());
    ASSERT_TRUE(untilGameRequests("myFollows", 1));
    ASSERT_NE(followed->getBuddyVOs(), nullptr);
    ASSERT_EQ(followed->getBuddyVOs()->count(), 2u);
    // Both entries are kept by pointer, so that the check after the reply can tell which of the
    // two objects is left, whatever its index.
    engine::Object* first = followed->getBuddyVOs()->objectAtIndex(0);
    engine::Object* second = followed->getBuddyVOs()->objectAtIndex(1);

    // Holding the reply back opens a gap between request and answer in which the touched row and
    // the menu's record can change.
    replyGame("unfollow", StandInReply::ok(gameReply(0)).heldUntilReleased());
    followed->setTouchedIdx(0, false);
    open(0, first, 1010);
    // Waits until the server has the request for the first entry. Changing the row any earlier
    // could alter what is sent instead of testing what the reply does.
    ASSERT_TRUE(testing_support::runFramesUntilReply([this] { return server_.unansweredCount() == 1; },
                                                     flow_test::kMaxFrames));
    // Another row is touched and another menu opened before the reply comes.
    followed->setTouchedIdx(1, false);
    // Now both the touched row and the menu point at the second entry. A reply handler that read
    // either of them on arrival would remove the wrong one.
    menu()->showRoleOptionWithType(0, second);
    server_.releaseHeld();
    ASSERT_TRUE(untilGameRequests("unfollow", 1));
    ASSERT_EQ(followed->getBuddyVOs()->count(), 1u);
    EXPECT_EQ(followed->getBuddyVOs()->objectAtIndex(0), second);
    EXPECT_EQ(followed->getTouchedIdx(), -1) << "the repaint clears the touched row";
    EXPECT_TRUE(messageShows("U_ACTOROPTION_023"));
}

TEST_F(ActorOptionUtilTest, ExpellingAnApprenticeLowersTheExploitNotBelowNone) {
    LeadingActorVO* actor = player(1, 5);
    // The reply below takes away 50, more than the 30 there are: 30 - 50 would be -20, and the
    // value has to stop at 0.
    actor->setExploit(30);
    MasterController* apprentices = ViewManager::getInstance()->getMasterController();
    runningScene()->addChild(apprentices->getView());
    ActorApprenticeship* bond = record<ActorApprenticeship>(R"({"actor": {"id": 8}})");
    // The list holds the same object the menu is opened with, so the reply has an entry to remove.
    apprentices->getActorApprenticeshipVOs()->addObject(bond);
    replyGame("expelApprentice", StandInReply::ok(gameReply(0, "50")));
    open(2, bond, 1007);
    ASSERT_TRUE(untilGameRequests("expelApprentice", 1));
    EXPECT_EQ(gameRequests("expelApprentice")[0].field("apprenticeId"), "8");
    EXPECT_EQ(actor->getExploit(), 0);
    EXPECT_EQ(apprentices->getActorApprenticeshipVOs()->count(), 0u);
    EXPECT_TRUE(messageShows("U_ACTOROPTION_013"));
}

TEST_F(ActorOptionUtilTest, TheAppointmentMenuOffersTheOwnRankAndBelowAndTheLeadIsHandedOverOnlyWhenConfirmed) {
    struct Case {
        const char* name;
        std::string membership;
        Options entries;
    };
    // Option ids follow the role ids at a distance of 1017: 1018 sends role 1 and 1020 sends role
    // 3. A player of role 3 therefore gets the entries from 1020 up, the own rank included.
    // Without the right the list is still created, but has no entries.
    const Case cases[] = {
        {"the lead", R"({"id": 90, "clanName": "Oaks", "role": {"id": 1, "rights": 64}})",
         {1018, 1019, 1020, 1021, 1022}},
        {"a third rank that may appoint", R"({"id": 90, "role": {"id": 3, "rights": 64}})", {1020, 1021, 1022}},
        {"without the right", R"({"id": 90, "role": {"id": 1, "rights": 16}})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player(1, 5, c.membership);
        ce::CEOptionPrompt* list = menu()->_showAppointOption();
        ASSERT_NE(list, nullptr);
        Options entries;
        for (int id = 1018; id <= 1022; ++id) {
            if (testing_support::findByTag(list, id)) entries.push_back(id);
        }
        EXPECT_EQ(entries, c.entries);
        // Otherwise optionList() could come upon this old list when the taps further down search
        // the scene.
        list->removeFromParent();
    }

    player(1, 5, cases[0].membership);
    ClanDetailController* detail = ViewManager::getInstance()->getClanDetailController();
    runningScene()->addChild(detail->getView());
    ClanMemberVO* member =
        record<ClanMemberVO>(R"({"id": 41, "actorId": 8, "actorName": "Bo", "clanName": "Oaks", "role": {"id": 3}})");
    // Option 1016 sends nothing by itself. It opens a second list with the ranks, from which the
    // next line chooses.
    open(6, member, 1016);
    choose(1020);
    ASSERT_TRUE(untilGameRequests("appointClanRole", 1));
    // The appointee is named by the id of the membership record, 41, not by the actor id, 8.
    EXPECT_EQ(gameRequests("appointClanRole")[0].field("appointeeId"), "41");
    EXPECT_EQ(gameRequests("appointClanRole")[0].field("roleId"), "3");
    EXPECT_TRUE(messageShows("Bo of Oaks is OPTION_BTN_026"));
    // Appointing to a rank other than the lead leaves the name of the clan's head on the detail
    // screen alone.
    EXPECT_EQ(detail->getView()->getShaikhNameTL()->getString(), "");

    open(6, member, 1016);
    choose(1018);
    EXPECT_TRUE(alertShows("hand Oaks over?"));
    // Button 0 declines. The request count stays at the 1 from the earlier appointment, even after
    // some frames.
    tapAlertButton(0);
    stepFrames(10);
    EXPECT_EQ(gameRequests("appointClanRole").size(), 1u);

    open(6, member, 1016);
    choose(1018);
    // Button 1 confirms, and only then does a second request go out, with role 1. Its reply puts
    // the new lead's name on the detail screen.
    tapAlertButton(1);
    ASSERT_TRUE(untilGameRequests("appointClanRole", 2));
    EXPECT_EQ(gameRequests("appointClanRole")[1].field("roleId"), "1");
    EXPECT_EQ(detail->getView()->getShaikhNameTL()->getString(), "Bo");
    // The chosen role is cleared once the handover is done, so it cannot leak into a later
    // appointment.
    EXPECT_EQ(menu()->getAppointedRole(), 0);
}

TEST_F(ActorOptionUtilTest, AnAttackNeedsAMapThatAllowsItAndAGroupThatLetsIt) {
    player(2, 20);
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    ActorVO* target = record<ActorVO>(R"({"id": 8, "fightGroupId": 4})");
    // The map is tested before any group is set, so this refusal can only come from pvpDefeatHome
    // being false.
    hub->setMapInfo(record<MapInfoVO>(R"({"mapId": "field", "pvpDefeatHome": false})"));
    open(5, target, 1011);
    EXPECT_TRUE(messageShows("U_ACTOROPTION_024"));

    hub->setMapInfo(record<MapInfoVO>(R"({"mapId": "field", "pvpDefeatHome": true})"));
    // The map now allows the attack, but the player's group has id 4, the same as the target's
    // fightGroupId: members of one group cannot fight each other.
    GameData::getInstance()->setFightGroup(record<FightGroupVO>(R"({"id": 4, "leader": {"id": 7}})"));
    open(5, target, 1011);
    EXPECT_TRUE(messageShows("U_ACTOROPTION_010"));

    // The groups differ now, 5 against 4, but the player is not the leader of group 5, and that
    // alone brings a refusal.
    GameData::getInstance()->setFightGroup(record<FightGroupVO>(R"({"id": 5, "leader": {"id": 9}})"));
    open(5, target, 1011);
    EXPECT_TRUE(messageShows("U_ACTOROPTION_011"));
}

TEST_F(ActorOptionUtilTest, AnAttackIsOfferedOnlyOnAFieldOutsideAutoFightAndStartsThePlayerBattle) {
    player(2, 20);
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    ZQAI* ai = ZQAI::getAI();
    struct Case {
        const char* name;
        int mapType;
        bool autoFight;
        bool offered;
    };
    const Case cases[] = {
        {"a field", 1, false, true},
        {"a city", 2, false, false},
        {"a map of type 7", 7, false, false},
        {"a field in auto-fight", 1, true, false},
    };
    // The list without 1011. Option 1006 is missing too, because the target is only level 20.
    const Options others = {1001, 1002, 1003, 1004, 1005, 1009, 1012, 1013};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->setMapInfo(record<MapInfoVO>(R"({"mapId": "field", "type": )" + std::to_string(c.mapType) + "}"));
        ai->setIsAIStart(c.autoFight);
        // The flag and the step type are switched together, so a row describes a consistent state
        // of auto-fight.
        ai->StepType = c.autoFight ? ZQAI::kAutoFight : ZQAI::kIdle;
        Options options = optionsFor(5, record<ActorVO>(R"({"id": 8, "level": 20})"));
        const auto attack = std::find(options.begin(), options.end(), 1011);
        EXPECT_EQ(attack != options.end(), c.offered);
        // With the attack taken out, what remains has to be the same in all four rows.
        if (attack != options.end()) options.erase(attack);
        EXPECT_EQ(options, others) << "the map and auto-fight decide the attack alone";
    }
    // The AI object is a singleton, and the battles below need auto-fight off for the attack to be
    // on offer.
    ai->setIsAIStart(false);
    ai->StepType = ZQAI::kIdle;

    // Without a group, and as the leader of a group the target is not in, the tap
    // opens the player battle against the target over the map.
    hub->setMapInfo(record<MapInfoVO>(R"({"mapId": "field", "type": 1, "pvpDefeatHome": true})"));
    for (const char* group : {"", R"({"id": 5, "leader": {"id": 7}})"}) {
        SCOPED_TRACE(*group ? "leading another group" : "no group");
        GameData::getInstance()->setFightGroup(*group ? record<FightGroupVO>(group) : nullptr);
        // The target's group 4 is not the player's group 5, and the player leads that one, so
        // neither group refusal applies.
        open(5, record<ActorVO>(R"({"id": 8, "fightGroupId": 4})"), 1011);
        // The cast gives null both when there is no such layer and when it is of another class, so
        // the assertion covers the two cases.
        auto* battle = dynamic_cast<BattleScene*>(runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag));
        ASSERT_NE(battle, nullptr);
        EXPECT_EQ(battle->getKind(), 2);
        EXPECT_EQ(battle->getPvpType(), 1);
        EXPECT_EQ(battle->getTargetId(), 8);
        EXPECT_EQ(resultMessage(), nullptr) << "no refusal beside the battle";
        // Takes the battle off before the next round, whose lookup by the same tag must find its
        // own battle and not this one.
        hub->doRemoveBattleLayer();
        step();
    }
}

TEST_F(ActorOptionUtilTest, ClanAndMasterRepliesRemoveTheirOwnEntryAndAFailureRemovesNothing) {
    player(2, 20, R"({"id": 90, "clanName": "Oaks", "role": {"id": 1, "rights": 80}})");
    ViewManager* screens = ViewManager::getInstance();
    ClanApproveController* applications = screens->getClanApproveController();
    ClanMemberController* members = screens->getClanMemberController();
    ApprenticeController* masters = screens->getApprenticeController();
    // Entry 3 is the one the option is chosen on; entry 4 stands beside it.
    const auto application = [](int id) -> engine::Object* {
        // The record id and the actor id are kept 10 apart, so the request shows which one was
        // sent: the clan commands send 3, the master command sends 13.
        return record<ClanWaitingListVO>(R"({"id": )" + std::to_string(id) + R"(, "actor": {"id": )" +
                                         std::to_string(id + 10) + R"(, "name": "Bo"}, "clan": {"name": "Oaks"}})");
    };
    const auto member = [](int id) -> engine::Object* {
        return record<ClanMemberVO>(R"({"id": )" + std::to_string(id) + R"(, "actorId": )" + std::to_string(id + 10) +
                                    R"(, "actorName": "Bo", "clanName": "Oaks", "role": {"id": 3}})");
    };
    const auto bond = [](int id) -> engine::Object* {
        return record<ActorApprenticeship>(R"({"actor": {"id": )" + std::to_string(id + 10) + "}}");
    };
    struct Case {
        const char* name;
        int type;
        int option;
        const char* cmd;
        const char* field;
        const char* sent;
        const char* message;
        CEController* screen;
        // The screen's list: a fresh one is set once the screen is on show (its
        // own entry request answered).
        std::function<void(engine::Array*)> setList;
        std::function<engine::Array*()> list;
        // The record makers capture nothing and so convert to a plain function pointer. The list
        // accessors capture their controller and need std::function.
        engine::Object* (*make)(int id);
    };
    const Case cases[] = {
        {"approve", 7, 1014, "approveClanApplication", "cwlid", "3", "Bo into Oaks", applications,
         [applications](engine::Array* list) { applications->setClanWaitingListVOs(list); },
         [applications] { return applications->getClanWaitingListVOs(); }, application},
        {"decline", 7, 1015, "declineClanApplication", "cwlid", "3", "Bo not into Oaks", applications,
         [applications](engine::Array* list) { applications->setClanWaitingListVOs(list); },
         [applications] { return applications->getClanWaitingListVOs(); }, application},
        {"expel", 6, 1017, "expelClanMember", "memberId", "3", "Bo out of Oaks", members,
         [members](engine::Array* list) { members->setClanMemberVOs(list); },
         [members] { return members->getClanMemberVOs(); }, member},
        {"leave the master", 4, 1008, "desertMaster", "masterId", "13", "U_ACTOROPTION_014", masters,
         [masters](engine::Array* list) {
             // Here the controller's own array is emptied and refilled, where the clan screens are
             // handed a new one.
             masters->getActorApprenticeshipVOs()->removeAllObjects();
             masters->getActorApprenticeshipVOs()->addObjectsFromArray(list);
         },
         [masters] { return masters->getActorApprenticeshipVOs(); }, bond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runningScene()->addChild(c.screen->getView());
        // Time for the screen's entry request to be answered; a late answer could replace the list
        // set below.
        stepFrames(30);
        engine::Array* list = engine::Array::create();
        engine::Object* chosen = c.make(3);
        engine::Object* beside = c.make(4);
        list->addObject(chosen);
        list->addObject(beside);
        c.setList(list);

        // A refusal shows its message and leaves the list whole.
        replyGame(c.cmd, StandInReply::ok(gameReply(9999)));
        // The refusal comes first because it must leave the chosen entry in place for the
        // successful attempt that follows.
        open(c.type, chosen, c.option);
        ASSERT_TRUE(untilGameRequests(c.cmd, 1));
        EXPECT_EQ(gameRequests(c.cmd)[0].field(c.field), c.sent);
        EXPECT_TRUE(messageShows("9999\nU_GAME_OPERATE_FAIL"));
        EXPECT_EQ(c.list()->count(), 2u);

        // The same command now gets a success. Requests are counted from the start of the row, so
        // the second attempt waits for 2.
        replyGame(c.cmd, StandInReply::ok(gameReply(0)));
        open(c.type, chosen, c.option);
        ASSERT_TRUE(untilGameRequests(c.cmd, 2));
        EXPECT_TRUE(messageShows(c.message));
        EXPECT_EQ(c.list()->count(), 1u);
        // A count of 1 would also result from removing the wrong entry, so both objects are looked
        // up by identity.
        EXPECT_TRUE(c.list()->containsObject(beside));
        EXPECT_FALSE(c.list()->containsObject(chosen));
        // Approving and declining share one screen, so its view has to be free of its parent
        // before the next round adds it again.
        c.screen->getView()->removeFromParent();
    }
}

}  // namespace
