// The clan page of the social screen as a player meets it, against the stand-in
// game server: the clan list's pages and its create button, the clan detail's
// apply, watch and quit, the member list with its option menu by clan role, the
// applications and the create-clan dialog. The world's clans come three a page
// (clans.json): eight clans, Lotus with seven members and four applications.

#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <string>
#include <vector>

#include "Models/model/ActorBean.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/ClanWaitingListVO.h"
#include "Models/model/Country.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/control/EditBox.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/PictureTestSupport.h"
#include "game/controller/ChatController.h"
#include "game/controller/ClanApproveController.h"
#include "game/controller/ClanDetailController.h"
#include "game/controller/ClanListController.h"
#include "game/controller/ClanMemberController.h"
#include "game/controller/CreateClanController.h"
#include "game/controller/FansController.h"
#include "game/controller/FollowersController.h"
#include "game/controller/TaskController.h"
#include "game/controller/TaskDetailController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/ClanListViewCell.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/PlayerInfoCell.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TabbarHandler.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/ScreenMessages.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"
#include "support/StandInServer.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

// The client signs in with this one address in SetUp, and the role id it gets there is the one the
// server-side helpers look up.
const char* const kClientMac = "02:00:00:00:00:63";
// Also spelled out in the tests as the topic "chat.clan.601" and in the membership JSON, so a
// change of this id has to be made there too.
constexpr int kLotus = 601;
// The seventh clan of the list, so it stands at row 6 and can be touched once all three pages are
// loaded.
constexpr int kFullHouse = 607;
// At three a page this makes pages of 3, 3 and 2; the paging test counts on the last page being a
// short one.
constexpr int kClans = 8;
// The count before the player joins. After joinAtServer the clan has 8, which again makes pages of
// 3, 3 and 2.
constexpr int kLotusMembers = 7;
// One more than a page holds, so the applications page starts with 3 rows and a more row.
constexpr int kLotusApplications = 4;
constexpr int kSocialClanTab = 1002;

// These shortcuts ask the singletons anew on each call, so no test keeps a controller or the actor
// across the change of world that the fixture makes between tests.
ViewManager* screens() { return ViewManager::getInstance(); }
ClanListController* clanList() { return screens()->getClanListController(); }
ClanDetailController* detail() { return screens()->getClanDetailController(); }
ClanMemberController* members() { return screens()->getClanMemberController(); }
ClanApproveController* applications() { return screens()->getClanApproveController(); }
CreateClanController* creation() { return screens()->getCreateClanController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// The helpers work on two sides: taps and controllers on the client, and server->inspect on the
// world behind it. A test that changes one side directly has to bring the other into line itself,
// as joinAtServer does for both and setCountryAndRealm does for the client alone.
class ClanRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        // The role id is kept for the server-side checks. A fatal failure in SetUp makes gtest
        // skip the test body, so the tests may rely on a role other than 0.
        role = enterAsNewGuest(kClientMac, "Mira");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // Country 2 and realm 8 just satisfy the create button, which refuses at realm 7. Tests of
        // the refusals set their own values over these.
        setCountryAndRealm(2, 8);
    }
    // Messages and the create dialog go first, since they stand over the page; then the page is
    // dismissed and given frames to leave. An empty scene replaces the old one before the base
    // class takes down the rest.
    void TearDown() override {
        clearMessages();
        if (creation()->getView()->getParent()) closeDialog(creation()->getView(), false);
        TMView::getInstance()->dismiss();
        stepFrames(10);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

public:
    void setCountryAndRealm(int country, int realm) {
        // Country 0 stands for a player who has chosen none: the actor then gets a null country,
        // not a country with id 0.
        actor()->setCountry(
            country ? Country::createWithJsonValue(game_test::parsed(R"({"id": )" + std::to_string(country) + "}"))
                    : nullptr);
        actor()->setRealm(Realm::createWithJsonValue(game_test::parsed(R"({"id": )" + std::to_string(realm) + "}")));
    }
    // Puts the player into the clan at the server with that clan role (1 makes her
    // the shaikh) and gives the client her membership as the server now has it.
    void joinAtServer(int clanId, int rank) {
        // Filled inside the lambda and used after it, so the client gets the record exactly as the
        // server holds it, with the rank written below already in it.
        Json::Value membership;
        server->inspect([&](standin::State& state) {
            standin::Clan* clan = state.clan(clanId);
            // In a lambda a failed ASSERT leaves the lambda only: joinAtServer goes on with an
            // empty membership, and the test fails later as well.
            ASSERT_NE(clan, nullptr);
            state.joinClan(*clan, role);
            // Rank 4 needs no write, because it is what joinClan leaves a new member with. Ranks
            // 2, 3 and 5 are written into the rank table.
            if (rank == 1) {
                // The old owner is made an elder before the owner field is overwritten, while it
                // still names him. For Lotus this writes ranks[101] = 2, which the tests that run
                // several cases erase again when they hand the clan back.
                clan->ranks[clan->owner] = 2;
                clan->owner = role;
            } else if (rank != 4) {
                clan->ranks[role] = rank;
            }
            // Has to follow the rank changes: the membership read on the next line is taken from
            // the role, not worked out from the clan.
            state.refreshClanMemberships(*clan);
            membership = state.role(role)->clanMemberShip;
        });
        // Sets the client's record without any request, so nothing that the client does on joining
        // by itself has happened. Tests that need the clan's chat topic subscribe to it on their
        // own.
        actor()->setClanMemberShip(ClanMemberVO::createWithJsonValue(membership));
    }
    void waitForReplies() {
        // Returns at once when no loading message is up, so it may also follow a tap that sent
        // nothing. The frames afterwards let pages and rows that the reply brought settle before
        // they are checked or tapped.
        EXPECT_TRUE(waitFor([this] { return !runningScene()->getChildByTag(ce::kLoadingTag); }));
        stepFrames(30);
    }
    // The clan tab of the social screen, as its tab handler fills it.
    void openClanTab() {
        MyTabbar* tabbar = screens()->createTabbar(kTabbarSocial, kSocialClanTab);
        ASSERT_NE(tabbar, nullptr);
        // The membership at this moment decides the left page: the member list for a member, the
        // clan list otherwise. So joinAtServer has to come before openClanTab, and a later change
        // of the actor's membership does not by itself swap the page.
        const bool member = actor()->getClanMemberShip() != nullptr;
        TMView::getInstance()->showView(tabbar, member ? static_cast<DialogView*>(viewOf(members()))
                                                       : static_cast<DialogView*>(viewOf(clanList())),
                                        viewOf(detail()));
        waitForReplies();
    }
    void tapRow(ce::CETableView* table, unsigned row) {
        // The row is tapped at its place on the screen, so it has to be scrolled into view and
        // laid out by a frame first. The more row counts as a row too: with 3 clans loaded it is
        // row 3.
        table->scrollCellToTop(row, false);
        step();
        engine::TableViewCell* cell = table->cellAtIndex(row);
        // A failed ASSERT here returns from tapRow only; the calling test goes on and will usually
        // fail at its next check.
        ASSERT_NE(cell, nullptr) << "row " << row;
        tap(worldCentre(cell));
        step();
    }
    void tapButton(ce::CEButton* button) {
        ASSERT_NE(button, nullptr);
        // A hidden button still has a place on the screen, and a tap there could hit something
        // else, so being visible is a condition of the tap.
        ASSERT_TRUE(button->isVisible());
        tap(worldCentre(button));
        step();
    }
    ce::CEOptionPrompt* optionList() const { return testing_support::findByClass<ce::CEOptionPrompt>(runningScene()); }
    std::vector<int> offeredOptions(int from, int to) const {
        std::vector<int> ids;
        // Without an option list the result is empty, the same as for a list that lacks these ids.
        // A test that has to tell the two apart checks optionList() first. Both ends of the range
        // are included.
        ce::CEOptionPrompt* list = optionList();
        for (int id = from; list && id <= to; ++id) {
            if (testing_support::findByTag(list, id)) ids.push_back(id);
        }
        return ids;
    }
    void chooseOption(int id) {
        // Looked up afresh on each call, because choosing 1016 replaces the first list by the one
        // with the appointments 1018 to 1022.
        ce::CEOptionPrompt* list = optionList();
        ASSERT_NE(list, nullptr) << "no option list";
        engine::Node* button = testing_support::findByTag(list, id);
        ASSERT_NE(button, nullptr) << "no option " << id;
        tap(worldCentre(button));
        step();
    }
    void clearMessages() {
        // Takes down whatever a case may have left: the loading or text message, alerts until none
        // is found, the result message and an open option list. Otherwise the next case could find
        // the message of the one before, or its tap could land on a prompt.
        ce::removeMsg();
        while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
        if (ce::CEOptionPrompt* list = optionList()) list->removeFromParent();
    }
    // Taps the node; whether that sent a request (every request shows the loading
    // message at once, until its reply).
    bool tapSends(engine::Node* node) {
        // EXPECT with an explicit return, because ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_NE(node, nullptr);
        if (!node) return false;
        tap(worldCentre(node));
        step();
        return runningScene()->getChildByTag(ce::kLoadingTag) != nullptr;
    }
    bool tapAlertSends(int index) {
        ce::CEAlertPrompt* shown = alert();
        EXPECT_NE(shown, nullptr) << "no alert";
        // The index is the tag of the button within the alert's menu. In the quit question 0
        // cancels and 1 confirms; an alert with one button has only 0. With no alert shown this
        // falls through to tapSends(nullptr), which records a failure and returns false.
        engine::Menu* menu = shown ? testing_support::findByClass<engine::Menu>(shown) : nullptr;
        return tapSends(menu ? menu->getChildByTag(index) : nullptr);
    }
    bool polled(const std::string& topic) {
        bool held = false;
        // The token ties the question to this client's own session at the server. With no such
        // session the answer is false, so a "not polled" check means most after an earlier check
        // saw the topic polled.
        const std::string token = GameService::getInstance()->getToken();
        server->inspect([&](standin::State& state) {
            const standin::GameSession* session = state.findSession(token);
            held = session && session->topics.count(topic);
        });
        return held;
    }
    int clanAtServer() {
        // 0 means in no clan, so one comparison covers both the id and the absence of a clan.
        int id = 0;
        server->inspect([&](standin::State& state) {
            const standin::Clan* clan = state.clanOf(role);
            id = clan ? clan->id : 0;
        });
        return id;
    }
    std::string memberName(unsigned row) {
        members()->getView()->getTableView()->scrollCellToTop(row, false);
        step();
        // The more row is another kind of cell, so the cast gives null for it and the text "no
        // cell" shows up in the failed comparison instead of a crash.
        auto* cell = dynamic_cast<PlayerInfoCell*>(members()->getView()->getTableView()->cellAtIndex(row));
        return cell ? cell->getNameTL()->getString() : "no cell";
    }
    int memberRow(const std::string& name) {
        // Searches the loaded records, not the cells on screen. -1 therefore means either not a
        // member or not loaded yet; callers load the pages they need first.
        engine::Array* list = members()->getClanMemberVOs();
        for (unsigned i = 0; list && i < list->count(); ++i) {
            if (static_cast<ClanMemberVO*>(list->objectAtIndex(i))->getActorName() == name) return static_cast<int>(i);
        }
        return -1;
    }
    void loadAllMembers() {
        // The more row comes right after the loaded ones, so its index is the list's count: with 8
        // members row 3 is tapped, then row 6, and the reply with the last 2 clears the flag that
        // ends the loop.
        while (members()->getHasMore()) {
            tapRow(members()->getView()->getTableView(), members()->getClanMemberVOs()->count());
            waitForReplies();
        }
    }

    // The player's actor id at the server, set in SetUp; 0 until then.
    int role = 0;
};

}  // namespace

// ---- the clan list

TEST_F(ClanRoadTest, TheListComesThreeClansAPageAndTheMoreRowAppendsInPlace) {
    openClanTab();
    ce::CETableView* table = clanList()->getView()->getTableView();
    ASSERT_NE(clanList()->getClanVOs(), nullptr);
    EXPECT_EQ(clanList()->getClanVOs()->count(), 3u);
    EXPECT_TRUE(clanList()->getHasMore());
    // Three clans and the more row, which counts as a cell of its own.
    EXPECT_EQ(table->numberOfCells(), 4u);
    EXPECT_NE(dynamic_cast<MoreCell*>(table->cellAtIndex(3)), nullptr);
    EXPECT_EQ(clanList()->getTotalCount(), kClans);
    auto* first = dynamic_cast<ClanListViewCell*>(table->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getClanNameTL()->getString(), "Lotus");
    EXPECT_EQ(first->getShaikhNameTL()->getString(), "Aldric");

    // Row 3 is the more row. Its reply is appended, so the more row moves to row 6, and that one
    // fetches the last 2 clans.
    tapRow(table, 3);
    waitForReplies();
    EXPECT_EQ(clanList()->getCurrentPage(), 2);
    EXPECT_EQ(clanList()->getClanVOs()->count(), 6u);
    tapRow(table, 6);
    waitForReplies();
    EXPECT_EQ(clanList()->getCurrentPage(), 3);
    EXPECT_EQ(clanList()->getClanVOs()->count(), static_cast<unsigned>(kClans));
    EXPECT_FALSE(clanList()->getHasMore()) << "the last page";
    // 8 cells and not 9: the more row goes with the last page.
    EXPECT_EQ(table->numberOfCells(), static_cast<unsigned>(kClans));

    // Leaving drops the rows; the next visit starts again from page 1.
    TMView::getInstance()->dismiss();
    stepFrames(10);
    // Null, not an empty list, is what tells that nothing has been loaded since the page was left.
    EXPECT_EQ(clanList()->getClanVOs(), nullptr);
    openClanTab();
    EXPECT_EQ(clanList()->getClanVOs()->count(), 3u);
}

TEST_F(ClanRoadTest, EmptyPagesShowNoRowAndNoMoreRow) {
    struct Case {
        const char* name;
        std::function<void(standin::State&)> world;
    };
    // The cases share one world and run in this order: the first cuts it down to three clans, the
    // second takes those away as well.
    const Case cases[] = {
        {"one full page, the last", [](standin::State& s) { s.clans().resize(3); }},
        {"no clan at all (page count 0)", [](standin::State& s) { s.clans().clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is changed before the page opens, so that the request it sends already gets
        // the smaller list.
        server->inspect(c.world);
        openClanTab();
        const unsigned count = clanList()->getClanVOs()->count();
        EXPECT_FALSE(clanList()->getHasMore());
        // The cell count equals the clan count, 3 and then 0, so neither case has a more row. With
        // no clan the list is still there, only empty, since count() is asked of it.
        EXPECT_EQ(clanList()->getView()->getTableView()->numberOfCells(), count);
        TMView::getInstance()->dismiss();
        stepFrames(10);
    }
}

TEST_F(ClanRoadTest, ATouchedClanShowsInTheDetailOnlyWhileTheDetailIsOnScreen) {
    openClanTab();
    tapRow(clanList()->getView()->getTableView(), 1);
    // The touch hands the row's clan to the detail; row 1 is the second clan, Iron Oak, not the
    // first one that a default might show.
    ASSERT_NE(detail()->getCurClanVO(), nullptr);
    EXPECT_EQ(detail()->getView()->getNameTL()->getString(), "Iron Oak");
    EXPECT_EQ(detail()->getView()->getShaikhNameTL()->getString(), "Mara");
    EXPECT_EQ(detail()->getView()->getTextScrollView()->getText(), "Woodcutters who guard the northern road.");

    // The detail taken off the page: a touch changes nothing.
    detail()->getView()->removeFromParent();
    step();
    // Leaving the page makes the detail forget its clan. This is checked before the next touch, so
    // that the null after it proves the touch was ignored.
    EXPECT_EQ(detail()->getCurClanVO(), nullptr);
    tapRow(clanList()->getView()->getTableView(), 0);
    EXPECT_EQ(detail()->getCurClanVO(), nullptr);
}

TEST_F(ClanRoadTest, AListReplyAfterLeavingIsDropped) {
    // Done by hand and not through openClanTab, which would wait for the reply. No frame runs
    // between showing and dismissing, so the reply finds the page already gone.
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarSocial, kSocialClanTab), viewOf(clanList()),
                                    viewOf(detail()));
    TMView::getInstance()->dismiss();
    EXPECT_FALSE(clanList()->getView()->isRunning());
    // The loading message stands in the scene, not on the page, so its end still tells that the
    // reply came.
    waitForReplies();
    EXPECT_EQ(clanList()->getClanVOs(), nullptr);
}

TEST_F(ClanRoadTest, TheCreateButtonRefusesWithoutCountryBelowRealmEightAndInAClan) {
    struct Case {
        const char* name;
        int country, realm;
        bool member;
        std::string message;
    };
    // Each case breaks one rule and keeps the others: the first has a high enough realm, the
    // second a country, the third both. So the message shown can only come from the rule named.
    const Case cases[] = {
        {"no country", 0, 9, false, LOC_TEXT("VC_CLANLIST_001")},
        {"realm 7", 2, 7, false, LOC_TEXT("VC_CLANLIST_002")},
        {"a clan already", 2, 9, true, LOC_FORMAT("VC_CLANLIST_003", "Lotus")},
    };
    openClanTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCountryAndRealm(c.country, c.realm);
        // Only the client's record is set here; the server knows of no membership. The refusal
        // therefore rests on what the client holds.
        actor()->setClanMemberShip(
            c.member ? ClanMemberVO::createWithJsonValue(game_test::parsed(R"({"clanId": 601, "clanName": "Lotus"})"))
                     : nullptr);
        tapButton(clanList()->getView()->getCreateClanBtn());
        EXPECT_TRUE(messageShows(c.message)) << c.message;
        EXPECT_EQ(creation()->getView()->getParent(), nullptr) << "no dialog";
        clearMessages();
    }
    // The same button with all three rules met, at realm 8, the lowest that passes. This shows
    // that the refusals above were not simply a dead button.
    actor()->setClanMemberShip(nullptr);
    setCountryAndRealm(2, 8);
    tapButton(clanList()->getView()->getCreateClanBtn());
    stepFrames(30);
    EXPECT_NE(creation()->getView()->getParent(), nullptr);
}

// ---- the clan detail

TEST_F(ClanRoadTest, ApplyAndWatchDoNothingBeforeAClanIsTouched) {
    openClanTab();
    // A player in no clan sees neither quit nor applications, only apply and watch.
    EXPECT_FALSE(detail()->getView()->getQuitClanBtn()->isVisible());
    EXPECT_FALSE(detail()->getView()->getPendingApplyBtn()->isVisible());
    EXPECT_FALSE(tapSends(detail()->getView()->getApplyJoinBtn()));
    EXPECT_FALSE(tapSends(detail()->getView()->getWatchMemberBtn()));
    // The member page could come some frames after the tap, so its absence is checked only after
    // these.
    stepFrames(10);
    EXPECT_EQ(members()->getView()->getParent(), nullptr);
}

TEST_F(ClanRoadTest, ApplyingChecksThePlayerThenShowsTheServersAnswer) {
    struct Case {
        const char* name;
        int country, realm;
        unsigned row;  // of the clan list
        std::string message;
        bool sent;
    };
    // The last two cases are the same tap twice: the first application is accepted and stays at
    // the server, which makes the second one "applied before". They must keep this order.
    const Case cases[] = {
        {"no country", 0, 4, 0, LOC_TEXT("VC_CLANDETAIL_001"), false},
        {"realm 3", 2, 3, 0, LOC_TEXT("VC_CLANDETAIL_002"), false},
        {"accepted", 2, 4, 0, LOC_FORMAT("VC_CLANDETAIL_007", "Lotus"), true},
        {"applied before", 2, 4, 0, LOC_FORMAT("VC_CLANDETAIL_008", "Lotus"), true},
    };
    openClanTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCountryAndRealm(c.country, c.realm);
        tapRow(clanList()->getView()->getTableView(), c.row);
        const bool sent = tapSends(detail()->getView()->getApplyJoinBtn());
        // A refusal must send nothing. For the cases that do send, the server's message below is
        // the proof.
        if (!c.sent) EXPECT_FALSE(sent);
        waitForReplies();
        EXPECT_TRUE(messageShows(c.message)) << c.message;
        clearMessages();
    }
    // A full clan (on the last page).
    tapRow(clanList()->getView()->getTableView(), 3);
    waitForReplies();
    // Row 6 is tapped twice for different reasons. Now it is the more row behind 6 clans; once
    // page 3 has come, the same index holds the seventh clan, 601 + 6 = 607.
    tapRow(clanList()->getView()->getTableView(), 6);
    waitForReplies();
    tapRow(clanList()->getView()->getTableView(), 6);
    ASSERT_EQ(detail()->getCurClanVO()->getId(), kFullHouse);
    // Country 2 and realm 4 are still set from the last case, so the client's own checks pass and
    // it is the server that answers.
    tapButton(detail()->getView()->getApplyJoinBtn());
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_CLANDETAIL_009")));
    clearMessages();
    // A membership that came meanwhile: the message, no request.
    actor()->setClanMemberShip(
        ClanMemberVO::createWithJsonValue(game_test::parsed(R"({"clanId": 602, "clanName": "Iron Oak"})")));
    // The membership is known to the client alone. Had the request gone out, the server, which
    // sees no clan, would have answered with something else than this message.
    EXPECT_FALSE(tapSends(detail()->getView()->getApplyJoinBtn()));
    EXPECT_TRUE(messageShows(LOC_FORMAT("VC_CLANDETAIL_003", "Iron Oak")));
    int applied = 0;
    server->inspect([&](standin::State& state) {
        // Counts this player's applications only, since the world brings others along. The
        // repeated one and the one to the full clan must have added nothing.
        for (const standin::ClanApplication& a : state.clanApplications()) applied += a.actor == role ? 1 : 0;
    });
    EXPECT_EQ(applied, 1) << "the one accepted application";
    actor()->setClanMemberShip(nullptr);
}

TEST_F(ClanRoadTest, WatchingAnotherClansMembersListsThemUntouchable) {
    openClanTab();
    tapRow(clanList()->getView()->getTableView(), 0);
    tapButton(detail()->getView()->getWatchMemberBtn());
    waitForReplies();
    ASSERT_NE(members()->getView()->getParent(), nullptr);
    EXPECT_EQ(members()->getCurClanId(), kLotus);
    // The first page of Lotus's seven members; the player is not among them.
    EXPECT_EQ(members()->getClanMemberVOs()->count(), 3u);
    EXPECT_EQ(memberName(0), "[Leader] Aldric");
    tapRow(members()->getView()->getTableView(), 1);
    EXPECT_EQ(optionList(), nullptr) << "another clan's rows open no menu";
}

TEST_F(ClanRoadTest, AMemberListWithoutAClanShownAsksNothing) {
    // Shown without a clan detail on the right and under another tab, so the member list has no
    // clan to ask about.
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarSocial, 1001), viewOf(members()));
    // Checked before any frame runs, as a request would show its loading message at once. The
    // frames after it let a late one turn up in the checks below.
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "no request";
    stepFrames(30);
    // -1 is the member list's mark for no clan.
    EXPECT_EQ(members()->getCurClanId(), -1);
    EXPECT_EQ(members()->getView()->getTableView()->numberOfCells(), 0u);
}

TEST_F(ClanRoadTest, TheShaikhCannotQuitAndAMemberQuitsOnlyWhenHeConfirms) {
    // The shaikh: a one-button alert, no request.
    joinAtServer(kLotus, 1);
    openClanTab();
    // The shaikh may handle applications, so the button is there; a plain member in the next test
    // does not have it.
    EXPECT_TRUE(detail()->getView()->getPendingApplyBtn()->isVisible());
    EXPECT_FALSE(tapSends(detail()->getView()->getQuitClanBtn()));
    EXPECT_TRUE(alertShows(LOC_FORMAT("VC_CLANDETAIL_004", "Lotus")));
    // Button 0 closes the alert and sends nothing. That no second question follows is checked
    // next, and the server still has her in Lotus.
    EXPECT_FALSE(tapAlertSends(0));
    EXPECT_EQ(alert(), nullptr) << "one button";
    EXPECT_EQ(clanAtServer(), kLotus);
}

TEST_F(ClanRoadTest, AConfirmedQuitLeavesTheClanItsTopicAndPutsTheListBack) {
    joinAtServer(kLotus, 4);
    // joinAtServer gave the membership without the client's own joining steps, so the topic is
    // subscribed by hand, from no clan (0) to Lotus.
    screens()->getChatController()->updateClanMessageListen(0, kLotus);
    // The server must have seen the topic before the quit. Without this wait the later check that
    // it is gone could pass because it had never been there.
    ASSERT_TRUE(waitFor([this] { return polled("chat.clan.601"); }));
    openClanTab();
    EXPECT_FALSE(detail()->getView()->getPendingApplyBtn()->isVisible()) << "role 4 has no rights bit 4";
    EXPECT_EQ(detail()->getView()->getNameTL()->getString(), "Lotus");
    tapButton(detail()->getView()->getQuitClanBtn());
    EXPECT_TRUE(alertShows(LOC_FORMAT("VC_CLANDETAIL_005", "Lotus")));
    // Cancelling must leave everything as it was, so the question can be asked again by the second
    // tap below.
    EXPECT_FALSE(tapAlertSends(0)) << "cancelled";
    EXPECT_EQ(clanAtServer(), kLotus);

    tapButton(detail()->getView()->getQuitClanBtn());
    EXPECT_TRUE(tapAlertSends(1));
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_FORMAT("VC_CLANDETAIL_006", "Lotus")));
    EXPECT_EQ(actor()->getClanMemberShip(), nullptr);
    EXPECT_EQ(clanAtServer(), 0);
    // The server learns of the dropped topic with a later poll, so this waits instead of checking
    // once.
    EXPECT_TRUE(waitFor([this] { return !polled("chat.clan.601"); }));
    EXPECT_NE(clanList()->getView()->getParent(), nullptr) << "the list is back";
    EXPECT_EQ(members()->getView()->getParent(), nullptr);
    EXPECT_TRUE(detail()->getView()->getApplyJoinBtn()->isVisible());
}

TEST_F(ClanRoadTest, AQuitReplyAfterLeavingThePageStillLeavesTheClanItWasSentFor) {
    joinAtServer(kLotus, 4);
    screens()->getChatController()->updateClanMessageListen(0, kLotus);
    ASSERT_TRUE(waitFor([this] { return polled("chat.clan.601"); }));
    openClanTab();
    tapButton(detail()->getView()->getQuitClanBtn());
    // The page is dismissed right after the confirming tap. The reply must then work from the clan
    // the request was sent for, as the detail no longer shows one.
    tapAlertButton(1);
    TMView::getInstance()->dismiss();
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_FORMAT("VC_CLANDETAIL_006", "Lotus")));
    EXPECT_EQ(actor()->getClanMemberShip(), nullptr);
    EXPECT_EQ(clanAtServer(), 0);
}

// A quit or a founding whose reply comes while another page stands over the clan
// page, or another tab of the social page took its place: that page stays as it
// is, and so does the clan page beneath it; the membership, the clan channel and
// the message follow the reply.
TEST_F(ClanRoadTest, AClanReplyUnderAnotherPageOrTabLeavesThosePagesAlone) {
    struct Case {
        const char* what;
        bool quits;      // else the player founds a clan
        bool otherPage;  // else the social page turns to its followers tab
    };
    // The founding comes last: it needs a player in no clan, which each quit leaves behind, and
    // itself ends with her in one.
    const Case cases[] = {
        {"a quit under another page", true, true},
        {"a quit under the followers tab", true, false},
        {"a founding under another page", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.quits) {
            joinAtServer(kLotus, 4);
            screens()->getChatController()->updateClanMessageListen(0, kLotus);
            // As in the quit test, the topic has to be seen first, or its absence at the end would
            // prove nothing.
            ASSERT_TRUE(waitFor([this] { return polled("chat.clan.601"); }));
        }
        openClanTab();
        // The button that sends is only looked up here and not yet tapped, because the touch below
        // is split to get in before the reply.
        engine::Node* send = nullptr;
        if (c.quits) {
            tapButton(detail()->getView()->getQuitClanBtn());
            ce::CEAlertPrompt* confirm = alert();
            ASSERT_NE(confirm, nullptr);
            send = testing_support::findByClass<engine::Menu>(confirm)->getChildByTag(1);
        } else {
            tapButton(clanList()->getView()->getCreateClanBtn());
            stepFrames(30);
            creation()->getView()->getClanNameEditBox()->setText("Oaks");
            creation()->getView()->getClanDescriptionEditBox()->setText("About");
            send = creation()->getView()->getCreateClanBtn();
        }
        ASSERT_NE(send, nullptr);
        // Taken before the other page opens, when the clan page is still the top one. Its left
        // view is kept to compare with after the reply.
        ComplexView* clanPage = TMView::getInstance()->topComplexView();
        DialogView* clanLeft = clanPage->currentLeftView();
        // The request goes as the finger lifts; its reply comes in a later frame.
        touchDown(worldCentre(send));
        step();
        touchUp(worldCentre(send));
        // No frame runs between lifting the finger and this check, nor before the other page is
        // shown, so the reply is bound to arrive under that page or tab.
        ASSERT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "sent";
        DialogView* left = nullptr;
        DialogView* right = nullptr;
        if (c.otherPage) {
            left = viewOf(screens()->getTaskController());
            right = viewOf(screens()->getTaskDetailController());
            TMView::getInstance()->showView(screens()->createTabbar(kTabbarTask), left, right);
        } else {
            // The followers tab changes both views within the same page, while the task page above
            // goes on top as a page of its own.
            socialTabbarHandler(1004);
            left = viewOf(screens()->getFollowersController());
            right = viewOf(screens()->getFansController());
        }
        // One condition for both kinds: a quit waits until the membership is null (true == true),
        // a founding until there is one (false == false).
        ASSERT_TRUE(waitFor([&] { return (actor()->getClanMemberShip() == nullptr) == c.quits; }));
        waitForReplies();
        ComplexView* top = TMView::getInstance()->topComplexView();
        EXPECT_EQ(top->currentLeftView(), left);
        EXPECT_EQ(top->currentRightView(), right);
        // Only asked when a page was laid on top. With the tab change the clan page's own left
        // view was replaced on purpose.
        if (c.otherPage) {
            EXPECT_EQ(clanPage->currentLeftView(), clanLeft) << "the clan page beneath as it was";
        }
        if (c.quits) {
            EXPECT_TRUE(messageShows(LOC_FORMAT("VC_CLANDETAIL_006", "Lotus")));
            EXPECT_EQ(clanAtServer(), 0);
            EXPECT_TRUE(waitFor([this] { return !polled("chat.clan.601"); }));
        } else {
            EXPECT_TRUE(messageShows(LOC_TEXT("VC_CREATECLAN_003")));
            // The new clan's id is given by the server, so it is read from the client's membership
            // and then compared with what the server has.
            const int founded = actor()->getClanMemberShip()->getClanId();
            EXPECT_EQ(clanAtServer(), founded);
            EXPECT_TRUE(waitFor([&] { return polled("chat.clan." + std::to_string(founded)); }));
        }
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(10);
    }
}

// ---- the members

TEST_F(ClanRoadTest, TheMenuOffersAppointmentsAndExpulsionByOwnRoleAndTheMembers) {
    struct Case {
        const char* name;
        int rank;            // the player's clan role
        const char* target;  // the member touched
        std::vector<int> entries;       // 1016 appoint, 1017 expel offered
        std::vector<int> appointments;  // 1018..1022 for roles 1 to 5
    };
    // The appointment ids run in step with the roles, 1018 for role 1 up to 1022 for role 5. In
    // these cases the offer starts at the player's own role: an elder, role 2, gets 1019 to 1022,
    // an officer, role 3, gets 1020 to 1022. An officer is offered nothing on an elder, who stands
    // above him.
    const Case cases[] = {
        {"an officer (role 3, rights 64) on a member", 3, "Juna", {1016}, {1020, 1021, 1022}},
        {"an officer on another officer", 3, "Ivo", {1016}, {1020, 1021, 1022}},
        {"an officer on an elder", 3, "Hale", {}, {}},
        {"an elder (rights 4, 16, 64) on an officer", 2, "Cato", {1016, 1017}, {1019, 1020, 1021, 1022}},
        {"the shaikh on a member", 1, "Juna", {1016, 1017}, {1018, 1019, 1020, 1021, 1022}},
        {"a plain member", 4, "Juna", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        joinAtServer(kLotus, c.rank);
        openClanTab();
        // The member touched and the player's own row may be on any page, so all are loaded before
        // looking for them.
        loadAllMembers();
        const int row = memberRow(c.target);
        ASSERT_GE(row, 0);
        tapRow(members()->getView()->getTableView(), static_cast<unsigned>(row));
        // The menu opens for a plain member too, only without 1016 and 1017. This has to be
        // checked first, as offeredOptions gives an empty result for a missing list as well.
        ASSERT_NE(optionList(), nullptr);
        EXPECT_EQ(offeredOptions(1016, 1017), c.entries);
        // The appointments are a second list behind 1016, so they can be looked at only where 1016
        // is offered.
        if (!c.entries.empty()) {
            chooseOption(1016);
            EXPECT_EQ(offeredOptions(1018, 1022), c.appointments);
        }
        clearMessages();
        // The own row opens nothing.
        const int own = memberRow("Mira");
        ASSERT_GE(own, 0);
        tapRow(members()->getView()->getTableView(), static_cast<unsigned>(own));
        EXPECT_EQ(optionList(), nullptr);
        TMView::getInstance()->dismiss();
        stepFrames(10);
        // Undoes joinAtServer for the next case. Where the player was made shaikh, Lotus goes back
        // to 101 and the elder's rank he was given is erased, before she leaves; so the clan is
        // never left by its owner.
        server->inspect([&](standin::State& state) {
            standin::Clan* clan = state.clan(kLotus);
            if (clan->owner == role) {
                clan->owner = 101;
                clan->ranks.erase(101);
            }
            state.leaveClan(*clan, role);
        });
        actor()->setClanMemberShip(nullptr);
    }
}

TEST_F(ClanRoadTest, AnAppointmentReloadsPageOneAndAnExpulsionRemovesOnlyThatRow) {
    joinAtServer(kLotus, 1);
    openClanTab();
    // The member list's rows are sorted by role at the server: Juna (role 4) moves
    // up once she is an officer.
    tapRow(members()->getView()->getTableView(), 3);  // the more row of page 1
    waitForReplies();
    // Two pages are loaded now, 6 of the 8 members, and Juna is among them.
    const int juna = memberRow("Juna");
    ASSERT_GE(juna, 0);
    tapRow(members()->getView()->getTableView(), static_cast<unsigned>(juna));
    chooseOption(1016);
    // 1020 is the appointment to role 3, officer.
    chooseOption(1020);
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_FORMAT("U_ACTOROPTION_005", "Juna", "Lotus", LOC_TEXT("OPTION_BTN_026"))));
    EXPECT_EQ(members()->getCurrentPage(), 1);
    // 6 rows were loaded before. Back to 3 on page 1 shows that the list was fetched again and not
    // just changed in place, which the new order by role calls for.
    EXPECT_EQ(members()->getClanMemberVOs()->count(), 3u);
    clearMessages();

    // Expelling a member from the middle of the partly loaded list.
    const int total = members()->getTotalCount();
    const int hale = memberRow("Hale");
    ASSERT_GE(hale, 0);
    tapRow(members()->getView()->getTableView(), static_cast<unsigned>(hale));
    chooseOption(1017);
    waitForReplies();
    EXPECT_EQ(memberRow("Hale"), -1);
    // One of the 3 loaded rows is gone and no page was fetched, unlike after an appointment.
    EXPECT_EQ(members()->getClanMemberVOs()->count(), 2u);
    EXPECT_EQ(members()->getTotalCount(), total) << "the total count stays";
    EXPECT_TRUE(members()->getHasMore());
    // 9001 is Hale's id: the server has him in no clan, so the row did not vanish on the client
    // alone.
    server->inspect([](standin::State& state) { EXPECT_EQ(state.clanOf(9001), nullptr); });
}

// ---- the applications

TEST_F(ClanRoadTest, TheApplicationsPageOffersApproveAndDeclineAndRemovesTheHandledRow) {
    // An officer is the lowest rank used here that sees the applications button.
    joinAtServer(kLotus, 3);
    openClanTab();
    ASSERT_TRUE(detail()->getView()->getPendingApplyBtn()->isVisible());
    tapButton(detail()->getView()->getPendingApplyBtn());
    waitForReplies();
    ASSERT_NE(applications()->getView()->getParent(), nullptr);
    ASSERT_EQ(applications()->getClanWaitingListVOs()->count(), 3u);
    EXPECT_TRUE(applications()->getHasMore());
    EXPECT_EQ(applications()->getTotalCount(), kLotusApplications);

    // The last row of the page, with more pages left, approved.
    tapRow(applications()->getView()->getTableView(), 2);
    ASSERT_NE(optionList(), nullptr);
    EXPECT_EQ(offeredOptions(1014, 1015), (std::vector<int>{1014, 1015}));
    chooseOption(1014);
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_FORMAT("U_ACTOROPTION_007", "Sven", "Lotus")));
    // 3 less the handled one; the page is not filled up from the fourth application at the server,
    // so there is still more to load.
    EXPECT_EQ(applications()->getClanWaitingListVOs()->count(), 2u);
    EXPECT_TRUE(applications()->getHasMore());
    server->inspect([](standin::State& state) { EXPECT_EQ(state.clanOf(9012)->id, kLotus); });
    clearMessages();

    // The clan full meanwhile: 8020 keeps the row.
    server->inspect([](standin::State& state) { state.clan(kLotus)->level["maxMember"] = 1; });
    tapRow(applications()->getView()->getTableView(), 0);
    chooseOption(1014);
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_TEXT("U_ACTOROPTION_027")));
    EXPECT_EQ(applications()->getClanWaitingListVOs()->count(), 2u);
    clearMessages();

    // Declining works although the clan is full, as it adds no member.
    tapRow(applications()->getView()->getTableView(), 0);
    chooseOption(1015);
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_FORMAT("U_ACTOROPTION_008", "Quin", "Lotus")));
    EXPECT_EQ(applications()->getClanWaitingListVOs()->count(), 1u);

    // The button touched again while shown reloads page 1.
    tapButton(detail()->getView()->getPendingApplyBtn());
    waitForReplies();
    EXPECT_EQ(applications()->getCurrentPage(), 1);
    // Four applications less one approved and one declined leaves 2 at the server. They fit on one
    // page, so the more row goes too.
    EXPECT_EQ(applications()->getClanWaitingListVOs()->count(), 2u);
    EXPECT_FALSE(applications()->getHasMore());
}

TEST_F(ClanRoadTest, LeavingTheApplicationsReloadsTheMemberListFromPageOneWithTheApproved) {
    joinAtServer(kLotus, 3);
    openClanTab();
    loadAllMembers();
    ce::CETableView* memberTable = members()->getView()->getTableView();
    // Lotus's seven and the player herself.
    ASSERT_EQ(members()->getClanMemberVOs()->count(), static_cast<unsigned>(kLotusMembers + 1));
    // Leaves a touched row behind in the member table, so that the check at the end can show the
    // reload forgets it. The menu that the tap may open is cleared at once.
    tapRow(memberTable, 0);
    clearMessages();
    ASSERT_EQ(memberTable->getTouchedIdx(), 0u);
    tapButton(detail()->getView()->getPendingApplyBtn());
    waitForReplies();
    ClanApproveView* page = applications()->getView();
    ASSERT_NE(page->getParent(), nullptr);
    tapRow(page->getTableView(), 0);
    chooseOption(1014);
    waitForReplies();
    ASSERT_TRUE(messageShows(LOC_FORMAT("U_ACTOROPTION_007", "Quin", "Lotus"))) << testing_support::shownMessage();
    clearMessages();
    // The server has one member more by now, but the list beneath still holds its old count of 8.
    EXPECT_EQ(members()->getTotalCount(), kLotusMembers + 1) << "not reloaded while the applications show";

    tapButton(page->getCloseButton());
    // The page leaves with a movement, and the reload belongs to its leaving, so the replies are
    // waited for only after it has lost its parent.
    ASSERT_TRUE(waitFor([&] { return page->getParent() == nullptr; })) << "the page slid away";
    waitForReplies();
    EXPECT_EQ(applications()->getClanWaitingListVOs(), nullptr) << "emptied on leaving";
    EXPECT_EQ(members()->getCurrentPage(), 1);
    EXPECT_EQ(members()->getClanMemberVOs()->count(), 3u) << "page 1 again";
    // Seven, the player and the approved applicant: 9.
    EXPECT_EQ(members()->getTotalCount(), kLotusMembers + 2) << "the approved applicant counts";
    // A kept index would point into the new page 1, at a row that nobody touched there.
    EXPECT_EQ(memberTable->getTouchedIdx(), ce::CETableView::kNoRow);
}

TEST_F(ClanRoadTest, NoPendingApplicationShowsAnEmptyTable) {
    server->inspect([](standin::State& state) { state.clanApplications().clear(); });
    joinAtServer(kLotus, 2);
    openClanTab();
    tapButton(detail()->getView()->getPendingApplyBtn());
    waitForReplies();
    // The list exists and is empty, so the reply was taken; no more row is shown either.
    EXPECT_EQ(applications()->getClanWaitingListVOs()->count(), 0u);
    EXPECT_EQ(applications()->getView()->getTableView()->numberOfCells(), 0u);
}

// ---- founding a clan

TEST_F(ClanRoadTest, TheCreateDialogChecksNameAndDescriptionBeforeSending) {
    struct Case {
        const char* name;
        std::string clanName, description;
        std::string message;
        bool sent;
    };
    // Exactly the longest name allowed, in bytes.
    const std::string sixteen(16, 'a');
    // Six characters but 6 x 3 = 18 bytes. The refusal shows that the limit of 16 counts bytes and
    // not characters.
    const std::string threeByteSix = "\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad";
    // Run against one open dialog, so the case that founds the clan has to be last: the dialog
    // closes on it. That name is 20 bytes with its blanks and tabs and still passes, so it is
    // trimmed before it is measured. 255 bytes of description pass where 256 do not.
    const Case cases[] = {
        {"both empty", "", "", LOC_TEXT("VC_CREATECLAN_001"), false},
        {"blanks and tabs only", " \t \t", "About", LOC_TEXT("VC_CREATECLAN_001"), false},
        {"no description", "Oaks", "", LOC_TEXT("VC_CREATECLAN_002"), false},
        {"17 bytes", sixteen + "b", "About", LOC_TEXT("VC_CREATECLAN_006"), false},
        {"six three-byte characters", threeByteSix, "About", LOC_TEXT("VC_CREATECLAN_006"), false},
        {"256 bytes of description", "Oaks", std::string(256, 'd'), LOC_TEXT("VC_CREATECLAN_007"), false},
        {"a name taken (8093)", "Lotus", "About", LOC_TEXT("VC_CREATECLAN_004"), true},
        {"16 bytes within blanks and 255 bytes, founded", " \t" + sixteen + "\t ", std::string(255, 'd'),
         LOC_TEXT("VC_CREATECLAN_003"), true},
    };
    openClanTab();
    // With Lotus in the detail, the new clan's name found there at the end proves that the
    // founding replaced it.
    tapRow(clanList()->getView()->getTableView(), 0);  // Lotus shown in the detail
    tapButton(clanList()->getView()->getCreateClanBtn());
    stepFrames(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        creation()->getView()->getClanNameEditBox()->setText(c.clanName);
        creation()->getView()->getClanDescriptionEditBox()->setText(c.description);
        const bool sent = tapSends(creation()->getView()->getCreateClanBtn());
        if (!c.sent) EXPECT_FALSE(sent);
        waitForReplies();
        EXPECT_TRUE(messageShows(c.message)) << c.message;
        clearMessages();
    }
    // Founded: the membership, the clan topic, the members page with the detail.
    ASSERT_NE(actor()->getClanMemberShip(), nullptr);
    // The name without the blanks and tabs typed around it.
    EXPECT_EQ(actor()->getClanMemberShip()->getClanName(), sixteen);
    const int clanId = actor()->getClanMemberShip()->getClanId();
    EXPECT_EQ(clanAtServer(), clanId);
    EXPECT_TRUE(waitFor([&] { return polled("chat.clan." + std::to_string(clanId)); }));
    // Gives the dialog time to leave and the member page time to come in.
    stepFrames(30);
    EXPECT_EQ(creation()->getView()->getParent(), nullptr);
    EXPECT_NE(members()->getView()->getParent(), nullptr);
    EXPECT_EQ(members()->getCurClanId(), clanId);
    EXPECT_EQ(memberName(0), "[Leader] Mira");
    EXPECT_EQ(detail()->getView()->getNameTL()->getString(), sixteen);
    EXPECT_TRUE(detail()->getView()->getQuitClanBtn()->isVisible());
}

TEST_F(ClanRoadTest, TheServerRefusesANameItCannotTake) {
    openClanTab();
    tapButton(clanList()->getView()->getCreateClanBtn());
    stepFrames(30);
    // A name the server does not take (here an empty one, sent past the dialog's
    // checks): 1406 shows its message.
    creation()->createClanWithClanName("", "About");
    waitForReplies();
    EXPECT_TRUE(messageShows(LOC_TEXT("VC_CREATECLAN_005")));
    EXPECT_NE(creation()->getView()->getParent(), nullptr) << "the dialog stays";
}

// ---- transport faults

TEST_F(ClanRoadTest, ATransportFaultOfEachRequestShowsTheNetworkErrorAndLeavesThePageAsItWas) {
    // Both tables belong to views that outlive the single cases, so the pointers are taken once
    // and copied into the lambdas.
    ce::CETableView* const clans = clanList()->getView()->getTableView();
    ce::CETableView* const memberRows = members()->getView()->getTableView();
    const std::function<void()> shownAsMember = [this] {
        joinAtServer(kLotus, 1);
        openClanTab();
    };
    // Each entry gives a name, the request to disturb, the steps that must succeed beforehand
    // (null for none), the step that sends the request, and what must hold after the fault. The
    // last lambda puts page, player and server back, so that the entries do not depend on each
    // other.
    expectEachTransportFault({
        {"the clan list", "getClans", nullptr, [this] { openClanTab(); },
         [this, clans] {
             EXPECT_EQ(clans->numberOfCells(), 0u);
             EXPECT_FALSE(clanList()->getHasMore());
         }},
        {"the clan list's next page, touched again after", "getClans", [this] { openClanTab(); },
         [this, clans] { tapRow(clans, 3); },
         [this, clans] {
             // The rows and the more row survive the fault, and the same tap then works: 3 + 3 = 6
             // clans, with no page skipped or loaded twice.
             EXPECT_EQ(clanList()->getClanVOs()->count(), 3u);
             EXPECT_TRUE(clanList()->getHasMore());
             tapRow(clans, 3);
             waitForReplies();
             EXPECT_EQ(clanList()->getClanVOs()->count(), 6u) << "appended";
         }},
        {"applying to a clan", "applyJoiningClan",
         [this, clans] {
             openClanTab();
             tapRow(clans, 1);
         },
         [this] { tapButton(detail()->getView()->getApplyJoinBtn()); },
         [this] {
             server->inspect([this](standin::State& state) {
                 for (const standin::ClanApplication& application : state.clanApplications()) {
                     EXPECT_NE(application.actor, role) << "no application";
                 }
             });
         }},
        {"quitting the clan", "quitFromClan",
         [this] {
             joinAtServer(kLotus, 4);
             openClanTab();
         },
         [this] {
             tapButton(detail()->getView()->getQuitClanBtn());
             tapAlertButton(1);
         },
         [this] {
             // Client and server must agree after the fault: both still have the player in Lotus.
             EXPECT_NE(actor()->getClanMemberShip(), nullptr);
             EXPECT_EQ(clanAtServer(), kLotus);
             EXPECT_NE(members()->getView()->getParent(), nullptr) << "the member list stays";
         }},
        {"the member list", "clanMembers", [this] { joinAtServer(kLotus, 1); }, [this] { openClanTab(); },
         [memberRows] { EXPECT_EQ(memberRows->numberOfCells(), 0u); }},
        {"the member list's next page, touched again after", "clanMembers", shownAsMember,
         [this, memberRows] { tapRow(memberRows, 3); },
         [this, memberRows] {
             // The same rule as for the clan list: the failed page is not counted, so touching row
             // 3 again brings page 2.
             EXPECT_EQ(members()->getClanMemberVOs()->count(), 3u);
             tapRow(memberRows, 3);
             waitForReplies();
             EXPECT_EQ(members()->getClanMemberVOs()->count(), 6u) << "appended";
         }},
        {"expelling a member", "expelClanMember",
         [this, shownAsMember, memberRows] {
             shownAsMember();
             tapRow(memberRows, 2);
         },
         [this] { chooseOption(1017); },
         [this] {
             // Nothing is removed on the client before the server agrees; the server still has the
             // seven members and the player.
             EXPECT_EQ(members()->getClanMemberVOs()->count(), 3u);
             server->inspect([](standin::State& state) { EXPECT_EQ(state.clan(kLotus)->members.size(), 8u); });
         }},
        {"the applications", "pendingClanApplication", shownAsMember,
         [this] { tapButton(detail()->getView()->getPendingApplyBtn()); },
         [] { EXPECT_EQ(applications()->getView()->getTableView()->numberOfCells(), 0u); }},
        {"approving an application", "approveClanApplication",
         [this, shownAsMember] {
             shownAsMember();
             tapButton(detail()->getView()->getPendingApplyBtn());
             waitForReplies();
             tapRow(applications()->getView()->getTableView(), 0);
         },
         [this] { chooseOption(1014); },
         [this] {
             EXPECT_EQ(applications()->getClanWaitingListVOs()->count(), 3u) << "the row stays";
             // 9010 is the applicant at row 0, who must still be in no clan at the server.
             server->inspect([](standin::State& state) { EXPECT_EQ(state.clanOf(9010), nullptr) << "not approved"; });
         }},
        {"founding a clan", "createClan",
         [this] {
             openClanTab();
             tapButton(clanList()->getView()->getCreateClanBtn());
             stepFrames(30);
             creation()->getView()->getClanNameEditBox()->setText("Oaks");
             creation()->getView()->getClanDescriptionEditBox()->setText("About");
         },
         [this] { tapButton(creation()->getView()->getCreateClanBtn()); },
         [this] {
             EXPECT_NE(creation()->getView()->getParent(), nullptr) << "the dialog stays";
             EXPECT_EQ(actor()->getClanMemberShip(), nullptr);
             EXPECT_EQ(clanAtServer(), 0);
         }},
    }, [this] {
        clearMessages();
        // Only the founding entry opens this dialog, so it is closed only when it is on the scene.
        if (creation()->getView()->getParent()) closeDialog(creation()->getView(), false);
        TMView::getInstance()->dismiss();
        stepFrames(10);
        server->inspect([this](standin::State& state) {
            // Entries without a joined player have no clan to leave. Where she is the owner, Lotus
            // is first given back to 101, as in the menu test.
            if (standin::Clan* clan = state.clanOf(role)) {
                if (clan->owner == role) {
                    clan->owner = 101;
                    clan->ranks.erase(101);
                }
                state.leaveClan(*clan, role);
            }
        });
        actor()->setClanMemberShip(nullptr);
    });
}

// Successes the server gives without their record change nothing here: the
// failure shows; a list page keeps its rows; a founding keeps the dialog and the
// player in no clan.
TEST_F(ClanRoadTest, SuccessesWithoutTheirRecordAreFailures) {
    openClanTab();
    ce::CETableView* table = clanList()->getView()->getTableView();
    // Includes the more row, so losing either the clans or the more row would show.
    const unsigned rows = table->numberOfCells();
    ASSERT_GT(rows, 0u);
    // The reply is handed straight to the controller: status 0, as for a success, but without the
    // page of clans.
    clanList()->getClansResult(GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
    EXPECT_TRUE(messageShows(LOC_TEXT("U_GAME_OPERATE_FAIL"))) << testing_support::shownMessage();
    EXPECT_EQ(table->numberOfCells(), rows) << "the page shown stays";
    clearMessages();

    tapButton(clanList()->getView()->getCreateClanBtn());
    stepFrames(30);
    creation()->createClanResult(GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
    stepFrames(5);
    EXPECT_TRUE(messageShows(LOC_TEXT("U_GAME_OPERATE_FAIL"))) << testing_support::shownMessage();
    // Status 0 alone must not be announced as a founding; no member page may follow either.
    EXPECT_FALSE(messageShows(LOC_TEXT("VC_CREATECLAN_003")));
    EXPECT_EQ(actor()->getClanMemberShip(), nullptr);
    EXPECT_NE(creation()->getView()->getParent(), nullptr) << "the dialog stays";
    EXPECT_EQ(members()->getView()->getParent(), nullptr);
}

// ---- pictures

// Each page drawn (with ZELK_SCREENSHOT_DIR set, also written there): its own title
// in its colour, and what the page shows of the clan.
TEST_F(ClanRoadTest, TheClanPagesDraw) {
    // The checks below look for colours in the finished frames, so drawing has to be on before the
    // first of them is taken.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    const engine::Rgba tan(210, 180, 140, 255), white(255, 255, 255, 255), cyan(200, 250, 250, 255);
    // Searches within the given page only, so the same words elsewhere on the screen do not count.
    // It returns null when the title is missing, and each caller asserts on that before using it.
    auto title = [](engine::Node* page, const char* key) {
        engine::Node* found = testing_support::findByText(page, LOC_TEXT(key));
        EXPECT_NE(found, nullptr) << key;
        return found;
    };

    openClanTab();
    // Fills the detail as well, so that one picture can prove both the row's name and the
    // detail's.
    tapRow(clanList()->getView()->getTableView(), 0);
    const testing_support::PngPixels list = drawnFrame("clan-list.png");
    engine::Node* listTitle = title(clanList()->getView(), "V_CLANLIST_003");
    ASSERT_NE(listTitle, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(list, listTitle, tan));
    auto* row = dynamic_cast<ClanListViewCell*>(clanList()->getView()->getTableView()->cellAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getClanNameTL()->getString(), "Lotus");
    EXPECT_TRUE(picture_test::drawnIn(list, row->getClanNameTL(), white)) << "the row's name";
    EXPECT_TRUE(picture_test::drawnIn(list, detail()->getView()->getNameTL(), white)) << "the detail's name";

    tapButton(clanList()->getView()->getCreateClanBtn());
    creation()->getView()->getClanNameEditBox()->setText("Oaks");
    creation()->getView()->getClanDescriptionEditBox()->setText("We keep the old oak grove.");
    const testing_support::PngPixels create = drawnFrame("clan-create.png");
    engine::Node* heading = title(creation()->getView(), "V_CREATECLAN_001");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(create, heading, cyan));
    EXPECT_TRUE(picture_test::drawnIn(create, creation()->getView()->getClanNameEditBox(), white)) << "the name typed";
    // The dialog and the clan list have to go before the player joins, because the tab chooses
    // between clan list and member list only when it is opened.
    closeDialog(creation()->getView(), false);
    TMView::getInstance()->dismiss();
    stepFrames(10);

    joinAtServer(kLotus, 1);
    openClanTab();
    const testing_support::PngPixels memberShot = drawnFrame("clan-members.png");
    engine::Node* membersTitle = title(members()->getView(), "V_CLANMEMBER_001");
    ASSERT_NE(membersTitle, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(memberShot, membersTitle, tan));
    // Both pages use the left side and the same title colour, so this makes sure that the picture
    // is of the member list.
    EXPECT_FALSE(applications()->getView()->getParent()) << "not the applications yet";

    tapButton(detail()->getView()->getPendingApplyBtn());
    waitForReplies();
    const testing_support::PngPixels applied = drawnFrame("clan-applications.png");
    engine::Node* applicationsTitle = title(applications()->getView(), "V_CLANAPPROVE_001");
    ASSERT_NE(applicationsTitle, nullptr);
    EXPECT_TRUE(picture_test::drawnIn(applied, applicationsTitle, tan));
    auto* applicant = dynamic_cast<PlayerInfoCell*>(applications()->getView()->getTableView()->cellAtIndex(0));
    ASSERT_NE(applicant, nullptr);
    EXPECT_EQ(applicant->getNameTL()->getString(), "Quin");
    EXPECT_TRUE(picture_test::drawnIn(applied, applicant->getNameTL(), white));
    // Hidden, not removed: the member list stays beneath and is shown again when the applications
    // are closed.
    EXPECT_FALSE(members()->getView()->isVisible()) << "the member list waits beneath";
}
