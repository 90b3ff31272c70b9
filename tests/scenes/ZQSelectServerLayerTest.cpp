// Role selection as a player meets it, on its server list: the scene's choice of
// its first page and its message, the list from the master server on loopback, its
// tiles and pages, choosing, confirming and going back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoleSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "scenes/login/SelectRoleItem.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQSelectRoleLayer.h"
#include "scenes/login/ZQSelectServerLayer.h"
#include "scenes/login/ZQSeletcImageLayer.h"
#include "services/MasterService.h"

using engine::Point;
using role_testing::accepted;
using role_testing::refused;
using role_testing::RoleSceneFixture;
using testing_support::findByText;
using testing_support::StandInReply;

namespace {

// A server list of `count` servers named "S1" ... with ids 11 ...; `recommend`
// of server i as given (0 past the end).
std::string serverList(int count, const std::vector<int>& recommend = {}) {
    std::string servers;
    for (int i = 0; i < count; ++i) {
        // A short list of marks is filled up with 0: serverList(3, {101}) gives the marks 101, 0,
        // 0.
        const int mark = i < static_cast<int>(recommend.size()) ? recommend[i] : 0;
        servers += engine::formatString(R"(%s{"id":%d,"name":"S%d","recommend":%d})", i ? "," : "", 11 + i, i + 1,
                                        mark);
    }
    return accepted(R"({"servers":[)" + servers + "]}");
}

// The page asks for its list by itself once it has slid in, so tests script the reply first, then
// open the scene and wait for the answer to be handled. The choice of a server is read from the
// scene, which holds it across its pages, while tiles and paging are read from the current server
// page. scene() and page() look their objects up at each call, as opening again or changing pages
// replaces them.
class ZQSelectServerLayerTest : public RoleSceneFixture {
protected:
    ZQCreateRoleScene* scene() const { return ZQCreateRoleScene::instance(); }
    // Null while the scene shows the role page or the creation page, which the tests use to see
    // that the page has changed.
    ZQSelectServerLayer* page() const { return scene() ? scene()->getServerLayer() : nullptr; }

    // Opens role selection for an account without roles.
    void openWithoutRoles(const std::string& info = "") {
        setAccount(accountJson({}, 0));
        openRoleSelection(info);
    }
    // ... and waits until the list has been laid out (or refused).
    // "" answers with a transport fault.
    void openAndWaitForTheList(const std::string& reply) {
        // The reply has to be in place before the scene opens, because the page sends its request
        // without further action from the test.
        replyMaster("serverList", reply.empty() ? StandInReply::withStatus(500) : StandInReply::ok(reply));
        const size_t before = masterCalls("serverList");
        openWithoutRoles();
        ASSERT_TRUE(waitFor([&] {
            // Both conditions are needed. Nothing is parked before the request goes out either, so
            // an empty queue alone would end the wait while the page is still sliding in.
            return masterCalls("serverList") > before && MasterService::getInstance()->getParkedCount() == 0;
        }));
        // The loading message must be gone after a refusal or a transport fault just as after a
        // list.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    }

    std::vector<ce::CEButton*> tiles() const {
        std::vector<ce::CEButton*> found;
        for (engine::Object* child : *page()->getContainer()->getChildren()) {
            // Children that are not buttons are passed over. The order of the children is the
            // order of the servers, so tile i belongs to id 11 + i in lists made by serverList().
            if (auto* tile = dynamic_cast<ce::CEButton*>(child)) found.push_back(tile);
        }
        return found;
    }
    static bool shownSelected(ce::CEButton* tile) { return tile->getMenuItem()->isSelected(); }

    // A vertical swipe of `dy` points beside the tiles, inside the grid.
    void swipe(float dy) {
        drag(Point(60, 150), Point(60, 150 + dy));
        // Gives the scrolling time to finish, so that the offset can be compared exactly.
        stepSeconds(0.3f);
    }
};

TEST_F(ZQSelectServerLayerTest, AnAccountWithoutRolesOpensOnTheServerListAndItsBackButtonShowsFiveEmptySlots) {
    // An empty list, no list at all and a list holding just null all count as an account without
    // roles.
    for (const char* account : {R"({"gameId":1042,"players":[]})", R"({"gameId":1042})", R"({"players":[null]})"}) {
        SCOPED_TRACE(account);
        setAccount(account);
        openRoleSelection("");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(scene()->getRoleLayer(), nullptr);
        // -1 stands for no server chosen yet, whereas role and profession start at their first
        // choice, 1.
        EXPECT_EQ(scene()->getSServerID(), -1);
        EXPECT_EQ(scene()->getRoleIndex(), 1);
        EXPECT_EQ(scene()->getProfessionIndex(), 1);
        // The modal loading message stands until the (missing) list is answered.
        ASSERT_TRUE(waitFor([this] {
            return masterCalls("serverList") > 0 && MasterService::getInstance()->getParkedCount() == 0;
        }));
        // Back leads to the role page and not to the login scene, even though the account has no
        // role to show there.
        tapButton(page()->getBackButton());
        ASSERT_NE(scene()->getRoleLayer(), nullptr);
        EXPECT_EQ(scene()->getServerLayer(), nullptr);
        std::vector<int> slots;
        for (engine::Object* item : *scene()->getRoleLayer()->getItemList()) {
            slots.push_back(static_cast<SelectRoleItem*>(item)->getSelectIndex());
        }
        EXPECT_EQ(slots, std::vector<int>(5, -1));
    }
}

TEST_F(ZQSelectServerLayerTest, TheListIsAskedForOnceThePageHasSlidInWithTheAccountsSession) {
    // Holding the reply keeps the request open, which gives the test time to look at the loading
    // message and the positions before the list arrives.
    replyMaster("serverList", StandInReply::ok(serverList(3)).heldUntilReleased());
    openWithoutRoles();
    const float w = role_testing::kDesignWidth;
    stepSeconds(0.9f);
    EXPECT_EQ(masterCalls("serverList"), 0u) << "not before the background arrived";
    // One unanswered request means the server has received the call and is holding it, so its
    // fields can be read below.
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
    EXPECT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    EXPECT_EQ(page()->getDefaultButton()->getPosition(), Point(0.75f * w - 20, 35));
    EXPECT_EQ(page()->getBackButton()->getPosition(), Point(0.75f * w - 120, 35));
    EXPECT_EQ(page()->getBackground()->getPosition(), Point(w / 2, role_testing::kDesignHeight / 2 + 20));

    const testing_support::ReceivedRequest request = requestsWith(role_testing::kMasterPath, "serverList").back();
    EXPECT_EQ(request.field("msid"), "ms-77");
    EXPECT_EQ(request.field("src"), "4");
    EXPECT_EQ(request.field("g"), "1042");
    EXPECT_EQ(request.field("language"), "zh_CN");
    EXPECT_EQ(request.field("channel"), "loopback");
    server_.releaseHeld();
    // The server list stays null until the reply has been handled, so a value here marks its
    // arrival.
    ASSERT_TRUE(waitFor([this] { return page()->getServerList() != nullptr; }));
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
}

TEST_F(ZQSelectServerLayerTest, ServersFillTheGridWithGreyPlaceholdersAndTheFirstIsChosen) {
    struct Case {
        const char* name;
        std::string reply;
        int tiles;
        int pages;
        int live;
        int chosen;
    };
    // The first page is filled up to eight tiles with placeholders, but later pages are not: nine
    // servers make nine tiles, not sixteen. Null and the number 3 are skipped in the last case,
    // leaving id 7 as the one live tile ahead of seven grey ones. Without a live tile the choice
    // stays at -1.
    const Case cases[] = {
        {"3 servers", serverList(3), 8, 1, 3, 11},
        // The ninth server alone on the second page.
        {"9 servers", serverList(9), 9, 2, 9, 11},
        {"no servers", accepted(R"({"servers":[]})"), 8, 1, 0, -1},
        {"placeholders and odd entries", accepted(R"({"servers":[null,{"id":7,"name":"Seven"},3,null]})"), 8, 1, 1,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAndWaitForTheList(c.reply);
        EXPECT_EQ(page()->getTileCount(), c.tiles);
        EXPECT_EQ(page()->getPageCount(), c.pages);
        EXPECT_EQ(page()->getCurrentPage(), 1);
        // Each page adds 200 points of height, so nine servers give a content size of 400 by 400.
        EXPECT_EQ(page()->getScrollView()->getContentSize(), engine::Size(400, 200 * c.pages));
        const std::vector<ce::CEButton*> grid = tiles();
        ASSERT_EQ(grid.size(), static_cast<size_t>(c.tiles));
        for (int i = 0; i < c.tiles; ++i) {
            SCOPED_TRACE(i);
            // Live servers come first and placeholders after them; a placeholder is disabled,
            // carries BTN_114 and is not preselected even in first place.
            EXPECT_EQ(grid[i]->getMenuItem()->isEnabled(), i < c.live);
            EXPECT_EQ(findByText(grid[i], "BTN_114") != nullptr, i >= c.live);
            EXPECT_EQ(shownSelected(grid[i]), i == 0 && c.live > 0);
        }
        EXPECT_EQ(scene()->getSServerID(), c.chosen);
        // Two columns, rows from the top of the first page downwards.
        EXPECT_EQ(grid[0]->getPosition(), Point(40, 190));
        EXPECT_EQ(grid[1]->getPosition(), Point(210, 190));
        EXPECT_EQ(grid[2]->getPosition(), Point(40, 144));
        EXPECT_EQ(grid[7]->getPosition(), Point(210, 52));
        // The rows of a second page lie one page lower.
        if (c.tiles > 8) { EXPECT_EQ(grid[8]->getPosition(), Point(40, -10)); }
    }
}

TEST_F(ZQSelectServerLayerTest, OnlyAMarkAbove100ShowsTheServerAsRecommended) {
    // The two marks lie on either side of the limit: 101 adds the suffix to the name, 100 does
    // not.
    openAndWaitForTheList(serverList(2, {101, 100}));
    const std::vector<ce::CEButton*> grid = tiles();
    EXPECT_NE(findByText(grid[0], "S1L_ZQSELECTSERVERLAYER_001"), nullptr);
    EXPECT_NE(findByText(grid[1], "S2"), nullptr);
}

TEST_F(ZQSelectServerLayerTest, VerticalSwipesBeyond30PointsTurnThePagesWithinTheList) {
    openAndWaitForTheList(serverList(9));
    struct Step {
        float dy;
        int page;
    };
    // The steps build on each other. 40 turns to page 2 and a second 40 stays there, as it is the
    // last. Exactly 30 either way does nothing, -31 goes back to page 1, -60 stays at the first,
    // and 31 turns forward again.
    const Step steps[] = {{40, 2}, {40, 2}, {30, 2}, {-30, 2}, {-31, 1}, {-60, 1}, {31, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dy);
        swipe(s.dy);
        EXPECT_EQ(page()->getCurrentPage(), s.page);
        // The offset follows the page: 0 on page 1 and 200 on page 2.
        EXPECT_FLOAT_EQ(page()->getScrollView()->getContentOffset().y, 200.0f * (s.page - 1));
    }
}

TEST_F(ZQSelectServerLayerTest, TouchesBeforeTheListArrivedStayOnTheFirstPage) {
    replyMaster("serverList", StandInReply::ok(serverList(9)).heldUntilReleased());
    openWithoutRoles();
    stepSeconds(1.2f);
    // A swipe of 60 would turn the page if the nine servers were laid out; while the reply is held
    // there is no second page to go to.
    swipe(60);
    EXPECT_EQ(page()->getCurrentPage(), 1);
    EXPECT_FLOAT_EQ(page()->getScrollView()->getContentOffset().y, 0);
}

TEST_F(ZQSelectServerLayerTest, ATapChoosesItsServerAndTilesOutsideTheViewTakeNone) {
    openAndWaitForTheList(serverList(9));
    const std::vector<ce::CEButton*> grid = tiles();
    tapButton(grid[3]);
    // Tile 3 is the fourth server, and ids start at 11, which gives 14.
    EXPECT_EQ(scene()->getSServerID(), 14);
    for (size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(shownSelected(grid[i]), i == 3) << i;

    // The first row of page 2 lies below the view while page 1 shows.
    const Point hidden = ces_test::worldCentre(grid[8]->getItem());
    // Makes sure the tap really falls below the lower edge of the view; otherwise the next check
    // would prove nothing about clipped tiles.
    ASSERT_LT(hidden.y, page()->getScrollView()->getPosition().y);
    tap(hidden);
    EXPECT_EQ(scene()->getSServerID(), 14);
    // Turning the page brings the same tile into view, and now a tap on it counts: the ninth
    // server has id 19.
    swipe(40);
    tapButton(grid[8]);
    EXPECT_EQ(scene()->getSServerID(), 19);
}

TEST_F(ZQSelectServerLayerTest, ConfirmLeadsToTheCreationPageOnlyWithServers) {
    struct Case {
        const char* name;
        std::string reply;
        bool creation;
    };
    // Four different ways of having no servers must end alike: the page stays and the message
    // shows. The empty string is turned into a transport fault by openAndWaitForTheList().
    const Case cases[] = {
        {"servers", serverList(3), true},
        {"an empty list", accepted(R"({"servers":[]})"), false},
        {"a refusal", refused(1001), false},
        {"no server list", accepted("null"), false},
        {"a transport fault", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openAndWaitForTheList(c.reply);
        tapButton(page() ? page()->getDefaultButton() : nullptr);
        EXPECT_EQ(scene()->getImageLayer() != nullptr, c.creation);
        EXPECT_EQ(messageShows("L_ZQSELECTSERVERLAYER_003"), !c.creation);
    }
}

TEST_F(ZQSelectServerLayerTest, EveryVisitOfTheServerListAsksAgainAndStartsAtItsFirstServer) {
    openAndWaitForTheList(serverList(3));
    tapButton(tiles()[2]);
    EXPECT_EQ(scene()->getSServerID(), 13);
    tapButton(page()->getDefaultButton());
    ASSERT_NE(scene()->getImageLayer(), nullptr);
    // Lets the creation page finish its entrance before its back button is used.
    stepSeconds(1.2f);
    // The second reply is shorter than the first, so a count of 2 below proves that the new answer
    // is shown and not the earlier list.
    replyMaster("serverList", StandInReply::ok(serverList(2)));
    tapButton(scene()->getImageLayer()->getBackButton());
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(waitFor([this] { return page()->getServerList() != nullptr; }));
    EXPECT_EQ(masterCalls("serverList"), 2u);
    EXPECT_EQ(page()->getServerList()->count(), 2u);
    // The earlier choice, 13, is not carried over: the new list has no such server, and the choice
    // starts again at 11.
    EXPECT_EQ(scene()->getSServerID(), 11);
}

TEST_F(ZQSelectServerLayerTest, TheMessageOfAFailedSwitchShowsOnceAfterTheFade) {
    struct Case {
        const char* info;
        bool shown;
    };
    for (const Case& c : {Case{"M_ZQPUBLICCTRL_002", true}, Case{"", false}}) {
        SCOPED_TRACE(c.info);
        setAccount(accountJson({}, 0));
        // The scene is put behind a fade of one second here, since the moment the message appears
        // relative to the fade is what is being tested.
        engine::Director::getInstance()->replaceScene(
            engine::FadeTransition::create(1.0f, ZQCreateRoleScene::ZQscene(c.info)));
        stepSeconds(1.0f);
        // No message of any text may be up while the fade has just run its second; it is due
        // within the next 0.2 s.
        EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
        stepSeconds(0.2f);
        EXPECT_EQ(messageShows("M_ZQPUBLICCTRL_002"), c.shown);
        stepSeconds(3.5f);
        // After another 3.5 s the message has gone by itself and has not been shown a second time.
        EXPECT_FALSE(messageShows("M_ZQPUBLICCTRL_002"));
    }
}

}  // namespace
