// The fight group page of the social screen and the offline group page of the
// battle result as a player meets them on the town map, against the stand-in
// world: the rows and their menu entries by leadership, place and kind of group,
// the leader's commands and leaving, the group's pushes while the page is open,
// and the offline candidates with their paid refresh and the invite.

#include <gtest/gtest.h>
#include <json/reader.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Models/model/ActorBean.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/JsonText.h"
#include "game/PictureTestSupport.h"
#include "game/controller/BattleReportController.h"
#include "game/controller/FightGroupController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/OfflineGroupController.h"
#include "game/controller/OfflineGroupDetailController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/FightGroupViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/PlayerInfoCell.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "services/MessageUtil.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using standin_testing::ScriptedPlayer;
using testing_support::worldCentre;

namespace {

constexpr int kCato = standin_testing::kWorldGuestRole;  // 103, the world's guest
constexpr int kDorian = standin_testing::kWorldBystanderRole;  // 104
constexpr int kAldric = 101;

ViewManager* screens() { return ViewManager::getInstance(); }
MainUIController* main() { return screens()->cachedMainUIController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// The closing quote belongs to the search, so the shown text has to match as a whole; a longer
// message that merely begins with the same words does not count.
bool said(const char* key) {
    return testing_support::shownMessage().find("text=\"" + LOC_TEXT(key) + "\"") != std::string::npos;
}

// Shared by both pages: the client on the town map with its HUD.
class GroupRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // The design size is set before VisibleRect is reset, so that the rectangle is worked out
        // anew from 480 by 320. Pages laid out with an older one would put buttons where the taps
        // do not land.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        // The id is handed out on entering, so it differs from the world's fixed roles and is not
        // known when the tables of cases are written; 0 means that entering failed.
        role = enterAsNewGuest(mac(), "Maren");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        ASSERT_NE(standOnMap("chaoge"), nullptr);
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
        // Entering the game and loading the map may leave messages of their own, which a later
        // check of the shown message would take for the result of an action.
        clearMessages();
    }
    void TearDown() override {
        // The order matters: pages go first, then the session's group, then the scene is exchanged
        // for an empty one, and the controllers are purged last, when their views no longer stand
        // in the running scene. The group is session state and would show up in the next test's
        // page.
        TMView::getInstance()->dismiss();
        GameData::getInstance()->setFightGroup(nullptr);
        runScene(engine::Scene::create());
        screens()->purgeControllers(false);
        ClientRoadFixture::TearDown();
    }
    virtual const char* mac() const = 0;

    // The group on the servers, and in the session as the initial call would have
    // given it, its pushes listened to.
    void formGroup(int leader, const std::vector<int>& members, bool offline = false) {
        Json::Value record;
        server->inspect([&](standin::State& state) {
            // Groups left by an earlier case are dropped, so the one made here is the sole group
            // on the server. The leader is not repeated among the members; tests that count rows
            // rely on this and add one for the leader.
            state.fightGroups().clear();
            standin::FightGroup group;
            group.id = leader;
            group.name = "band";
            group.leader = leader;
            group.members = members;
            group.offline = offline;
            state.fightGroups()[leader] = group;
            for (int id : members) {
                // Offline candidates such as 9101 may have no role record to mark. They are
                // skipped here and still stand in the group's member list.
                if (standin::Role* r = state.role(id)) r->fightGroupLeader = leader;
            }
            // Taken under the same inspect, after the group is complete, so the client starts from
            // exactly what the server holds.
            record = standin::fightGroupRecord(state, *state.role(role));
        });
        GameData::getInstance()->setFightGroup(FightGroupVO::createWithJsonValue(record));
        MessageUtil::getInstance()->listenFightGroup(leader);
        // Commands of other players are pushed over this channel. A push sent before the client is
        // listening would be lost, and the test would wait for it in vain.
        untilListening("fightGroup." + std::to_string(leader));
    }
    // The group as the servers hold it: "leader:member,member"; "" for none.
    std::string serverGroup() {
        std::string shown;
        // The lambda's early return leaves the string empty, which is how no group is reported. A
        // group led by 103 with members 104 and 101 gives 103:104,101, in the members' order, so a
        // move within the group shows as a different string.
        server->inspect([&](standin::State& state) {
            const standin::FightGroup* group = standin::fightGroupOfRole(state, role);
            if (!group) return;
            shown = std::to_string(group->leader) + ":";
            for (size_t i = 0; i < group->members.size(); ++i) {
                shown += (i ? "," : "") + std::to_string(group->members[i]);
            }
        });
        return shown;
    }
    // The same of the session's group.
    static std::string clientGroup() {
        const FightGroupVO* group = GameData::getInstance()->getFightGroup();
        // A group without a leader counts as none. The format matches that of serverGroup, so the
        // two sides can be compared directly.
        if (!group || !group->getLeader()) return "";
        std::string shown = std::to_string(group->getLeader()->getId()) + ":";
        unsigned i = 0;
        for (ActorBean* member : engine::each<ActorBean>(group->getMembers())) {
            shown += (i++ ? "," : "") + std::to_string(member->getId());
        }
        return shown;
    }

    int role = 0;
};

// ---- the fight group page

class FightGroupRoadTest : public GroupRoadTest {
protected:
    const char* mac() const override { return "02:00:00:00:00:61"; }

    static FightGroupController* page() { return screens()->getFightGroupController(); }
    static ce::CETableView* table() { return viewOf(page())->getTableView(); }
    static ce::CEButton* bottomButton() { return viewOf(page())->getDismissBtn(); }

    // The main screen's team button.
    void openPage() {
        // The page is opened through the main screen, then waited for until it runs and its
        // requests are answered. Clearing the messages at the end means that whatever is shown
        // afterwards comes from the test's own action.
        main()->doShowTeamManagerView(nullptr);
        ASSERT_TRUE(waitFor([] { return viewOf(page())->isRunning(); }));
        wait();
        clearMessages();
    }
    // Each row: "name level profession" with "*" before the leader's.
    static std::vector<std::string> rows() {
        std::vector<std::string> shown;
        for (unsigned i = 0; i < table()->numberOfCells(); ++i) {
            // The cells are asked of the controller, not of the table, so rows that lie outside
            // the visible part are listed too.
            auto* row = dynamic_cast<FightGroupViewCell*>(page()->tableCellAtIndex(table(), i));
            if (!row) continue;
            shown.push_back(std::string(row->getLeaderSymbol()->isVisible() ? "*" : "") + row->getNameTL()->getString() +
                            " " + row->getLevelTL()->getString() + " " + row->getProfeTL()->getString());
        }
        return shown;
    }
    void tapRow(unsigned idx) {
        // Here the cell must come from the table, because its place on the screen is what is
        // tapped. The step afterwards lets the touch take effect, so that menu can find the
        // prompt.
        engine::TableViewCell* cell = table()->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr) << "row " << idx;
        tap(worldCentre(cell));
        step();
    }
    ce::CEOptionPrompt* menu() const { return testing_support::findByClass<ce::CEOptionPrompt>(runningScene()); }
    std::set<int> entries() const {
        std::set<int> tags;
        ce::CEOptionPrompt* shown = menu();
        if (!shown) return tags;
        // The menu's buttons carry the tags 1001 to 1007. In these tests 1004 moves a member up,
        // 1005 moves one down, 1006 kicks one out, 1007 hands over the lead and 1001 opens the
        // role info. Without a menu the set is empty, the same as for a menu with no entries.
        for (int tag = 1001; tag <= 1007; ++tag) {
            if (testing_support::findByTag(shown, tag)) tags.insert(tag);
        }
        return tags;
    }
    void choose(int entry) {
        ASSERT_NE(menu(), nullptr) << "no menu";
        engine::Node* button = testing_support::findByTag(menu(), entry);
        ASSERT_NE(button, nullptr) << "no entry " << entry;
        tap(worldCentre(button));
        step();
    }
    static std::string bottomTitle() {
        // One button serves the leader and the members, so its caption tells which action it
        // stands for. An empty string means that neither caption was found.
        for (const char* key : {"BTN_074", "BTN_075"}) {
            if (testing_support::findByText(bottomButton(), LOC_TEXT(key))) return LOC_TEXT(key);
        }
        return "";
    }
    // Steps until a push has reached the page: `shown` holds.
    void untilPushed(const std::function<bool()>& shown) {
        // Pushes arrive on their own, not as the answer to a request made here, so the condition
        // is polled. The further step lets the page finish the frame in which it was met.
        ASSERT_TRUE(waitFor(shown)) << "the push never reached the page";
        step();
    }
};

TEST_F(FightGroupRoadTest, RowsShowTheLeaderFirstAndTheButtonByLeadership) {
    openPage();
    EXPECT_EQ(table()->numberOfCells(), 0u) << "no group";
    EXPECT_FALSE(bottomButton()->isVisible());
    TMView::getInstance()->dismiss();
    step();

    struct Case {
        const char* what;
        int leader;
        std::vector<int> members;
        std::vector<std::string> rows;
        std::string button;
    };
    // A 0 stands for the player, whose id is known only at run time; it is filled in below. The
    // leader comes first with the star, then the members in the group's order.
    const Case cases[] = {
        {"the player leads", 0, {kCato, kDorian}, {"*Maren Lv 1 Warrior", "Cato Lv 5 Mage", "Dorian Lv 6 Warrior"},
         "Dissolve"},
        {"the player is a member", kCato, {0}, {"*Cato Lv 5 Mage", "Maren Lv 1 Warrior"}, "Leave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> members = c.members;
        for (int& id : members) id = id ? id : role;
        formGroup(c.leader ? c.leader : role, members);
        openPage();
        EXPECT_EQ(rows(), c.rows);
        EXPECT_TRUE(bottomButton()->isVisible());
        EXPECT_EQ(bottomTitle(), c.button);
        TMView::getInstance()->dismiss();
        step();
        // The controller works on a copy of its own. If that copy outlived the page, the next
        // opening could begin with the group of the last visit.
        EXPECT_EQ(page()->getFightGroup(), nullptr) << "leaving lets the copy go";
    }
}

TEST_F(FightGroupRoadTest, TheMenuOffersEntriesByLeadershipPlaceAndKindOfGroup) {
    struct Case {
        const char* what;
        bool leads;
        std::vector<int> members;  // 0 the player
        bool offline;
        unsigned row;
        std::set<int> entries;  // empty: no menu
    };
    // Row 0 is the leader and row n is member n - 1. The first member has no 1004, as there is
    // nowhere to move up to, the last has no 1005, and a single member has neither. The offline
    // group lacks 1002 and 1007 besides. A plain member gets 1001 to 1003 for other people, and
    // nothing for the own row.
    const Case cases[] = {
        {"leader, the first member", true, {kCato, kDorian, kAldric}, false, 1, {1001, 1002, 1003, 1005, 1006, 1007}},
        {"leader, a middle member", true, {kCato, kDorian, kAldric}, false, 2,
         {1001, 1002, 1003, 1004, 1005, 1006, 1007}},
        {"leader, the last member", true, {kCato, kDorian, kAldric}, false, 3, {1001, 1002, 1003, 1004, 1006, 1007}},
        {"leader, the only member", true, {kCato}, false, 1, {1001, 1002, 1003, 1006, 1007}},
        {"leader of an offline group", true, {9101, 9102}, true, 1, {1001, 1003, 1005, 1006}},
        {"member, the leader's row", false, {0, kDorian}, false, 0, {1001, 1002, 1003}},
        {"member, another member's row", false, {0, kDorian}, false, 2, {1001, 1002, 1003}},
        {"member, the own row", false, {0, kDorian}, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> members = c.members;
        for (int& id : members) id = id ? id : role;
        formGroup(c.leads ? role : kCato, members, c.offline);
        openPage();
        tapRow(c.row);
        EXPECT_EQ(entries(), c.entries);
        // The menu is looked up anywhere in the running scene. One left over from this case would
        // be found by the next and would hide that no menu came up.
        if (menu()) menu()->removeFromParent();
        TMView::getInstance()->dismiss();
        step();
    }
}

TEST_F(FightGroupRoadTest, TheLeadersCommandsChangeTheGroupOnBothSides) {
    struct Case {
        const char* what;
        unsigned row;
        int entry;
        std::string after;  // leader:members, on both sides
        std::string button;  // "" hidden
    };
    const std::string me = std::to_string(role);
    // All start from members 103, 104, 101. Moving row 2 up and moving row 1 down swap the same
    // pair, so both end at 104, 103, 101. Kicking row 2 takes out 104. Handing the lead to row 3
    // makes 101 the leader, and the old leader joins at the end of the members.
    const Case cases[] = {
        {"moving the middle member up sends the whole order", 2, 1004, me + ":104,103,101", "Dissolve"},
        {"moving the first member down", 1, 1005, me + ":104,103,101", "Dissolve"},
        {"kicking a member out", 2, 1006, me + ":103,101", "Dissolve"},
        {"handing the lead over", 3, 1007, "101:103,104," + me, "Leave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The group is built afresh, as the case before has changed its order, its size or its
        // leader.
        formGroup(role, {kCato, kDorian, kAldric});
        openPage();
        tapRow(c.row);
        choose(c.entry);
        wait();
        EXPECT_TRUE(said("S_OPERATE_SUC")) << testing_support::shownMessage();
        EXPECT_EQ(serverGroup(), c.after);
        EXPECT_EQ(clientGroup(), c.after);
        // The table must have been reloaded from the new group: one row for the leader plus one
        // per member. After the kick that is 2 + 1 = 3 rows.
        EXPECT_EQ(table()->numberOfCells(), page()->getFightGroup()->getMembers()->count() + 1);
        EXPECT_EQ(bottomTitle(), c.button);
        clearMessages();
        TMView::getInstance()->dismiss();
        step();
    }
}

TEST_F(FightGroupRoadTest, DissolvingAndLeavingEmptyTheListAndARefusedLeaveKeepsIt) {
    struct Case {
        const char* what;
        bool leads;
        bool serverCountsHer;
        const char* message;
        bool empties;
    };
    // The last case is a refusal. Client and server disagree about the group, and the list has to
    // stay as it is: the page may be emptied after a success, not merely because the button was
    // pressed.
    const Case cases[] = {
        {"the leader dissolves", true, true, "S_OPERATE_SUC", true},
        {"a member leaves", false, true, "S_OPERATE_SUC", true},
        {"the server counts her in no group: 8033", false, false, "VC_FIGHTGROUP_002", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        formGroup(c.leads ? role : kCato, c.leads ? std::vector<int>{kCato} : std::vector<int>{role, kDorian});
        // Cleared after formGroup, so the session still holds the group while the server finds her
        // in none and answers 8033.
        if (!c.serverCountsHer) server->inspect([](standin::State& state) { state.fightGroups().clear(); });
        openPage();
        tap(worldCentre(bottomButton()));
        step();
        wait();
        EXPECT_TRUE(said(c.message)) << testing_support::shownMessage();
        // Three rows are Cato as the leader, the player and Dorian.
        EXPECT_EQ(table()->numberOfCells(), c.empties ? 0u : 3u);
        EXPECT_EQ(bottomButton()->isVisible(), !c.empties);
        EXPECT_EQ(GameData::getInstance()->getFightGroup() == nullptr, c.empties);
        // True of all three, for different reasons: the group was dissolved, she is no longer in
        // it, or it was cleared before the page opened.
        EXPECT_EQ(serverGroup(), "");
        clearMessages();
        TMView::getInstance()->dismiss();
        step();
    }
}

TEST_F(FightGroupRoadTest, ARefusedCommandShowsTheFailureAndKeepsTheList) {
    // She believes she leads; the servers know Cato as the leader.
    formGroup(role, {kCato, kDorian});
    // The group stays stored under her id, but its leader is now Cato. Her client goes on offering
    // the leader's entries, so the kick is sent and the server turns it down.
    server->inspect([&](standin::State& state) {
        standin::FightGroup& group = state.fightGroups()[role];
        group.leader = kCato;
        group.members = {role, kDorian};
    });
    openPage();
    tapRow(1);
    choose(1006);
    wait();
    // The text is looked for as a part of the message here, not as the whole of it, which is what
    // said would ask for.
    EXPECT_NE(testing_support::shownMessage().find(LOC_TEXT("U_GAME_OPERATE_FAIL")), std::string::npos)
        << testing_support::shownMessage();
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(clientGroup(), std::to_string(role) + ":103,104");
}

TEST_F(FightGroupRoadTest, PushesOfTheLeaderRefreshTheOpenListAndTheMenuActsOnTheMemberById) {
    // Cato plays through a second connection to the same server. What he does reaches the page
    // solely as a push, with no request of the player's behind it.
    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, kCato));
    formGroup(kCato, {role, kDorian});
    openPage();

    // Dorian's menu is open when Cato moves him up: the entry acts on Dorian.
    tapRow(2);
    ASSERT_EQ(page()->getSelectedMemberId(), kDorian);
    // The ids are sent as a JSON array in URL encoding, 104 first and then the player. The whole
    // order is sent, not a single move.
    ASSERT_EQ(cato.command("changeMemberOrder", "memberIds=%5B104%2C" + std::to_string(role) + "%5D")["status"], 0);
    untilPushed([] { return rows()[1] == "Dorian Lv 6 Warrior"; });
    // Refreshing the rows must not close the open menu. It was opened on row 2, where the player
    // herself stands after the move, so an entry that went by row would now act on the wrong
    // member.
    ASSERT_NE(menu(), nullptr) << "the menu stays";
    // Remembered so that the role info can be recognised as another page on top.
    ComplexView* groupPage = TMView::getInstance()->topComplexView();
    choose(1001);
    wait();
    EXPECT_NE(TMView::getInstance()->topComplexView(), groupPage) << "Dorian's role info";
    TMView::getInstance()->dismiss();
    step();
    clearMessages();
    openPage();
    // The page was closed and opened again, so the one to compare with is fetched anew.
    groupPage = TMView::getInstance()->topComplexView();

    // Cato kicks Dorian while his menu is open: the entry sends nothing.
    tapRow(1);
    // Dorian is touched in row 1 this time, as the move above has put him before her.
    ASSERT_EQ(page()->getSelectedMemberId(), kDorian);
    ASSERT_EQ(cato.command("kickoutMember", "actorId=104")["status"], 0);
    // Two rows remain, Cato and the player. The menu for Dorian is still up, and the remembered id
    // no longer belongs to a member.
    untilPushed([] { return rows().size() == 2; });
    choose(1001);
    wait();
    EXPECT_EQ(TMView::getInstance()->topComplexView(), groupPage) << "nothing asked for a member who went";

    // Cato kicks her: the open list empties.
    ASSERT_EQ(cato.command("kickoutMember", "actorId=" + std::to_string(role))["status"], 0);
    // The session's group is the signal that the push was handled; the table and the button are
    // checked after it, as they have to follow.
    untilPushed([] { return GameData::getInstance()->getFightGroup() == nullptr; });
    EXPECT_EQ(table()->numberOfCells(), 0u);
    EXPECT_FALSE(bottomButton()->isVisible());

    // The leader's next initial call gives the group as it now stands.
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, kCato));
    // Entering again fetches new initial data, so this reads what the server holds now. Cato still
    // leads a group, one without any members.
    EXPECT_EQ(cato.initialData["fightGroup"]["leader"]["id"].asInt(), kCato);
    EXPECT_EQ(cato.initialData["fightGroup"]["members"].size(), 0u);
}

// With ZELK_SCREENSHOT_DIR set, the page is written there with a group of three,
// and its menu.
TEST_F(FightGroupRoadTest, ThePageDraws) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    formGroup(role, {kCato, kDorian, kAldric});
    openPage();
    stepFrames(30);
    const testing_support::PngPixels shot = picture_test::savedFrame(writablePath(), "fight-group.png");
    FightGroupViewCell* row = dynamic_cast<FightGroupViewCell*>(table()->cellAtIndex(1));
    ASSERT_NE(row, nullptr);
    // Neighbouring columns may touch but not overlap: the right edge of the level has to lie at or
    // before the left edge of the profession.
    EXPECT_LE(row->getLevelTL()->boundingBox().getMaxX(), row->getProfeTL()->boundingBox().getMinX());
    EXPECT_LE(row->getSpiritItem()->boundingBox().getMaxX(), row->getNameTL()->boundingBox().getMinX());
    // The name in white, level and profession in pale cyan; the leader's mark on
    // the leader's row only.
    EXPECT_TRUE(picture_test::drawnIn(shot, row->getNameTL(), engine::Rgba(255, 255, 255, 255)));
    EXPECT_TRUE(picture_test::drawnIn(shot, row->getLevelTL(), engine::Rgba(200, 250, 250, 255)));
    EXPECT_TRUE(picture_test::drawnIn(shot, row->getProfeTL(), engine::Rgba(200, 250, 250, 255)));
    auto* leaderRow = dynamic_cast<FightGroupViewCell*>(table()->cellAtIndex(0));
    ASSERT_NE(leaderRow, nullptr);
    EXPECT_TRUE(leaderRow->getLeaderSymbol()->isVisible());
    EXPECT_FALSE(row->getLeaderSymbol()->isVisible());
    tapRow(2);
    const testing_support::PngPixels menuShot = picture_test::savedFrame(writablePath(), "fight-group-menu.png");
    ce::CEOptionPrompt* options = menu();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(menuShot, options, engine::Rgba(255, 255, 255, 255))) << "the menu's entries";
}

TEST_F(FightGroupRoadTest, ATransportFaultOfEachCommandShowsTheNetworkErrorAndKeepsTheGroup) {
    const std::string me = std::to_string(role);
    const std::string group = me + ":103,104,101";
    // Returns an action to be run later, so the row and the entry are captured by value; the
    // parameters are gone by the time it is called.
    auto choosing = [this](unsigned row, int entry) {
        return [this, row, entry] {
            tapRow(row);
            choose(entry);
        };
    };
    // A fault may leave no half-done change: the server, the session and the open page are
    // compared with the group as it was formed, and the player is still shown as its leader.
    auto unchanged = [this, group] {
        EXPECT_EQ(serverGroup(), group);
        EXPECT_EQ(clientGroup(), group);
        EXPECT_EQ(rows().size(), 4u) << "the list stays";
        EXPECT_EQ(bottomTitle(), "Dissolve");
    };
    auto formed = [this] {
        formGroup(role, {kCato, kDorian, kAldric});
        openPage();
    };
    // Leaving needs a setting of its own, as the button sends quitFightGroup for a member and
    // dismiss for the leader. Its checks therefore expect Cato's group, with three rows instead of
    // four.
    expectEachTransportFault({
        {"moving a member up", "changeMemberOrder", formed, choosing(2, 1004), unchanged},
        {"kicking a member out", "kickoutMember", formed, choosing(2, 1006), unchanged},
        {"handing the lead over", "transferLeadership", formed, choosing(3, 1007), unchanged},
        {"dissolving", "dismiss", formed, [this] { tap(worldCentre(bottomButton())); }, unchanged},
        {"leaving", "quitFightGroup",
         [this] {
             formGroup(kCato, {role, kDorian});
             openPage();
         },
         [this] { tap(worldCentre(bottomButton())); },
         [this] {
             EXPECT_EQ(serverGroup(), "103:" + std::to_string(role) + ",104");
             EXPECT_NE(GameData::getInstance()->getFightGroup(), nullptr);
             EXPECT_EQ(rows().size(), 3u);
         }},
    }, [] {
        TMView::getInstance()->dismiss();
    });
}

// ---- the offline group page

class OfflineGroupRoadTest : public GroupRoadTest {
protected:
    const char* mac() const override { return "02:00:00:00:00:62"; }

    static OfflineGroupController* list() { return screens()->getOfflineGroupController(); }
    static OfflineGroupDetailController* detail() { return screens()->getOfflineGroupDetailController(); }
    static ce::CETableView* table() { return viewOf(list())->getTableView(); }

    // The battle result's suggestion.
    void openPage() {
        // The page running is not enough, for the candidates come with a reply of their own. The
        // second wait is for them.
        screens()->getBattleReportController()->delayOpenOfflineGroupView(0);
        ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
        wait();
    }
    static std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (unsigned i = 0; i < table()->numberOfCells(); ++i) {
            auto* row = dynamic_cast<PlayerInfoCell*>(list()->tableCellAtIndex(table(), i));
            if (row) shown.push_back(row->getNameTL()->getString());
        }
        return shown;
    }
    static std::string shownName() { return viewOf(detail())->getNameTL()->getString(); }
    // The two amounts are set apart on purpose: the client checks the price against its own gold
    // before sending, the server against what it holds, and a test can make either of them refuse.
    void purse(long long client, long long onServer) {
        actor()->setGold(client);
        server->inspect([&](standin::State& state) { state.role(role)->gold = onServer; });
    }
    int refreshes() {
        // Counts the refreshes the server has carried out for this role. A request it refused for
        // want of gold does not add to it.
        int made = 0;
        server->inspect([&](standin::State& state) { made = state.offlineRefreshes()[role]; });
        return made;
    }
    void tapRefresh() {
        // The tap is followed by a frame for the button to act and then by a wait for the reply.
        // Without the frame, the wait could end before anything was sent.
        tap(worldCentre(viewOf(list())->getGoldRefreshBtn()));
        step();
        wait();
    }
    void tapInvite() {
        tap(worldCentre(viewOf(detail())->getInviteBtn()));
        step();
        wait();
    }
};

TEST_F(OfflineGroupRoadTest, ThePageListsTheCandidatesAndShowsTheFirstInTheDetail) {
    openPage();
    EXPECT_EQ(names(), (std::vector<std::string>{"Oren", "Pella", "Quill"}));
    // The first candidate is selected without a touch, which is why the detail on the right
    // already shows Oren below.
    EXPECT_EQ(list()->getTouchedIdx(), 0);
    EXPECT_EQ(viewOf(list())->getGoldCountTL()->getString(), "20");
    OfflineGroupDetailView* page = viewOf(detail());
    EXPECT_EQ(shownName(), "Oren");
    EXPECT_EQ(page->getLevelTL()->getString(), "9" + LOC_TEXT("S_LEVEL"));
    EXPECT_EQ(page->getProfeTL()->getString(), "Warrior");
    EXPECT_EQ(page->getInviteInfoTL()->getString(), "Invited 4 times");
    EXPECT_EQ(page->getGoldIL()->getLabel()->getString(), "15");
    table()->cellAtIndex(1);
    tap(worldCentre(table()->cellAtIndex(1)));
    step();
    EXPECT_EQ(shownName(), "Pella");
}

TEST_F(OfflineGroupRoadTest, ThePaidRefreshTakesThePriceShownOrIsRefused) {
    struct Case {
        const char* what;
        long long gold;        // the client's
        long long serverGold;
        bool sent;
        const char* message;   // nullptr: none; else a text key or the gold alert's
        long long goldAfter;
        std::vector<std::string> names;
        std::string price;     // the label after
    };
    const std::vector<std::string> first{"Oren", "Pella", "Quill"}, second{"Rusa", "Sable", "Tamsin"};
    // The first refresh costs 20 and the next 30. With 50 gold 20 are taken and 30 left, so the
    // price on the label before the tap is what counts. With 19 the client stops by itself,
    // although the server's 50 would do. In the last case the client has enough but the server
    // finds 5, so the request goes out and is refused, with gold, names and price unchanged.
    const Case cases[] = {
        {"gold exactly the price", 20, 20, true, nullptr, 0, second, "30"},
        {"more gold: the price shown is paid, the new one shown", 50, 50, true, nullptr, 30, second, "30"},
        {"one short", 19, 50, false, "U_GAME_014", 19, first, "20"},
        {"the server finds too little gold", 20, 5, true, "VC_OFFLINEGROUP_003", 20, first, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The price rises with the refreshes made, so the count goes back to 0 before the page
        // asks for its list. Otherwise the second case would start at 30.
        server->inspect([&](standin::State& state) { state.offlineRefreshes()[role] = 0; });
        openPage();
        clearMessages();
        purse(c.gold, c.serverGold);
        tapRefresh();
        // A message means refused, whether by the client or by the server, so a refresh is
        // expected to count just where the request was sent and no message came.
        EXPECT_EQ(refreshes(), c.sent && !c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(said(c.message)) << testing_support::shownMessage();
        } else {
            EXPECT_EQ(testing_support::shownMessage(), "");
        }
        EXPECT_EQ(actor()->getGold(), c.goldAfter);
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(viewOf(list())->getGoldCountTL()->getString(), c.price);
        // New candidates bring a new selection: the detail has to move to the first of them and
        // not keep showing one who is gone from the list.
        EXPECT_EQ(shownName(), c.names[0]);
        clearMessages();
        TMView::getInstance()->dismiss();
        step();
    }
}

TEST_F(OfflineGroupRoadTest, TakingCandidatesMakesAnOfflineGroupAndEmptiesTheList) {
    openPage();
    // The names are those expected after each invite: Oren goes and Pella moves up, Pella goes and
    // Quill moves up, and the empty string marks the third invite, which leaves no one to show.
    for (const char* next : {"Pella", "Quill", ""}) {
        SCOPED_TRACE(next);
        tapInvite();
        EXPECT_EQ(testing_support::shownMessage(), "");
        EXPECT_TRUE(GameData::getInstance()->getFightGroup()->getOffline());
        if (*next) EXPECT_EQ(shownName(), next) << "the new first candidate";
    }
    EXPECT_EQ(table()->numberOfCells(), 0u);
    EXPECT_EQ(list()->getTouchedIdx(), -1) << "nothing selected";
    EXPECT_EQ(shownName(), "Quill") << "the detail keeps the last one taken";
    // The members stand in the order in which they were taken: Oren 9101, Pella 9102 and Quill
    // 9103.
    EXPECT_EQ(serverGroup(), std::to_string(role) + ":9101,9102,9103");
    EXPECT_EQ(clientGroup(), serverGroup());

    // The kept candidate again: no longer on offer.
    tapInvite();
    EXPECT_TRUE(said("VC_OFFLINEGROUPDETAIL_004")) << testing_support::shownMessage();
    EXPECT_EQ(serverGroup(), std::to_string(role) + ":9101,9102,9103");
}

TEST_F(OfflineGroupRoadTest, TheInviteRemovesTheCandidateItWasSentFor) {
    openPage();
    // Not tapInvite, since that would wait for the reply, and the selection has to change while
    // the invite is still open.
    tap(worldCentre(viewOf(detail())->getInviteBtn()));
    // Another candidate is touched before the reply comes (the loading message
    // covers the table, so this is what the row's touch does).
    list()->doSetTableCellTouched(2);
    wait();
    // Oren was invited and row 2, Quill, was touched afterwards. Removing whoever is selected when
    // the reply comes would take Quill off the list; the reply has to go by the candidate it was
    // sent for.
    EXPECT_EQ(names(), (std::vector<std::string>{"Pella", "Quill"}));
    EXPECT_EQ(serverGroup(), std::to_string(role) + ":9101");
}

TEST_F(OfflineGroupRoadTest, RefusalsOfTheListAndTheInviteShowTheirTexts) {
    struct Case {
        const char* what;
        std::vector<int> group;  // offline members the player has already
        bool invite;
        const char* message;
    };
    // The first group is full with four members and its leader, while candidates are still on
    // offer, so the refusal comes with the invite. In the second all six are members already, so
    // the request for the list is itself refused and no invite is needed.
    const Case cases[] = {
        {"a full group: 8056", {9104, 9105, 9106, 9103}, true, "VC_OFFLINEGROUPDETAIL_005"},
        {"no candidates left: 8020", {9101, 9102, 9103, 9104, 9105, 9106}, false, "VC_OFFLINEGROUP_002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        formGroup(role, c.group, true);
        const std::string before = serverGroup();
        openPage();
        if (c.invite) tapInvite();
        EXPECT_TRUE(said(c.message)) << testing_support::shownMessage();
        EXPECT_EQ(serverGroup(), before);
        clearMessages();
        TMView::getInstance()->dismiss();
        step();
    }
}

// An invite the server accepts without the group changes nothing here, and says
// so: the operation's failure, without the success's status.
TEST_F(OfflineGroupRoadTest, AnInviteWithoutItsGroupIsAFailure) {
    openPage();
    // The result is handed over directly, with status 0 and no group in it. The status alone must
    // not count as success, for the group is what the session and the list would be updated from.
    detail()->inviteToOfflineGroupResult(detail()->getOfflineGroupActor(),
                                         GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
    EXPECT_NE(testing_support::findByText(runningScene(), LOC_TEXT("U_GAME_OPERATE_FAIL")), nullptr)
        << testing_support::shownMessage();
    EXPECT_EQ(names(), (std::vector<std::string>{"Oren", "Pella", "Quill"})) << "the candidate stays";
    EXPECT_EQ(GameData::getInstance()->getFightGroup(), nullptr);
}

TEST_F(OfflineGroupRoadTest, WithNoCandidateSelectedDetailAndInviteAskForOne) {
    // No candidate left to offer: the page opens with none selected.
    formGroup(role, {9101, 9102, 9103, 9104, 9105, 9106}, true);
    openPage();
    ASSERT_EQ(list()->getTouchedIdx(), -1);
    // Both buttons act on the selected candidate, so both have to stop at the same question when
    // there is none.
    for (ce::CEButton* button : {viewOf(detail())->getDetailBtn(), viewOf(detail())->getInviteBtn()}) {
        clearMessages();
        // Counted before the tap and compared after it, so the check does not depend on what was
        // sent earlier.
        const size_t invites = sentFields("addActorIntoOfflineGroup", "cmd").size();
        tap(worldCentre(button));
        step();
        EXPECT_TRUE(said("VC_OFFLINEGROUPDETAIL_003")) << testing_support::shownMessage();
        // Nothing may be left waiting either: a request held back would not show in the count of
        // those sent.
        EXPECT_EQ(GameService::getInstance()->getParkedCount(), 0u);
        EXPECT_EQ(sentFields("addActorIntoOfflineGroup", "cmd").size(), invites) << "nothing sent";
        EXPECT_EQ(viewOf(screens()->getRoleInfoController())->getParent(), nullptr) << "no card opened";
    }
}

TEST_F(OfflineGroupRoadTest, ATransportFaultOfEachRequestShowsTheAbortedConnectionAndChangesNothing) {
    const std::vector<std::string> first{"Oren", "Pella", "Quill"};
    // The first entry has no steps before it, because opening the page is itself the request that
    // fails. It cannot use openPage, and the table must simply stay empty.
    expectEachTransportFault({
        {"the candidates", "offlineGroupActorList", nullptr,
         [] { screens()->getBattleReportController()->delayOpenOfflineGroupView(0); },
         [] { EXPECT_EQ(table()->numberOfCells(), 0u); }, "S_ABORTED_CONNECTION"},
        {"the paid refresh", "refreshGroupActorList",
         [this] {
             openPage();
             // More than the price of 20, so that the client lets the refresh go out and the fault
             // is met on the way. The gold must then still be 50, as paying belongs to a
             // successful reply.
             purse(50, 50);
         },
         [this] { tap(worldCentre(viewOf(list())->getGoldRefreshBtn())); },
         [this, first] {
             EXPECT_EQ(names(), first);
             EXPECT_EQ(actor()->getGold(), 50);
             EXPECT_EQ(refreshes(), 0);
         },
         "S_ABORTED_CONNECTION"},
        {"the invite", "addActorIntoOfflineGroup", [this] { openPage(); },
         [this] { tap(worldCentre(viewOf(detail())->getInviteBtn())); },
         [this, first] {
             EXPECT_EQ(names(), first);
             EXPECT_EQ(serverGroup(), "");
             EXPECT_EQ(GameData::getInstance()->getFightGroup(), nullptr);
         },
         "S_ABORTED_CONNECTION"},
    }, [] {
        TMView::getInstance()->dismiss();
    });
}

// With ZELK_SCREENSHOT_DIR set, the page is written there.
TEST_F(OfflineGroupRoadTest, ThePageDraws) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openPage();
    stepFrames(30);
    const testing_support::PngPixels shot = picture_test::savedFrame(writablePath(), "offline-group.png");
    // The two halves of the page stand side by side; one unit is allowed for their edges to share
    // or round onto each other.
    EXPECT_LE(viewOf(list())->boundingBox().getMaxX(), viewOf(detail())->boundingBox().getMinX() + 1);
    OfflineGroupView* page = viewOf(list());
    EXPECT_LE(page->getGoldCountTL()->boundingBox().getMaxX(), page->getGoldSymbol()->boundingBox().getMinX());
    // The captions in their tan, the candidate's level in pale cyan and the invite
    // count in green.
    for (const auto& [root, key] : {std::pair<engine::Node*, const char*>{page, "V_OFFLINEGROUP_001"},
                                    std::pair<engine::Node*, const char*>{viewOf(detail()), "V_OFFLINEGROUPDETAIL_001"}}) {
        engine::Node* caption = testing_support::findByText(root, LOC_TEXT(key));
        ASSERT_NE(caption, nullptr) << key;
        EXPECT_TRUE(picture_test::drawnIn(shot, caption, engine::Rgba(210, 180, 140, 255))) << key;
    }
    EXPECT_TRUE(picture_test::drawnIn(shot, viewOf(detail())->getLevelTL(), engine::Rgba(200, 250, 250, 255)));
    EXPECT_TRUE(picture_test::drawnIn(shot, viewOf(detail())->getInviteInfoTL(), engine::Rgba(0, 255, 0, 255)));
}

}  // namespace
