// The VIP pages, the top-up bonus list and the first top-up dialog as a player meets
// them: the VIP pages opened through the view manager from the initial data and the
// leading actor's VIP record, the reward pages with their rewards and claims from
// the game server of a loopback stand-in server, taps on rows, buttons and alert
// buttons, the engine clock stepped frame by frame.

#include <gtest/gtest.h>

#include <json/value.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "Models/JsonAdapter.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/RewardVO.h"
#include "Models/model/VIP.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "database/TestGameDatabase.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/FirstTopupController.h"
#include "game/controller/PaymentController.h"
#include "game/controller/TopupBonusController.h"
#include "game/controller/VIPController.h"
#include "game/controller/VIPDetailController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/TopupBonusViewCell.h"
#include "game/view/VIPViewCell.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "support/Frames.h"

using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

// Bronze 0 (90 minutes of meditation), Silver 1, Gold 2, given out of order.
const char* const kVips =
    R"({"gold": {"level": 2, "name": "Gold", "skipFightPlaybackTimes": 20, "mercenaryDepotSize": 20,)"
    R"( "fbzbyPurchaseTimes": 5, "buddyLimit": 40, "admireTimes": 20, "meditationTime": 14400000},)"
    R"( "bronze": {"level": 0, "name": "Bronze", "skipFightPlaybackTimes": 0, "mercenaryDepotSize": 10,)"
    R"( "fbzbyPurchaseTimes": 1, "buddyLimit": 20, "admireTimes": 5, "meditationTime": 5400000},)"
    R"( "silver": {"level": 1, "name": "Silver", "skipFightPlaybackTimes": 5, "mercenaryDepotSize": 15,)"
    R"( "fbzbyPurchaseTimes": 2, "buddyLimit": 30, "admireTimes": 10, "meditationTime": 7199999}})";

// Makes the player's VIP record. The top level is given an upgrade need of -1, as there is no next
// level. The name is pasted in unescaped, so it must hold no quote or backslash.
std::string vipRecord(int level, const char* name, int total, int upgrade) {
    return R"({"vip": {"level": )" + std::to_string(level) + R"(, "name": ")" + name + R"("}, "totalTopup": )" +
           std::to_string(total) + R"(, "upgradeTopup": )" + std::to_string(upgrade) + "}";
}

// An ActorRewardVO of the reward `code` with `records` (a JSON array).
std::string reward(int id, const std::string& code, const std::string& description, const std::string& records,
                   const std::string& confirmation = "", int prizes = 2) {
    // Prize number i + 1 has that number both as id and as amount, so the default two prizes have
    // the amounts 1 and 2. The first top-up test relies on this to see one tile without an amount
    // and one with it.
    std::string prizeList = "[";
    for (int i = 0; i < prizes; ++i) {
        // The comma goes before each prize but the first, so 0 prizes still give the valid list
        // "[]".
        prizeList += (i ? "," : "") + std::string(R"({"id": )") + std::to_string(i + 1) +
                     R"(, "targetType": 2, "targetId": 2001, "amount": {"baseValue": )" + std::to_string(i + 1) +
                     R"(}, "article": {"id": 2001}})";
    }
    prizeList += "]";
    // Description and confirmation go through a JSON value so that quotes and markup in them are
    // escaped. Code and records are pasted as they stand and must already be valid there.
    Json::Value text(description);
    Json::Value ask(confirmation);
    return R"({"reward": {"id": )" + std::to_string(id) + R"(, "code": ")" + code + R"(", "description": )" +
           json::styledText(text) + R"(, "confirmation": )" + json::styledText(ask) + R"(, "prizes": )" +
           prizeList + R"(}, "achievedAmount": 0, "records": )" + records + "}";
}

// The plainest claimable first top-up: one record, two prizes and no confirmation, so a touch on
// the button claims without an alert.
const std::string kFirst = reward(1, "TOPUP_FIRST", "First", R"(["31"])");

// Common ground for the tests below: picture frames, a game database, a Silver player and an open
// session. A test sets its server replies first, then opens a screen through the ViewManager, and
// reads both the screen and the requests the server received.
class TopupRewardScreensTest : public flow_test::FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png", "icon_star_001_marked.png",
                                  "progress_fg_001.png", "progress_bg_001.png", "progress_hl_001.png", "icon_cm.png"}) {
            // Buttons and rows take their size from such frames, and the tests tap at the centre
            // of a node, so the frames need a real area even where no pixel is looked at.
            testing_support::addFrame(frame, 20, 10);
        }
        testing_support::addFrame("item_bg_006_normal.png", 392, 45);
        testing_support::addFrame("button_006_normal.png", 90, 26);
        testing_support::addFrame("button_001s_disable.png", 60, 24);
        testing_support::addFrame("button_000s_normal.png", 90, 26);
        testing_support::addFrame("tile_fg_000.png", 36, 36);
        database_ = std::make_unique<database_test::TestGameDatabase>();
        // The record starts between two levels, 600 of the 1000 needed for Gold. Tests that need
        // another standing replace it with setPlayer before they open the pages.
        setPlayer(vipRecord(1, "Silver", 600, 1000));
        openSession();
    }

    // Taken down in the reverse of use: first the shown page, then the controllers, then the
    // database, so that no view is left when the data goes. The base fixture comes last.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ViewManager::getInstance()->purgeControllers(false);
        database_.reset();
        FlowFixture::TearDown();
    }

    // Short, distinct texts, so that an expected string tells which key was used. The number
    // places in VC_VIPDETAIL_001 also fix the argument order: skips, depot, purchases, buddies,
    // admires, hours.
    std::string languageFile() const override {
        return R"({"V_VIP_001": "VIP", "VC_VIP_001": "%d more for %s", "VC_VIP_002": "Top level",)"
               R"("VC_VIPDETAIL_001": "skip %d depot %d buy %d buddies %d admire %d meditate %dh",)"
               R"("VC_VIPDETAIL_002": " +auto", "VC_VIPDETAIL_003": "Level %s", "BTN_002": "Claim",)"
               R"("BTN_076": "Top up", "BTN_077": "Claimed", "BTN_020": "Draw", "BTN_053": "Cancel", "BTN_006": "OK",)"
               R"("VC_FIRSTTOPUP_001": "First used", "VC_TOPUPBONUS_001": "Bonus used",)"
               R"("U_GAME_001": "Network", "U_GAME_OPERATE_FAIL": "Failed"})";
    }

    // A new session's data: the levels and the player's VIP record (none for "").
    void setPlayer(const std::string& vip) {
        // For an empty record the vipRecord key is left out altogether, not set to null.
        const std::string actor = vip.empty() ? R"({"id": 101})" : R"({"id": 101, "vipRecord": )" + vip + "}";
        // The whole initial bean is replaced, which also sets firstTopup back to true. Pages must
        // be opened after this call to show the new data.
        GameData::getInstance()->setInitialBean(record<InitialBean>(
            R"({"serverId": 1, "firstTopup": true, "vips": )" + std::string(kVips) + R"(, "actor": )" + actor + "}"));
    }


    std::unique_ptr<database_test::TestGameDatabase> database_;
};

// ---- the VIP pages ---------------------------------------------------------------------

class VIPPagesTest : public TopupRewardScreensTest {
protected:
    // Asks the ViewManager at each use and keeps no pointer, so the helpers still hold after the
    // controllers have been purged.
    static VIPController* vip() { return ViewManager::getInstance()->getVIPController(); }
    static VIPDetailController* detail() { return ViewManager::getInstance()->getVIPDetailController(); }
    static VIPView* vipView() { return vip()->getView(); }

    // The 30 frames let the pages finish opening, so that a tap aimed at a row's centre meets the
    // row where it comes to rest.
    void openPages() {
        ViewManager::getInstance()->openVIPView();
        stepFrames(30);
    }

    // Null when the table has no such cell or the cell is of another type; callers that tap it
    // check first.
    VIPViewCell* row(unsigned idx) { return dynamic_cast<VIPViewCell*>(vipView()->getTableView()->cellAtIndex(idx)); }
    // A failed assertion leaves this helper but not the test that called it. The title and text
    // checks that follow would then report the old contents.
    void tapRow(unsigned idx) {
        VIPViewCell* cell = row(idx);
        ASSERT_NE(cell, nullptr);
        tap(testing_support::worldCentre(cell));
        step();
    }
    // Title and text are read from the view, not from the chosen VIP, so they show what the player
    // sees.
    static std::string title() { return detail()->getView()->getTitleLabel()->getString(); }
    static std::string text() { return detail()->getView()->getTextScrollView()->getText(); }
};

// One standing of the player and what the left page makes of it. The value and the maximum are
// those of the progress bar, which differ from the record at the top level.
struct StandingCase {
    const char* what;
    std::string record;
    const char* levelLabel;
    const char* nextLine;
    float value;
    float maximum;
    int starred;  // the row with the star, -1 for none
};

// Each case replaces the player's data and opens the pages anew, so the test also covers a
// reopened page that has to drop the previous star and progress.
TEST_F(VIPPagesTest, TheLeftPageShowsTheLevelsByLevelTheStarTheProgressAndTheNextLevel) {
    // The amount still missing is the need less the total: 1000 - 600 = 400. A total above the
    // need is not cut off, so 0 - 30 gives "-30". At the top level the need is -1, and the bar
    // takes the total for both value and maximum, 2500 of 2500.
    const StandingCase cases[] = {
        {"level 0", vipRecord(0, "Bronze", 50, 100), "Bronze", "50 more for Silver", 50, 100, 0},
        {"between levels", vipRecord(1, "Silver", 600, 1000), "Silver", "400 more for Gold", 600, 1000, 1},
        {"the top level: a full bar", vipRecord(2, "Gold", 2500, -1), "Gold", "Top level", 2500, 2500, 2},
        {"a need of 0 divides nothing", vipRecord(1, "Silver", 30, 0), "Silver", "-30 more for Gold", 30, 0, 1},
        {"a level the list lacks: the second is next", vipRecord(7, "Lost", 0, 10), "Lost", "10 more for Silver", 0,
         10, -1},
    };
    for (const StandingCase& c : cases) {
        SCOPED_TRACE(c.what);
        setPlayer(c.record);
        openPages();
        EXPECT_EQ(vipView()->getVipLevelTL()->getString(), c.levelLabel);
        EXPECT_EQ(vipView()->getNextVipInfoTL()->getString(), c.nextLine);
        ce::CEProgress* progress = vipView()->getVipProgress();
        ASSERT_NE(progress, nullptr);
        EXPECT_FLOAT_EQ(progress->getCurProgressValue(), c.value);
        EXPECT_FLOAT_EQ(progress->getBarMaxValue(), c.maximum);
        // The expected names are in level order, while the JSON lists gold first, so the page has
        // to sort the levels itself.
        ASSERT_EQ(vipView()->getTableView()->numberOfCells(), 3u);
        const char* const names[] = {"Bronze", "Silver", "Gold"};
        for (unsigned i = 0; i < 3; ++i) {
            EXPECT_EQ(row(i)->getVipTL()->getString(), names[i]) << i;
            // A starred value of -1 equals no row index, so for the unknown level 7 all three rows
            // must be without a star.
            EXPECT_EQ(row(i)->getSymbolImg()->isVisible(), static_cast<int>(i) == c.starred) << i;
        }
        // The pages are left before the next record is set, since they are filled when they open.
        TMView::getInstance()->dismiss();
        step();
    }
}

// Covers the whole way of a choice: nothing at first, then one level after another in the same
// open page, then a reset once the page is left.
TEST_F(VIPPagesTest, ATouchedLevelShowsItsPrivilegesAndLeavingEmptiesTheRightPage) {
    openPages();
    EXPECT_EQ(title(), "") << "nothing is chosen when the pages open";
    EXPECT_EQ(text(), "");
    struct Case {
        const char* what;
        unsigned row;
        const char* title;
        const char* text;
    };
    // Hours are whole and rounded down. 5400000 ms are 90 minutes and show as 1h; 7199999 ms are
    // one millisecond short of two hours and also show as 1h; 14400000 ms are exactly 4h.
    const Case cases[] = {
        {"level 0: 90 minutes are 1 hour, nothing appended", 0, "Level Bronze",
         "skip 0 depot 10 buy 1 buddies 20 admire 5 meditate 1h"},
        {"the own row (the star)", 1, "Level Silver", "skip 5 depot 15 buy 2 buddies 30 admire 10 meditate 1h +auto"},
        {"the top level", 2, "Level Gold", "skip 20 depot 20 buy 5 buddies 40 admire 20 meditate 4h +auto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapRow(c.row);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(text(), c.text);
    }
    TMView::getInstance()->dismiss();
    step();
    // Leaving must clear the chosen level in the controller as well as the labels. A level kept
    // there could fill the right page again when it is reopened.
    EXPECT_EQ(detail()->getVIP(), nullptr);
    openPages();
    EXPECT_EQ(title(), "") << "the right page was emptied on leaving";
    EXPECT_EQ(text(), "");
}

// ---- the top-up bonus list -------------------------------------------------------------

class TopupBonusTest : public TopupRewardScreensTest {
protected:
    static TopupBonusController* bonus() { return ViewManager::getInstance()->getTopupBonusController(); }
    static ce::CETableView* table() { return bonus()->getView()->getTableView(); }
    static TopupBonusViewCell* row(unsigned idx) { return dynamic_cast<TopupBonusViewCell*>(table()->cellAtIndex(idx)); }

    // Takes the entries without the outer braces and wraps them as the data of a reply with status
    // 0, the successful one. Set it before the request goes out.
    void replyRewards(const std::string& entries) {
        replyGame("actorRewards", StandInReply::ok(gameReply(0, "{" + entries + "}")));
    }

    // Opens the bonus tab of the top-up tab bar and waits for the list.
    void openList() {
        // Showing the page through its tab bar is what sends the actorRewards request; no test
        // asks for the first list itself. The reply must be in before the rows can be read.
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarTopup, 1003),
                                        viewOf(bonus()));
        ASSERT_TRUE(untilAnswered());
        stepFrames(30);
    }

    // The rows as "<code>:<enabled>:<badge>".
    static std::vector<std::string> rows() {
        // Reads each table row together with the reward at the same index, so a list and table
        // that have come apart show up in the result.
        std::vector<std::string> shown;
        engine::Array* data = bonus()->getRewardData();
        for (unsigned i = 0; i < table()->numberOfCells(); ++i) {
            TopupBonusViewCell* cell = row(i);
            // Missing data gives a null entry, which is reported as "no row" and its number. The
            // comparison then fails with a readable list where a null pointer would have ended the
            // run.
            auto* entry = data ? dynamic_cast<ActorRewardVO*>(data->objectAtIndex(i)) : nullptr;
            if (!cell || !entry) {
                shown.push_back("no row " + std::to_string(i));
                continue;
            }
            shown.push_back(entry->getReward()->getCode() + ":" + (cell->getDrawBtn()->isEnabled() ? "on" : "off") +
                            ":" + std::to_string(cell->getDrawBtn()->getBadgeNumber()));
        }
        return shown;
    }

    // The centre of the button's inner item is tapped, not that of the row. The row must exist:
    // unlike the VIP helper, this one does not check it.
    void tapDraw(unsigned idx) {
        tap(testing_support::worldCentre(row(idx)->getDrawBtn()->getItem()));
        step();
    }
};

// The first top-up reward has its own dialog and must not turn up in this list, even when the
// server sends it along.
TEST_F(TopupBonusTest, RowsByIdWithoutTheFirstTopupAndTheirButtonsBadgesAndDescriptions) {
    struct Case {
        const char* what;
        std::string entries;
        std::vector<std::string> rows;
    };
    // The ids 2, 5 and 9 decide the order, although C comes first in the reply. No record disables
    // the button, one record enables it without a badge, and three show a badge of 3.
    const Case cases[] = {
        {"only the first top-up: empty", R"("TOPUP_FIRST": )" + kFirst, {}},
        {"0, 1 and 3 records, by id, after an empty list",
         R"("C": )" + reward(9, "C", "c", R"(["1","2","3"])") + R"(, "TOPUP_FIRST": )" + kFirst + R"(, "A": )" +
             reward(2, "A", "a", "[]") + R"(, "B": )" + reward(5, "B", "b", R"(["7"])"),
         {"A:off:0", "B:on:0", "C:on:3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyRewards(c.entries);
        openList();
        EXPECT_EQ(rows(), c.rows);
        // The first top-up is taken out of the kept reply itself, not merely passed over when rows
        // are made, so row indexes and data indexes agree.
        EXPECT_EQ(bonus()->getActorRewards()->objectForKey("TOPUP_FIRST"), nullptr);
        TMView::getInstance()->dismiss();
        step();
        EXPECT_EQ(bonus()->getActorRewards(), nullptr) << "leaving forgets the reply";
    }
    // One request for each of the two openings: leaving drops the list, and the next visit has to
    // ask again.
    EXPECT_EQ(gameRequests("actorRewards").size(), 2u);
}

// The description would close the label's own font tag and open a larger one if it were read as
// markup. Finding it whole in a single text proves that it was escaped.
TEST_F(TopupBonusTest, ADescriptionWithMarkupCharactersShowsAsWrittenAndThePrizesFillTheGrid) {
    replyRewards(R"("A": )" + reward(2, "A", "Top up </font><font size='40'>500 & win", R"(["1"])", "", 3));
    openList();
    ASSERT_EQ(table()->numberOfCells(), 1u);
    TopupBonusViewCell* cell = row(0);
    EXPECT_NE(testing_support::findByText(cell->getInfoRTL(), "Top up </font><font size='40'>500 & win"), nullptr)
        << cell->getInfoRTL()->getString();
    ASSERT_NE(cell->getArticleGT(), nullptr);
    // Three prizes instead of the default two, so the count has to come from this reward's data.
    EXPECT_EQ(cell->getArticleGT()->getData()->count(), 3u);
}

// What the claims sent: "<code>:<record ids>", in order.
std::vector<std::string> picks(const std::vector<testing_support::ReceivedRequest>& requests, size_t from) {
    // The server's request log runs on through all cases. The caller passes the count from before
    // its action, and what came earlier is passed over.
    std::vector<std::string> sent;
    for (size_t i = from; i < requests.size(); ++i) {
        const auto& request = requests[i];
        Json::Value ids;
        // The rewards field is itself a JSON array inside the request. With the code B and the
        // field [21,22,23] the result is "B:21,22,23".
        json::parse(request.field("rewards"), ids);
        std::string list;
        // asInt() throws on a string, so this also demands that the ids are sent as numbers,
        // although the records in the reply are strings such as "21".
        for (const Json::Value& id : ids) list += (list.empty() ? "" : ",") + std::to_string(id.asInt());
        sent.push_back(request.field("code") + ":" + list);
    }
    return sent;
}

// The data of a granted claim. It names what was gained; the used-up records do not follow from it
// but come with the list that is asked for afterwards.
const std::string kGain = R"({"acquisitions": [{"id": 1, "targetType": 2, "targetId": 2001, "amount": {"baseValue": 2}}]})";

// Follows a claim from the touch to the reloaded list: an optional question, the pickReward
// request with all records of the row, and a second actorRewards request if the claim was granted.
TEST_F(TopupBonusTest, AClaimGoesToTheTouchedRowAndReloadsTheList) {
    struct Case {
        const char* what;
        const char* code;          // the row touched
        // Button 1 confirms and button 0 cancels, as the expected claims of the two cases show.
        int alertButton;           // -1: no alert expected
        bool listReplyWhileAsked;  // a list reply comes while the alert is open
        // An empty text stands for no usable answer: the server then replies with HTTP status 500,
        // which must end as a network error.
        std::string pickReply;
        std::vector<std::string> picks;
        const char* message;  // the failure shown, or none
    };
    // The two rows cover both ways: A has one record and claims at once, B has three records and
    // asks "Sure?" first.
    const std::string list = R"("A": )" + reward(2, "A", "a", R"(["11"])") + R"(, "B": )" +
                             reward(5, "B", "b", R"(["21","22","23"])", "Sure?");
    // Code 8016 has its own message for this list, whereas another code such as 8002 is shown as
    // the number above the general failure text.
    const Case cases[] = {
        {"no confirmation: claimed at the touch", "A", -1, false, gameReply(0, kGain), {"A:11"}, nullptr},
        {"confirmed", "B", 1, false, gameReply(0, kGain), {"B:21,22,23"}, nullptr},
        {"cancelled", "B", 0, false, gameReply(0, kGain), {}, nullptr},
        {"a list reply while asked: the asked reward is claimed", "B", 1, true, gameReply(0, kGain),
         {"B:21,22,23"}, nullptr},
        {"used up: 8016", "A", -1, false, gameReply(8016), {"A:11"}, "Bonus used"},
        {"another refusal", "A", -1, false, gameReply(8002), {"A:11"}, "8002\nFailed"},
        {"a transport fault", "A", -1, false, "", {"A:11"}, "Network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both counts are taken before the page opens, so that the opening request counts as the
        // first of this case.
        const size_t pickFrom = gameRequests("pickReward").size();
        const size_t listFrom = gameRequests("actorRewards").size();
        replyRewards(list);
        replyGame("pickReward", c.pickReply.empty() ? StandInReply::withStatus(500) : StandInReply::ok(c.pickReply));
        openList();
        // The starting point must be right before anything is tapped, or the tap below would go to
        // the wrong row.
        ASSERT_EQ(rows(), (std::vector<std::string>{"A:on:0", "B:on:3"}));
        // After a granted claim the list comes again: the claimed reward used up. Set
        // before the claim goes out, which its answer and the reload may follow
        // within the tap's own frames.
        const std::string usedUp =
            R"("A": )" + reward(2, "A", "a", "[]") + R"(, "B": )" + reward(5, "B", "b", "[]", "Sure?");
        if (c.alertButton < 0) replyRewards(usedUp);
        // Row 0 is A and row 1 is B, because their ids are 2 and 5.
        tapDraw(std::string(c.code) == "A" ? 0 : 1);
        if (c.alertButton >= 0) {
            ASSERT_TRUE(alertShows("Sure?"));
            if (c.listReplyWhileAsked) {
                // The list comes anew, without the row that was touched.
                replyRewards(R"("A": )" + reward(2, "A", "a", R"(["11"])"));
                // Reloads the list behind the open alert. Row B is then gone, yet confirming must
                // still claim B:21,22,23, so the controller has to hold on to the asked reward and
                // not look it up again by row.
                bonus()->getMyActorRewards();
                ASSERT_TRUE(untilAnswered());
                ASSERT_EQ(rows(), (std::vector<std::string>{"A:on:0"}));
            }
            // Set just before the answer to the alert. Any earlier, the extra list request above
            // would have been given the used-up rewards.
            replyRewards(usedUp);
            tapAlertButton(c.alertButton);
        }
        ASSERT_TRUE(untilAnswered());
        stepFrames(5);
        EXPECT_EQ(picks(gameRequests("pickReward"), pickFrom), c.picks);
        // A claim counts as granted when one was sent and no failure message is expected.
        // Cancelling sends none, and the refusals and the fault have a message, so none of them
        // reloads the list.
        const bool granted = !c.picks.empty() && !c.message;
        // The opening always counts as one. A confirmed claim makes it 2, the case with a list
        // reply during the question 3, and a cancelled or refused claim leaves it at 1.
        const size_t listRequests = 1 + (c.listReplyWhileAsked ? 1 : 0) + (granted ? 1 : 0);
        // Waits until the expected number has arrived. The exact comparison further down then
        // catches a request too many, which this wait would let pass.
        EXPECT_TRUE(untilGameRequests("actorRewards", listFrom + listRequests));
        // The list asked again after a granted claim must be in before its rows are read.
        ASSERT_TRUE(untilAnswered());
        stepFrames(5);
        EXPECT_EQ(gameRequests("actorRewards").size(), listFrom + listRequests);
        if (granted) EXPECT_EQ(rows(), (std::vector<std::string>{"A:off:0", "B:off:0"}));
        if (c.message) EXPECT_TRUE(messageShows(c.message));
        // The reward kept for the question must be let go after the claim, or it would stay alive
        // beyond the list it came from.
        if (c.alertButton == 1) EXPECT_EQ(bonus()->getPendingReward(), nullptr) << "released once answered";
        TMView::getInstance()->dismiss();
        step();
    }
}

// The connection is dropped without a reply. The page must then show the error, end its waiting
// display and stay usable with an empty table.
TEST_F(TopupBonusTest, ALostListShowsTheNetworkErrorAndNoRow) {
    replyGame("actorRewards", StandInReply::dropped());
    openList();
    EXPECT_TRUE(messageShows("Network")) << testing_support::shownMessage();
    EXPECT_FALSE(loadingShown()) << "the wait ended";
    EXPECT_EQ(table()->numberOfCells(), 0u);
}

// ---- the first top-up dialog -----------------------------------------------------------

class FirstTopupTest : public TopupRewardScreensTest {
protected:
    static FirstTopupController* first() { return ViewManager::getInstance()->getFirstTopupController(); }
    static ce::CEButton* button() { return first()->getView()->getTopupBtn(); }
    // The button is made without a title, so the item or its label may be missing. An empty string
    // then stands for the untitled state, which one case expects.
    static std::string buttonTitle() {
        ce::CEMenuItem* item = button()->getMenuItem();
        ce::CELabelTTFStroke* label = item ? item->getTitleByState(ce::kCEItemStateNormal) : nullptr;
        return label ? label->getString() : std::string();
    }

    // Showing the dialog sends the rewards request. The title and the grid depend on the reply,
    // hence the wait before a test looks at them.
    void open() {
        showDialog(first()->getView(), false);
        ASSERT_TRUE(untilAnswered());
        step();
    }
    void close() {
        closeDialog(first()->getView(), false);
        step();
    }
    // One button serves for claiming and for going to the top-up screen; which of the two happens
    // depends on the records in the last reply.
    void tapButton() {
        tap(testing_support::worldCentre(button()->getItem()));
        step();
    }
    // The flag lives in the shared initial data, not in the dialog, so a granted claim must change
    // it there.
    static bool firstTopupFlag() { return GameData::getInstance()->getInitialBean()->getFirstTopup(); }
};

// Checks the button's two roles together with what a claim leaves behind: the title, whether the
// button can still be pressed, and the shared first top-up flag.
TEST_F(FirstTopupTest, TheButtonClaimsWithRecordsAndOpensTheTopUpScreenWithout) {
    struct Case {
        const char* what;
        std::string rewards;  // the entries of the rewards reply
        int alertButton;      // -1: no alert expected
        std::string pickReply;
        const char* title;  // the button's title afterwards ("": the untitled button as made)
        std::vector<std::string> picks;
        bool paymentOpened;
        bool flagAfter;
        const char* message;
    };
    // Five prizes instead of two, so that the grid count tells this reward from kFirst.
    const std::string withAsk = R"("TOPUP_FIRST": )" + reward(1, "TOPUP_FIRST", "f", R"(["31"])", "Claim?", 5);
    // Having records decides between claiming and topping up. The flag goes to false just where
    // the claim is granted; after a cancel, a refusal or a fault it stays true and the title stays
    // "Claim", so the player can try again.
    const Case cases[] = {
        {"no first top-up reward: the grid empties, the button opens the top-up screen",
         R"("B": )" + reward(5, "B", "b", R"(["1"])"), -1, gameReply(0, kGain), "", {}, true, true, nullptr},
        {"no records yet: the top-up screen", R"("TOPUP_FIRST": )" + reward(1, "TOPUP_FIRST", "f", "[]"), -1,
         gameReply(0, kGain), "Top up", {}, true, true, nullptr},
        {"records, no confirmation: claimed at the touch", R"("TOPUP_FIRST": )" + kFirst, -1, gameReply(0, kGain),
         "Claimed", {"TOPUP_FIRST:31"}, false, false, nullptr},
        {"confirmed", withAsk, 1, gameReply(0, kGain), "Claimed", {"TOPUP_FIRST:31"}, false, false, nullptr},
        {"cancelled", withAsk, 0, gameReply(0, kGain), "Claim", {}, false, true, nullptr},
        {"used up: 8016", R"("TOPUP_FIRST": )" + kFirst, -1, gameReply(8016), "Claim", {"TOPUP_FIRST:31"}, false,
         true, "First used"},
        {"another refusal", R"("TOPUP_FIRST": )" + kFirst, -1, gameReply(8002), "Claim", {"TOPUP_FIRST:31"}, false,
         true, "8002\nFailed"},
        {"a transport fault", R"("TOPUP_FIRST": )" + kFirst, -1, "", "Claim", {"TOPUP_FIRST:31"}, false, true,
         "Network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t pickFrom = gameRequests("pickReward").size();
        // A granted claim in the case before has set this to false, so it is put back before the
        // dialog opens.
        GameData::getInstance()->getInitialBean()->setFirstTopup(true);
        replyGame("actorRewards", StandInReply::ok(gameReply(0, "{" + c.rewards + "}")));
        if (c.pickReply.empty()) {
            replyGame("pickReward", StandInReply::withStatus(500));
        } else {
            replyGame("pickReward", StandInReply::ok(c.pickReply));
        }
        open();
        // Worked out from the reply text itself, which saves another field in the cases.
        const bool hasReward = c.rewards.find("TOPUP_FIRST") != std::string::npos;
        EXPECT_EQ(first()->getActorReward() != nullptr, hasReward);
        engine::Array* grid = first()->getView()->getGridTile()->getData();
        // The cases with an alert are those built from withAsk, with 5 prizes; the others with a
        // reward use 2. Without a reward the grid may have no data array at all, which counts as
        // 0.
        EXPECT_EQ(grid ? grid->count() : 0u, hasReward ? (c.alertButton >= 0 ? 5u : 2u) : 0u);
        if (hasReward) {
            // Prizes of 1 and 2: the amount shows from 2 on.
            EXPECT_EQ(first()->getView()->getGridTile()->getTile(0)->getLabel()->getString(), "");
            EXPECT_EQ(first()->getView()->getGridTile()->getTile(1)->getLabel()->getString(), "2");
        }
        tapButton();
        if (c.alertButton >= 0) {
            ASSERT_TRUE(alertShows("Claim?"));
            tapAlertButton(c.alertButton);
        }
        ASSERT_TRUE(untilAnswered());
        stepFrames(5);
        EXPECT_EQ(picks(gameRequests("pickReward"), pickFrom), c.picks);
        EXPECT_EQ(buttonTitle(), c.title);
        // "Claimed" is the one final state. With every other title in the cases the button can
        // still be pressed.
        EXPECT_EQ(button()->isEnabled(), std::string(c.title) != "Claimed");
        // The cached getter may return null, which here means that the top-up screen was not
        // opened. A controller alone is not enough either: its view must hang in the scene.
        EXPECT_EQ(ViewManager::getInstance()->cachedPaymentController() &&
                      ViewManager::getInstance()->cachedPaymentController()->getView()->getParent(),
                  c.paymentOpened);
        EXPECT_EQ(firstTopupFlag(), c.flagAfter);
        if (c.message) EXPECT_TRUE(messageShows(c.message));
        // The order is the shown page first, then the dialog, then the controllers. The purge
        // gives the next case a newly made button, and no cached payment controller that could
        // pass for an opened screen.
        TMView::getInstance()->dismiss();
        close();
        ViewManager::getInstance()->purgeControllers(false);
    }
}

// A reply can come when the dialog is already gone. The controller must take the new data without
// touching the closed view.
TEST_F(FirstTopupTest, AReplyAfterClosingUpdatesTheRewardNotTheView) {
    replyGame("actorRewards", StandInReply::ok(gameReply(0, R"({"TOPUP_FIRST": )" + reward(1, "TOPUP_FIRST", "f", "[]") + "}")));
    open();
    EXPECT_EQ(buttonTitle(), "Top up");
    replyGame("actorRewards", StandInReply::ok(gameReply(0, R"({"TOPUP_FIRST": )" + kFirst + "}")));
    // The request goes out while the dialog is open and the dialog closes before the wait for the
    // answer. The one record would have turned the title to "Claim" if the view had been filled
    // again.
    first()->getMyActorRewards();
    close();
    ASSERT_TRUE(untilAnswered());
    ASSERT_NE(first()->getActorReward(), nullptr);
    EXPECT_EQ(first()->getActorReward()->getRecords()->count(), 1u) << "the reply was taken";
    EXPECT_EQ(buttonTitle(), "Top up") << "the closed dialog was not refilled";
}

// ---- the pages drawn --------------------------------------------------------------------

using engine::Rgba;
using picture_test::at;
using picture_test::picture;

// Runs on the same data and session as the tests above but with drawn pictures, so that single
// pixels of a screenshot can be compared with known colours.
class TopupRewardPicturesTest : public picture_test::Drawing<TopupRewardScreensTest> {
protected:
    void SetUp() override {
        // The base sets up the plain frames first; the frames below use some of the same names and
        // have to come after them.
        Drawing::SetUp();
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_005_normal.png", picture(178, 30, Rgba(52, 46, 40, 255), Rgba(90, 80, 60, 255), 1));
        frame("item_bg_005_hl.png", picture(178, 30, Rgba(90, 80, 50, 255), Rgba(150, 130, 80, 255), 1));
        frame("item_bg_006_normal.png", picture(392, 45, Rgba(52, 46, 40, 255), Rgba(90, 80, 60, 255), 1));
        // The star's fill colour is not used by the other pictures here, so a pixel of that colour
        // in a row can be taken for the star.
        frame("icon_star_001_marked.png", picture(12, 12, Rgba(255, 215, 0, 255), Rgba(180, 140, 0, 255), 2));
        frame("progress_bg_001.png", picture(20, 8, Rgba(30, 30, 30, 255), Rgba(80, 80, 80, 255), 1));
        frame("progress_fg_001.png", picture(20, 8, Rgba(255, 255, 255, 255), Rgba(255, 255, 255, 255), 0));
        frame("progress_hl_001.png", picture(20, 8, Rgba(0, 0, 0, 0), Rgba(0, 0, 0, 0), 0));
        // The normal and the disabled button differ clearly, green against grey, since the colour
        // is how the bonus test tells them apart.
        frame("button_001s_normal.png", picture(60, 24, Rgba(30, 110, 60, 255), Rgba(20, 70, 40, 255), 2));
        frame("button_001s_disable.png", picture(60, 24, Rgba(90, 90, 90, 255), Rgba(60, 60, 60, 255), 2));
        frame("button_006_normal.png", picture(90, 30, Rgba(30, 110, 60, 255), Rgba(20, 70, 40, 255), 2));
        frame("icon_cm.png", picture(14, 14, Rgba(200, 30, 30, 255), Rgba(120, 20, 20, 255), 2));
        frame("tile_fg_000.png", picture(36, 36, Rgba(0, 0, 0, 0), Rgba(160, 160, 170, 255), 2));
        // The dialog's background is written as a file of its own under the writable path, not
        // added as a frame. If writing fails, the test stops before anything is drawn.
        ASSERT_TRUE(testing_support::writePngFile(writablePath() + "first_topup_bg.png",
                                                  picture(380, 200, Rgba(70, 40, 90, 255), Rgba(200, 150, 60, 255), 3)));
        // A plain dark ground behind the pages gives the screenshot a known colour where they do
        // not cover it.
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }

};

TEST_F(TopupRewardPicturesTest, BothVipPagesDrawInsideTheirFrames) {
    ViewManager::getInstance()->openVIPView();
    stepFrames(30);
    VIPController* vip = ViewManager::getInstance()->getVIPController();
    // Row 1 is the player's own, as the fixture's record says level 1.
    auto* own = dynamic_cast<VIPViewCell*>(vip->getView()->getTableView()->cellAtIndex(1));
    ASSERT_NE(own, nullptr);
    // The row is tapped before the picture is taken, so that the right page is filled and both
    // pages are drawn.
    tap(testing_support::worldCentre(own));
    step();
    const testing_support::PngPixels shot = this->shot("vip.png");
    // The star of the player's own row is drawn where it stands, and on no other row.
    EXPECT_EQ(at(shot, testing_support::worldCentre(own->getSymbolImg())), Rgba(255, 215, 0, 255));
    auto* other = dynamic_cast<VIPViewCell*>(vip->getView()->getTableView()->cellAtIndex(0));
    ASSERT_NE(other, nullptr);
    // The star's offset from the centre of its own row is added to the centre of row 0, which
    // gives the spot where a star would stand there. Comparing the same place in both rows keeps
    // other parts of the row out of it.
    EXPECT_NE(at(shot, testing_support::worldCentre(other) +
                           (testing_support::worldCentre(own->getSymbolImg()) - testing_support::worldCentre(own))),
              Rgba(255, 215, 0, 255))
        << "the other level's row has no star";
}

// A has three records and B none, so one picture holds both states of the button, and the ids 2
// and 3 put A in row 0.
TEST_F(TopupRewardPicturesTest, TheBonusListDrawsItsRowsWithButtonsAndGrids) {
    replyGame("actorRewards",
              StandInReply::ok(gameReply(0, "{" + std::string(R"("A": )") +
                                                reward(2, "A", "Top up 500 gold in all & win", R"(["1","2","3"])") +
                                                R"(, "B": )" + reward(3, "B", "Top up today", "[]", "", 3) + "}")));
    TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarTopup, 1003),
                                    viewOf(ViewManager::getInstance()->getTopupBonusController()));
    ASSERT_TRUE(untilAnswered());
    stepFrames(30);
    auto* cell = dynamic_cast<TopupBonusViewCell*>(
        ViewManager::getInstance()->getTopupBonusController()->getView()->getTableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    const testing_support::PngPixels shot = this->shot("topup_bonus.png");
    // A reward with records has its draw button enabled, one without it greyed.
    EXPECT_EQ(at(shot, testing_support::worldCentre(cell->getDrawBtn()->getItem()) + engine::Point(-20, 0)),
              Rgba(30, 110, 60, 255));
    auto* spent = dynamic_cast<TopupBonusViewCell*>(
        ViewManager::getInstance()->getTopupBonusController()->getView()->getTableView()->cellAtIndex(1));
    ASSERT_NE(spent, nullptr);
    // The point lies 20 left of the centre. The button picture is 60 wide, so this is 10 inside
    // its left edge, past the border of 2 and away from the middle.
    EXPECT_EQ(at(shot, testing_support::worldCentre(spent->getDrawBtn()->getItem()) + engine::Point(-20, 0)),
              Rgba(90, 90, 90, 255));
}

// Five prizes fill the grid, and one record puts the button into its claiming state before the
// picture is taken.
TEST_F(TopupRewardPicturesTest, TheFirstTopupDialogDrawsItsPictureGridAndButton) {
    replyGame("actorRewards", StandInReply::ok(gameReply(0, R"({"TOPUP_FIRST": )" +
                                                                 reward(1, "TOPUP_FIRST", "f", R"(["31"])", "", 5) +
                                                                 "}")));
    FirstTopupController* first = ViewManager::getInstance()->getFirstTopupController();
    showDialog(first->getView(), false);
    ASSERT_TRUE(untilAnswered());
    stepFrames(5);
    const testing_support::PngPixels shot = this->shot("first_topup.png");
    // The button here is 90 wide: 35 left of the centre is 10 inside the edge, again clear of the
    // border and of the middle.
    EXPECT_EQ(at(shot, testing_support::worldCentre(first->getView()->getTopupBtn()->getItem()) + engine::Point(-35, 0)),
              Rgba(30, 110, 60, 255));
    closeDialog(first->getView(), false);
}

}  // namespace
