// The social screen's follow and mentor pages as a player meets them: tab 1004
// (the follows on the left, the fans on the right) and tab 1003 (the masters up
// to level 29, the apprentices and graduates from level 30) of the social tab
// bar, their lists answered by a loopback stand-in server, taps on rows, on
// "more" and on the option menu's entries.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/scene/Layer.h"
#include "game/controller/ApprenticeController.h"
#include "game/controller/FansController.h"
#include "game/controller/FollowersController.h"
#include "game/controller/GraduateController.h"
#include "game/controller/MasterController.h"
#include "game/util/ViewManager.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/PlayerInfoCell.h"
#include "game/view/control/TMView.h"
#include "support/Frames.h"

using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// One row of the follows or the fans. The same number fills both ids, so the targetId a test
// expects is the one passed here. A relationship of 2 is a fan who is not followed back, 3 one who
// is. Profession 1 is shown through the language file as "Warrior". The name goes in unescaped, so
// it must not hold quotes.
std::string buddy(int id, const std::string& name, int level, int relationship) {
    return R"({"id":)" + std::to_string(id) + R"(,"buddyId":)" + std::to_string(id) + R"(,"buddyName":")" + name +
           R"(","buddyLevel":)" + std::to_string(level) + R"(,"buddyProfession":1,"relationship":)" +
           std::to_string(relationship) + "}";
}

// The comma goes before each row except the first, so no rows give an empty text and "a" and "b"
// give "a,b". What comes first is judged by the text so far, so a row must not be an empty string.
std::string joined(const std::vector<std::string>& rows) {
    std::string items;
    for (const std::string& row : rows) items += (items.empty() ? "" : ",") + row;
    return items;
}

// The "more" row depends on current and pages: 1 of 2 shows it, 1 of 1 does not. The total feeds
// the "Fans %d" line and is not derived from the rows; one row with a total of 3 reads "Fans 3".
std::string fansPage(const std::vector<std::string>& rows, int current, int pages, int total) {
    return R"({"items":[)" + joined(rows) + R"(],"currentPage":)" + std::to_string(current) + R"(,"pageCount":)" +
           std::to_string(pages) + R"(,"totalCount":)" + std::to_string(total) + "}";
}

// The relation's own id is the actor's plus 500, so bond(8, ...) has id 508. A request that
// carries "8" therefore proves that the actor's id was sent and not the relation's. Status 1
// allows private chat, status 2 does not. The profession's name comes with the reply, unlike that
// of a buddy.
std::string bond(int actorId, const std::string& name, int level, int status) {
    return R"({"id":)" + std::to_string(actorId + 500) + R"(,"status":)" + std::to_string(status) +
           R"(,"actor":{"id":)" + std::to_string(actorId) + R"(,"name":")" + name + R"(","level":)" +
           std::to_string(level) +
           R"(,"clan":"Oaks","profession":{"id":1,"name":"Mage"},"country":{"id":2,"name":"North"}}})";
}

// The wrapper has a status of its own, fixed at 1. A relation of status 2 keeps its 2 one level
// further in, and that inner one decides about private chat in the option menu.
std::string listed(const std::string& relation) { return R"({"status":1,"apprenticeship":)" + relation + "}"; }

// The current relations are wrapped and the graduates go in bare, because the reply has a
// different shape for each. The "apprentices" key also carries the masters in the answer to
// "myMaster".
std::string bonds(const std::vector<std::string>& current, const std::vector<std::string>& graduates) {
    std::vector<std::string> rows;
    for (const std::string& relation : current) rows.push_back(listed(relation));
    return R"({"apprentices":[)" + joined(rows) + R"(],"graduates":[)" + joined(graduates) + "]}";
}

// A test first gives the server its replies, then opens a page, since opening sends the requests,
// and then taps rows and menu entries. The controllers belong to ViewManager and outlast a page,
// so a pointer taken before leave() can still be asked afterwards whether its list was dropped.
class SocialListsScreenTest : public flow_test::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame :
             {"item_bg_005_normal.png", "item_bg_005_hl.png", "item_bg_006_normal.png", "item_bg_006_hl.png"}) {
            testing_support::addFrame(frame, 178, 40);
        }
        openSession();
    }

    // The page is taken down before the controllers behind it are purged, and both go before the
    // base class ends. The purge keeps lists and page numbers of one test out of the next.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
        FlowFixture::TearDown();
    }

    // The controllers are named after the player's side and list the other one: MasterController
    // shows "Apprentices %d of %d", and ApprenticeController shows "Masters %d of %d". Where a
    // line has two numbers, the count comes first and the limit second.
    std::string languageFile() const override {
        return R"({"VC_FOLLOWERS_001": "Following %d of %d", "VC_FOLLOWERS_002": "Lv %d", "VC_FANS_001": "Fans %d",)"
               R"("VC_FANS_002": "Lv %d", "VC_GRADUATE_001": "Lv %d", "VC_GRADUATE_002": "Graduates %d",)"
               R"("VC_GRADUATE_003": "Masters %d of %d", "VC_MASTER_001": "Apprentices %d of %d",)"
               R"("VC_MASTER_002": "Lv %d", "VC_APPRENTICE_001": "Lv %d", "V_GRADUATE_002": "Graduates stay friends.",)"
               R"("U_GAME_PT_MEL": "Warrior", "U_GAME_OPERATE_FAIL": "Failed", "U_ACTOROPTION_020": "Followed", "U_ACTOROPTION_023": "Unfollowed",)"
               R"("U_ACTOROPTION_013": "Expelled", "U_ACTOROPTION_014": "Left", "U_GAME_001": "No connection",)"
               R"("V_FOLLOWERS_001": "Following", "V_FANS_001": "Fans", "V_MASTER_001": "Apprentices",)"
               R"("V_GRADUATE_001": "Graduates", "V_APPRENTICE_001": "Masters"})";
    }

    // The player: id 7 of that level, realm 2, VIP limits 2 masters, 5
    // apprentices, 20 follows.
    static LeadingActorVO* player(int level) {
        // The three limits differ (20, 2 and 5), so a line that used the wrong one would show it.
        // The exploit of 30 is the starting point for the expulsion tests.
        return holdActor(R"({"id": 7, "realm": {"id": 2}, "level": {"level": )" + std::to_string(level) +
                         R"(}, "exploit": 30, "vipRecord": {"vip": {"buddyLimit": 20, "masterLimit": 2,)"
                         R"( "apprenticeLimit": 5}}})");
    }

    static ViewManager* screens() { return ViewManager::getInstance(); }

    // What each row of the table says: "name level profession", or "more".
    template <class Controller>
    static std::vector<std::string> shownRows(Controller* screen) {
        // Asks the controller for the cell of every index instead of looking at the cells on
        // screen, so rows scrolled out of view are included. The "more" row is one of the table's
        // cells and counts too.
        std::vector<std::string> shown;
        ce::CETableView* table = viewOf(screen)->getTableView();
        const unsigned count = table->numberOfCells();
        for (unsigned i = 0; i < count; ++i) {
            engine::TableViewCell* cell = screen->tableCellAtIndex(table, i);
            // The wide cell is tried before the plain one, so that country and clan are read
            // wherever a row has them: "Bo Lv 40 Mage North Oaks" against "Bo Lv 12 Mage". A cell
            // of none of the three kinds adds no entry.
            if (auto* row = dynamic_cast<LongPlayerInfoCell*>(cell)) {
                shown.push_back(row->getNameTL()->getString() + " " + row->getLevelTL()->getString() + " " +
                                row->getProfeTL()->getString() + " " + row->getCountryTL()->getString() + " " +
                                row->getClanTL()->getString());
            } else if (auto* row = dynamic_cast<PlayerInfoCell*>(cell)) {
                shown.push_back(row->getNameTL()->getString() + " " + row->getLevelTL()->getString() + " " +
                                row->getProfeTL()->getString());
            } else if (dynamic_cast<MoreCell*>(cell)) {
                shown.push_back("more");
            }
        }
        return shown;
    }

    template <class Controller>
    static std::string infoLine(Controller* screen) {
        return viewOf(screen)->getInfoTL()->getString();
    }

    // Brings the row to the top without animation, so that the cell exists and its position is
    // final, then taps its centre and runs one step to let the tap take effect. The table stays
    // scrolled afterwards, which matters to a test that measures positions.
    template <class Controller>
    void tapRow(Controller* screen, unsigned idx) {
        ce::CETableView* table = viewOf(screen)->getTableView();
        table->scrollCellToTop(idx, false);
        engine::TableViewCell* cell = table->cellAtIndex(idx);
        ASSERT_NE(cell, nullptr) << "row " << idx;
        tap(testing_support::worldCentre(cell));
        step();
    }

    // Looks through the running scene each time, so the answer follows the menu as it opens and
    // closes; null means that none is open.
    ce::CEOptionPrompt* optionList() const { return testing_support::findByClass<ce::CEOptionPrompt>(runningScene()); }
    // Options are found by their number, which is the tag of the button. The answer is false when
    // no menu is open as well as when the open one lacks the option.
    bool offers(int option) const {
        ce::CEOptionPrompt* list = optionList();
        return list && testing_support::findByTag(list, option);
    }
    // Needs a menu opened by tapRow. The two assertions tell a missing menu from a missing option,
    // and the tap goes to the button's place on screen as a player's would.
    void choose(int option) {
        ce::CEOptionPrompt* list = optionList();
        ASSERT_NE(list, nullptr) << "no option list";
        engine::Node* button = testing_support::findByTag(list, option);
        ASSERT_NE(button, nullptr) << "no option " << option;
        tap(testing_support::worldCentre(button));
        step();
    }
    // Removes the menu without choosing anything, so that the next look at the options cannot find
    // the old one. With no menu open it does nothing.
    void closeOptions() {
        if (ce::CEOptionPrompt* list = optionList()) list->removeFromParent();
    }

    // Shows the page without waiting for its requests. The test with held replies needs that,
    // because it leaves before any answer has come.
    void showFollowPage() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarSocial, 1004),
                                        viewOf(screens()->getFollowersController()),
                                        viewOf(screens()->getFansController()));
    }
    // The requests already sent are counted first, so the page can be opened several times in one
    // test: each opening waits for one more of both commands. The two frames after that let the
    // lists settle.
    void openFollowPage() {
        const size_t follows = gameRequests("myFollows").size();
        const size_t fans = gameRequests("myFanses").size();
        showFollowPage();
        ASSERT_TRUE(untilGameRequests("myFollows", follows + 1));
        ASSERT_TRUE(untilGameRequests("myFanses", fans + 1));
        stepFrames(2);
    }
    // The follow page of a player of level 40 without follows, the first of two
    // pages of fans shown: six fans of seven and the "more" row.
    void openFirstOfTwoFansPages() {
        player(40);
        replyGame("myFollows", StandInReply::ok(gameReply(0, "[]")));
        std::vector<std::string> first;
        // The fans get the ids 20 to 25 and the names F0 to F5. With the "more" row that makes
        // seven cells, so index 6 is the row that asks for page 2.
        for (int i = 0; i < 6; ++i) first.push_back(buddy(20 + i, "F" + std::to_string(i), 5, 2));
        replyGame("myFanses", StandInReply::ok(gameReply(0, fansPage(first, 1, 2, 7))));
        openFollowPage();
    }
    // Opens the mentor page as tab 1003 does for the player's level.
    void openMentorPage(int level, const char* command) {
        // The actor has to be held before the view opens, as the info lines take their limits from
        // him. The caller passes the command that fits the level: "myMaster" up to 29,
        // "myApprentices" from 30.
        player(level);
        const size_t before = gameRequests(command).size();
        MyTabbar* bar = screens()->createTabbar(kTabbarSocial, 1003);
        if (level <= 29) {
            TMView::getInstance()->showView(bar, viewOf(screens()->getApprenticeController()));
        } else {
            // This side shows two views but waits for a single command, because the graduates
            // arrive in the same reply as the apprentices.
            TMView::getInstance()->showView(bar, viewOf(screens()->getMasterController()),
                                            viewOf(screens()->getGraduateController()));
        }
        ASSERT_TRUE(untilGameRequests(command, before + 1));
        stepFrames(2);
    }
    // The step after dismissing lets the page finish going, so the checks that follow see the
    // emptied controllers.
    void leave() {
        TMView::getInstance()->dismiss();
        step();
    }
};

// ---- follows and fans

TEST_F(SocialListsScreenTest, TheFollowPageShowsBothListsWithTheirLines) {
    struct Case {
        const char* what;
        std::string follows;
        std::string fans;
        std::vector<std::string> followRows;
        std::vector<std::string> fanRows;
        const char* followLine;
        const char* fansLine;
    };
    // The third case combines two things: a follows reply of null must leave that list empty
    // without holding up the fans, and the fans show "more" because page 1 of 2 was given,
    // whatever the number of rows.
    const Case cases[] = {
        {"nobody: the follows line with 0 and the limit",
         "[]",
         fansPage({}, 1, 1, 0),
         {},
         {},
         "Following 0 of 20",
         "Fans 0"},
        {"one page of fans has no more row",
         "[" + buddy(8, "Bo", 12, 1) + "]",
         fansPage({buddy(9, "Cy", 3, 2), buddy(10, "Di", 4, 3)}, 1, 1, 2),
         {"Bo Lv 12 Warrior"},
         {"Cy Lv 3 Warrior", "Di Lv 4 Warrior"},
         "Following 1 of 20",
         "Fans 2"},
        {"a follows reply that is no list shows none",
         "null",
         fansPage({buddy(9, "Cy", 3, 2)}, 1, 2, 3),
         {},
         {"Cy Lv 3 Warrior", "more"},
         "Following 0 of 20",
         "Fans 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player(40);
        replyGame("myFollows", StandInReply::ok(gameReply(0, c.follows)));
        replyGame("myFanses", StandInReply::ok(gameReply(0, c.fans)));
        openFollowPage();
        // Each opening starts again at page 1 with a total of 0. For the third case this shows
        // that the total of 2 from the case before was not carried over.
        EXPECT_EQ(gameRequests("myFanses").back().field("pageNum"), "1");
        EXPECT_EQ(gameRequests("myFanses").back().field("totalCount"), "0");
        FollowersController* follows = screens()->getFollowersController();
        FansController* fans = screens()->getFansController();
        EXPECT_EQ(shownRows(follows), c.followRows);
        EXPECT_EQ(shownRows(fans), c.fanRows);
        EXPECT_EQ(infoLine(follows), c.followLine);
        EXPECT_EQ(infoLine(fans), c.fansLine);
        leave();
        EXPECT_EQ(follows->getBuddyVOs(), nullptr) << "leaving drops the follows";
        EXPECT_EQ(fans->getBuddyVOs(), nullptr) << "leaving drops the fans";
        // The paging state goes together with the rows. If it stayed, the next opening could ask
        // for a later page or show a "more" row for a list that is gone.
        EXPECT_FALSE(fans->getHasMore());
        EXPECT_EQ(fans->getCurrentPage(), 0);
    }
}

TEST_F(SocialListsScreenTest, MoreAppendsTheNextFansPageInPlaceAndAFailureAsksAgain) {
    openFirstOfTwoFansPages();
    FansController* fans = screens()->getFansController();
    ce::CETableView* table = viewOf(fans)->getTableView();
    ASSERT_EQ(shownRows(fans).size(), 7u);
    EXPECT_EQ(shownRows(fans).back(), "more");

    // A refused or lost page keeps the rows, and "more" asks for the same page again.
    const flow_test::FailedReply failures[] = {
        {"refused", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
        {"a transport fault", StandInReply::dropped(), "No connection"},
    };
    // The opening has already sent one request. Each tap on "more" adds one, so the two failures
    // wait for the second and third, and the successful page for the fourth.
    size_t sent = 1;
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        replyGame("myFanses", f.reply);
        // Index 6 is the "more" row, after the six fans at 0 to 5.
        tapRow(fans, 6);
        ASSERT_TRUE(untilGameRequests("myFanses", ++sent));
        step();
        EXPECT_TRUE(messageShows(f.message)) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown()) << "the wait ended";
        EXPECT_FALSE(fans->isLoadingMore());
        EXPECT_EQ(shownRows(fans).size(), 7u);
        // The page number moves on success alone: after either failure the next tap asks for page
        // 2 again, and no fans are skipped.
        EXPECT_EQ(gameRequests("myFanses").back().field("pageNum"), "2");
        // The message is removed so that the next failure has to show its own.
        resultMessage()->removeFromParent();
    }

    replyGame("myFanses", StandInReply::ok(gameReply(0, fansPage({buddy(40, "Last", 9, 2)}, 2, 2, 7))));
    tapRow(fans, 6);
    // Measured after the tap, because tapRow scrolls the table, and before the wait for the new
    // page. Row 5 is the last of the old fans, so it would move if the table jumped when the page
    // is appended.
    const float moreAt = testing_support::worldCentre(table->cellAtIndex(5)).y;
    ASSERT_TRUE(untilGameRequests("myFanses", ++sent));
    step();
    EXPECT_EQ(gameRequests("myFanses").back().field("pageNum"), "2");
    // The total of 7 that came with the first page is sent back with the request for the second.
    EXPECT_EQ(gameRequests("myFanses").back().field("totalCount"), "7");
    // The count is seven before and after: six fans and "more" become six fans and the new one. So
    // the first and last rows are compared as well, not just the size.
    const std::vector<std::string> rows = shownRows(fans);
    ASSERT_EQ(rows.size(), 7u) << "the last page removes the more row";
    EXPECT_EQ(rows.front(), "F0 Lv 5 Warrior");
    EXPECT_EQ(rows.back(), "Last Lv 9 Warrior");
    ASSERT_NE(table->cellAtIndex(5), nullptr);
    EXPECT_FLOAT_EQ(testing_support::worldCentre(table->cellAtIndex(5)).y, moreAt)
        << "the rows already shown stay where they were";
    EXPECT_EQ(infoLine(fans), "Fans 7");
}

TEST_F(SocialListsScreenTest, FollowingAFanReloadsTheFollowsAndUnfollowingChangesTheFan) {
    player(40);
    // Bo is in both lists with relationship 3, while Cy is a fan who is not followed back. That
    // gives one row for each direction of the change.
    replyGame("myFollows", StandInReply::ok(gameReply(0, "[" + buddy(8, "Bo", 12, 3) + "]")));
    replyGame("myFanses",
              StandInReply::ok(gameReply(0, fansPage({buddy(8, "Bo", 12, 3), buddy(9, "Cy", 3, 2)}, 1, 1, 2))));
    openFollowPage();
    FollowersController* follows = screens()->getFollowersController();
    FansController* fans = screens()->getFansController();

    // The fan not followed back offers following; the follows reload at once.
    tapRow(fans, 1);
    EXPECT_TRUE(offers(1009));
    replyGame("follow", StandInReply::ok(gameReply(0)));
    // The new follows list has to be ready before the option is chosen, because a successful
    // follow asks for the list again without a further tap. The opening was the first "myFollows"
    // request, so the reload is the second.
    replyGame("myFollows",
              StandInReply::ok(gameReply(0, "[" + buddy(8, "Bo", 12, 3) + "," + buddy(9, "Cy", 3, 3) + "]")));
    choose(1009);
    ASSERT_TRUE(untilGameRequests("follow", 1));
    ASSERT_TRUE(untilGameRequests("myFollows", 2));
    step();
    EXPECT_EQ(gameRequests("follow")[0].field("targetId"), "9");
    EXPECT_EQ(shownRows(follows), (std::vector<std::string>{"Bo Lv 12 Warrior", "Cy Lv 3 Warrior"}));
    EXPECT_EQ(infoLine(follows), "Following 2 of 20");
    // The fans reply gave Cy a 2, so this 3 comes from a change to the row already held and not
    // from the server. The option menu reads the same field, which is why following is no longer
    // offered.
    EXPECT_EQ(buddy_rows::at(fans->getBuddyVOs(), 1)->getRelationship(), 3);
    tapRow(fans, 1);
    EXPECT_FALSE(offers(1009)) << "a fan followed back is not offered following";
    closeOptions();

    // Unfollowing from the follows removes that row and lets the fan be followed
    // again.
    tapRow(follows, 0);
    EXPECT_TRUE(offers(1010));
    EXPECT_FALSE(offers(1009));
    replyGame("unfollow", StandInReply::ok(gameReply(0)));
    choose(1010);
    ASSERT_TRUE(untilGameRequests("unfollow", 1));
    step();
    EXPECT_EQ(gameRequests("unfollow")[0].field("targetId"), "8");
    // The last follows reply named both players, so a list of one row shows that the row was taken
    // out on the client.
    EXPECT_EQ(shownRows(follows), (std::vector<std::string>{"Cy Lv 3 Warrior"}));
    EXPECT_EQ(infoLine(follows), "Following 1 of 20");
    // Bo came from the server with a 3. Unfollowing turns the held fan row back to 2, and its menu
    // offers following again.
    EXPECT_EQ(buddy_rows::at(fans->getBuddyVOs(), 0)->getRelationship(), 2);
    tapRow(fans, 0);
    EXPECT_TRUE(offers(1009));
    closeOptions();
}

TEST_F(SocialListsScreenTest, AReplyAfterThePageWasLeftIsDropped) {
    player(40);
    // The replies are held back at the server, so that the page can be left while the requests are
    // still open.
    replyGame("myFollows", StandInReply::ok(gameReply(0, "[" + buddy(8, "Bo", 12, 1) + "]")).heldUntilReleased());
    replyGame("myFanses",
              StandInReply::ok(gameReply(0, fansPage({buddy(9, "Cy", 3, 2)}, 1, 1, 1))).heldUntilReleased());
    showFollowPage();
    // Leaving waits until a request has reached the server; otherwise there would be no late reply
    // to drop.
    ASSERT_TRUE(
        testing_support::runFramesUntilReply([this] { return server_.unansweredCount() >= 1; }, flow_test::kMaxFrames));
    leave();
    // Both lists' replies come after the page went.
    ASSERT_TRUE(testing_support::runFramesUntilReply(
        [this] {
            // The release is repeated on every turn, because the second request may arrive after
            // the first release. The wait ends when the fans were asked for once, nothing is left
            // unanswered and no reply is parked in the service, so the checks below do not run too
            // early.
            server_.releaseHeld();
            return gameRequests("myFanses").size() == 1 && server_.unansweredCount() == 0 &&
                   GameService::getInstance()->getParkedCount() == 0;
        },
        flow_test::kMaxFrames));
    stepFrames(2);
    EXPECT_EQ(screens()->getFollowersController()->getBuddyVOs(), nullptr);
    EXPECT_EQ(screens()->getFansController()->getBuddyVOs(), nullptr);
    // The late reply carried a total of 1, so a 0 shows that its numbers were dropped along with
    // its rows.
    EXPECT_EQ(screens()->getFansController()->getTotalCount(), 0);
}

// ---- masters, apprentices and graduates

TEST_F(SocialListsScreenTest, TheLevelChoosesTheMentorSideAndEmptyListsShowTheLimits) {
    struct Case {
        const char* what;
        int level;
        const char* command;
        std::string reply;
        std::vector<std::string> rows;
        const char* line;
    };
    // The levels 29 and 30 are the two sides of the boundary. A relation of status 2 counts like
    // one of status 1, so Bo and Cy make "2 of 5". The limits differ for the two sides: 2 masters
    // and 5 apprentices.
    const Case cases[] = {
        {"level 29: the masters, wide rows",
         29,
         "myMaster",
         bonds({bond(8, "Bo", 40, 1)}, {}),
         {"Bo Lv 40 Mage North Oaks"},
         "Masters 1 of 2"},
        {"no master", 29, "myMaster", bonds({}, {}), {}, "Masters 0 of 2"},
        {"level 30: the apprentices",
         30,
         "myApprentices",
         bonds({bond(8, "Bo", 12, 1), bond(9, "Cy", 11, 2)}, {}),
         {"Bo Lv 12 Mage", "Cy Lv 11 Mage"},
         "Apprentices 2 of 5"},
        {"no apprentice", 30, "myApprentices", bonds({}, {}), {}, "Apprentices 0 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame(c.command, StandInReply::ok(gameReply(0, c.reply)));
        openMentorPage(c.level, c.command);
        if (c.level <= 29) {
            EXPECT_EQ(shownRows(screens()->getApprenticeController()), c.rows);
            EXPECT_EQ(infoLine(screens()->getApprenticeController()), c.line);
        } else {
            EXPECT_EQ(shownRows(screens()->getMasterController()), c.rows);
            EXPECT_EQ(infoLine(screens()->getMasterController()), c.line);
            // No graduates are in either reply for level 30, but their line must still show a 0.
            EXPECT_EQ(infoLine(screens()->getGraduateController()), "Graduates 0");
        }
        leave();
        // The two controllers share the base ApprenticeshipList. The cast on the first branch
        // gives both branches of the conditional one common pointer type.
        ApprenticeshipList* side = c.level <= 29
                                       ? static_cast<ApprenticeshipList*>(screens()->getApprenticeController())
                                       : screens()->getMasterController();
        EXPECT_EQ(side->getActorApprenticeshipVOs(), nullptr) << "leaving empties the list";
    }
}

TEST_F(SocialListsScreenTest, TheMasterReplyFillsTheGraduatesAndTheirMenuChangesNoRelation) {
    // One apprentice and two graduates come in a single reply; the graduates' page gets its rows
    // from there without a request of its own.
    replyGame("myApprentices", StandInReply::ok(gameReply(
                                   0, bonds({bond(8, "Bo", 12, 1)}, {bond(11, "Ex", 35, 1), bond(12, "Fi", 33, 2)}))));
    openMentorPage(30, "myApprentices");
    GraduateController* graduates = screens()->getGraduateController();
    EXPECT_EQ(shownRows(graduates), (std::vector<std::string>{"Ex Lv 35 Mage", "Fi Lv 33 Mage"}));
    EXPECT_EQ(infoLine(graduates), "Graduates 2");

    struct Case {
        unsigned row;
        bool chat;
    };
    // Row 0 has status 1 and row 1 status 2, so private chat is offered for the first and not for
    // the second. Expelling (1007) and leaving the master (1008) must be missing for both, since a
    // graduate is in no current relation.
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.row);
        tapRow(graduates, c.row);
        EXPECT_TRUE(offers(1001));
        EXPECT_EQ(offers(1003), c.chat) << "private chat only with status 1";
        EXPECT_FALSE(offers(1007));
        EXPECT_FALSE(offers(1008));
        closeOptions();
    }
    leave();
    EXPECT_EQ(graduates->getActorApprenticeships(), nullptr);
}

TEST_F(SocialListsScreenTest, DesertingAndExpellingRemoveThatRelation) {
    // The apprentice side: status 2 has no private chat; leaving removes the
    // master.
    replyGame("myMaster", StandInReply::ok(gameReply(0, bonds({bond(8, "Bo", 40, 2), bond(9, "Cy", 41, 1)}, {}))));
    openMentorPage(20, "myMaster");
    ApprenticeController* masters = screens()->getApprenticeController();
    tapRow(masters, 0);
    EXPECT_FALSE(offers(1003));
    EXPECT_TRUE(offers(1008));
    replyGame("desertMaster", StandInReply::ok(gameReply(0)));
    choose(1008);
    ASSERT_TRUE(untilGameRequests("desertMaster", 1));
    step();
    // The id is that of the master himself; his relation has the id 508.
    EXPECT_EQ(gameRequests("desertMaster")[0].field("masterId"), "8");
    // The reply to "myMaster" held both masters, so the remaining single row comes from a removal
    // in the held list. The count in the line goes down with it.
    EXPECT_EQ(shownRows(masters), (std::vector<std::string>{"Cy Lv 41 Mage North Oaks"}));
    EXPECT_EQ(infoLine(masters), "Masters 1 of 2");
    leave();

    // The master side: an expulsion worth more than the exploit leaves none.
    replyGame("myApprentices", StandInReply::ok(gameReply(0, bonds({bond(8, "Bo", 12, 1), bond(9, "Cy", 11, 1)}, {}))));
    openMentorPage(30, "myApprentices");
    MasterController* apprentices = screens()->getMasterController();
    tapRow(apprentices, 1);
    EXPECT_TRUE(offers(1003));
    EXPECT_TRUE(offers(1007));
    // The reply's content is the number 45 as a string. The player has 30, and 30 - 45 would be
    // -15, so the exploit has to stop at 0.
    replyGame("expelApprentice", StandInReply::ok(gameReply(0, R"("45")")));
    choose(1007);
    ASSERT_TRUE(untilGameRequests("expelApprentice", 1));
    step();
    EXPECT_EQ(gameRequests("expelApprentice")[0].field("apprenticeId"), "9");
    EXPECT_EQ(shownRows(apprentices), (std::vector<std::string>{"Bo Lv 12 Mage"}));
    EXPECT_EQ(infoLine(apprentices), "Apprentices 1 of 5");
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getActor()->getExploit(), 0);
}

TEST_F(SocialListsScreenTest, AFailedListStaysEmpty) {
    // A refusal by the server shows its status above the text, while a lost connection shows a
    // text of its own without a number. In both cases the waiting sign must go and the list stay
    // empty.
    const struct {
        const char* what;
        int level;
        const char* command;
        StandInReply reply;
        const char* message;
    } cases[] = {
        {"the masters refused", 20, "myMaster", StandInReply::ok(gameReply(8002)), "8002\nFailed"},
        {"the masters lost", 20, "myMaster", StandInReply::dropped(), "No connection"},
        {"the apprentices lost", 30, "myApprentices", StandInReply::dropped(), "No connection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame(c.command, c.reply);
        openMentorPage(c.level, c.command);
        step();
        EXPECT_TRUE(messageShows(c.message)) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown()) << "the wait ended";
        if (c.level <= 29) {
            EXPECT_TRUE(shownRows(screens()->getApprenticeController()).empty());
        } else {
            EXPECT_TRUE(shownRows(screens()->getMasterController()).empty());
            // The graduates depend on the reply for the apprentices, so its loss leaves them empty
            // too.
            EXPECT_TRUE(shownRows(screens()->getGraduateController()).empty());
        }
        resultMessage()->removeFromParent();
        leave();
    }
    // The follows lost: the fans still come.
    player(40);
    // The two lists of the follow page are asked for separately, so the loss of one must not keep
    // the other from being filled.
    replyGame("myFollows", StandInReply::dropped());
    replyGame("myFanses", StandInReply::ok(gameReply(0, fansPage({buddy(9, "Cy", 3, 2)}, 1, 1, 1))));
    openFollowPage();
    EXPECT_TRUE(messageShows("No connection")) << testing_support::shownMessage();
    EXPECT_TRUE(shownRows(screens()->getFollowersController()).empty());
    EXPECT_EQ(shownRows(screens()->getFansController()), (std::vector<std::string>{"Cy Lv 3 Warrior"}));
}

TEST_F(SocialListsScreenTest, ALostDesertionOrExpulsionKeepsTheRelation) {
    const struct {
        const char* what;
        int level;
        const char* list;
        const char* command;
        int option;
    } cases[] = {
        {"deserting the master", 20, "myMaster", "desertMaster", 1008},
        {"expelling an apprentice", 30, "myApprentices", "expelApprentice", 1007},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame(c.list, StandInReply::ok(gameReply(0, bonds({bond(8, "Bo", 40, 1), bond(9, "Cy", 41, 1)}, {}))));
        openMentorPage(c.level, c.list);
        // Reads the rows from the side that the level selects, so the same check works before and
        // after the lost request in both cases.
        const auto rows = [&] {
            return c.level <= 29 ? shownRows(screens()->getApprenticeController())
                                 : shownRows(screens()->getMasterController());
        };
        const std::vector<std::string> before = rows();
        // Both relations must be there at first; if the list were empty, "unchanged" would prove
        // nothing.
        ASSERT_EQ(before.size(), 2u);
        if (c.level <= 29) {
            tapRow(screens()->getApprenticeController(), 0);
        } else {
            tapRow(screens()->getMasterController(), 0);
        }
        replyGame(c.command, StandInReply::dropped());
        choose(c.option);
        // Each of the two commands belongs to one case, so one request is the expected count in
        // both.
        ASSERT_TRUE(untilGameRequests(c.command, 1));
        step();
        EXPECT_TRUE(messageShows("No connection")) << testing_support::shownMessage();
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(rows(), before);
        // Opening the page holds a new actor with an exploit of 30, so each case starts from the
        // same value, and a lost expulsion must not lower it.
        EXPECT_EQ(GameData::getInstance()->getInitialBean()->getActor()->getExploit(), 30);
        resultMessage()->removeFromParent();
        leave();
    }
}

// A success that holds no list is the operation's failure, shown without its
// status; the rows shown stay.
TEST_F(SocialListsScreenTest, ASuccessWithoutItsListIsAFailureAndTheRowsStay) {
    openFirstOfTwoFansPages();
    FansController* fans = screens()->getFansController();
    ASSERT_EQ(shownRows(fans).size(), 7u);
    // The status says success, but no content comes with it. The page must treat that like a
    // failed one, so the fans already shown stay.
    replyGame("myFanses", StandInReply::ok(gameReply(0)));
    tapRow(fans, 6);
    ASSERT_TRUE(untilGameRequests("myFanses", 2));
    step();
    EXPECT_TRUE(messageShows("Failed")) << "the fans' page";
    // The loading state must end here as well; "more" could not ask for the page again otherwise.
    EXPECT_FALSE(fans->isLoadingMore());
    EXPECT_EQ(shownRows(fans).size(), 7u);
    leave();

    // For the mentor page there are no earlier rows to keep, so the same kind of reply shows the
    // message and leaves the list empty.
    replyGame("myMaster", StandInReply::ok(gameReply(0)));
    openMentorPage(20, "myMaster");
    step();
    EXPECT_TRUE(messageShows("Failed")) << "the mentor lists";
    EXPECT_TRUE(shownRows(screens()->getApprenticeController()).empty());
}

// ---- the pages drawn

using engine::Rgba;
using picture_test::picture;

// Runs the screen fixture with real drawing, so its helpers for opening and leaving pages are used
// unchanged, and the checks read pixels instead of labels.
class SocialListsPictureTest : public picture_test::Drawing<SocialListsScreenTest> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        // The frames are replaced after the base SetUp, which has already registered frames for
        // these pages.
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        for (const char* name : {"item_bg_005_normal.png", "item_bg_006_normal.png"}) {
            frame(name, picture(name[9] == '5' ? 178 : 392, 40, Rgba(60, 52, 44, 255), Rgba(100, 90, 70, 255), 1));
        }
        // The layer is added before any page opens and lies behind it. Its colour differs from the
        // rows' fill, so it cannot be counted as a row.
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }
    // A shot of the page (with ZELK_SCREENSHOT_DIR set, also written there).
    testing_support::PngPixels keep(const std::string& name) {
        // The extra frames let the page come to rest before the shot is taken.
        stepFrames(30);
        return shot(name + ".png");
    }
    // Whether the page's title of that key is drawn in its tan, and its info line
    // in gold.
    template <class Controller>
    void expectTitleAndInfo(const testing_support::PngPixels& pixels, Controller* screen, const char* title) {
        // The title is searched for by its translated text, so the key must be in languageFile():
        // "V_FANS_001" is looked for as "Fans". A title that is not found ends the helper before
        // its box is measured.
        engine::Node* found = testing_support::findByText(viewOf(screen), LOC_TEXT(title));
        ASSERT_NE(found, nullptr) << title;
        EXPECT_GT(picture_test::pixelsLike(pixels, picture_test::worldBox(found), Rgba(210, 180, 140, 255), 40), 3)
            << title;
        EXPECT_GT(picture_test::pixelsLike(pixels, picture_test::worldBox(viewOf(screen)->getInfoTL()),
                                           Rgba(255, 215, 0, 255), 40),
                  3)
            << infoLine(screen);
    }
    // Whether the row's background lies under the row of that index.
    template <class Controller>
    static bool rowDrawn(const testing_support::PngPixels& pixels, Controller* screen, unsigned idx) {
        // No cell at that index means that no row is drawn, which is how the checks for a second
        // row get their false. For an existing cell, more than 100 pixels must have exactly the
        // fill colour of the row frame; the text and the border have other colours.
        engine::TableViewCell* cell = viewOf(screen)->getTableView()->cellAtIndex(idx);
        return cell && picture_test::pixelsLike(pixels, picture_test::worldBox(cell), Rgba(60, 52, 44, 255), 0) > 100;
    }
};

// The three pages are opened one after another with levels 40, 30 and 20. Each shot is taken and
// checked while its page is still open, because leaving drops the rows that the checks look up.
TEST_F(SocialListsPictureTest, TheFollowAndMentorPagesDraw) {
    player(40);
    replyGame("myFollows", StandInReply::ok(gameReply(0, "[" + buddy(8, "Bo", 12, 1) + "]")));
    // One fan on page 1 of 2 puts a "more" row below him, so index 1 of the fans is no player row.
    // Just index 0 is checked on that side.
    replyGame("myFanses", StandInReply::ok(gameReply(0, fansPage({buddy(9, "Cy", 3, 2)}, 1, 2, 3))));
    openFollowPage();
    const testing_support::PngPixels follow = keep("social_follow_page");
    // One follow and one fan with a more row: each list's row drawn, its title and count.
    expectTitleAndInfo(follow, screens()->getFollowersController(), "V_FOLLOWERS_001");
    expectTitleAndInfo(follow, screens()->getFansController(), "V_FANS_001");
    EXPECT_TRUE(rowDrawn(follow, screens()->getFollowersController(), 0));
    EXPECT_FALSE(rowDrawn(follow, screens()->getFollowersController(), 1)) << "one follow only";
    EXPECT_TRUE(rowDrawn(follow, screens()->getFansController(), 0));
    leave();
    // One apprentice and one graduate give both halves of the page a row from the same reply.
    replyGame("myApprentices", StandInReply::ok(gameReply(0, bonds({bond(8, "Bo", 12, 1)}, {bond(11, "Ex", 35, 1)}))));
    openMentorPage(30, "myApprentices");
    const testing_support::PngPixels master = keep("social_master_page");
    expectTitleAndInfo(master, screens()->getMasterController(), "V_MASTER_001");
    expectTitleAndInfo(master, screens()->getGraduateController(), "V_GRADUATE_001");
    EXPECT_TRUE(rowDrawn(master, screens()->getMasterController(), 0));
    EXPECT_TRUE(rowDrawn(master, screens()->getGraduateController(), 0));
    leave();
    replyGame("myMaster", StandInReply::ok(gameReply(0, bonds({bond(8, "Bo", 40, 1)}, {}))));
    openMentorPage(20, "myMaster");
    const testing_support::PngPixels apprentice = keep("social_apprentice_page");
    expectTitleAndInfo(apprentice, screens()->getApprenticeController(), "V_APPRENTICE_001");
    EXPECT_TRUE(rowDrawn(apprentice, screens()->getApprenticeController(), 0));
    EXPECT_FALSE(rowDrawn(apprentice, screens()->getApprenticeController(), 1)) << "one master only";
}

}  // namespace
