// The NPC functions of the dialog window as the player meets them: the greeting with
// one button per offered function, right to left in falling type order, each
// button tapped through the harness and what it opens, joining the NPC's country,
// the gift-code prompt answered by the hub, with replies from the game server
// stood in for on loopback.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorLevel.h"
#include "Models/model/Country.h"
#include "Models/model/Realm.h"
#include "Models/model/LeadingActorVO.h"
#include "ZQDialogViewFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "engine/control/EditBox.h"
#include "game/controller/EquipmentShopController.h"
#include "game/controller/PropertyShopController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/MyTabbar.h"
#include "support/FrameSteps.h"

using dialog_testing::DialogFixture;
using engine::Point;
using map_testing::gameReply;
using testing_support::StandInReply;
using testing_support::worldCentre;

namespace {

// The unsigned 1u matters for n = 31: the result is 0x80000000, a shift that a signed 1 could not
// be relied on to give. n must stay within 0 to 31.
constexpr uint32_t bit(int n) { return 1u << n; }

// One number n ties the checks together: it is the bit in the NPC's mask, the button's user value,
// the argument that finds the button, and part of its tag. For n = 14 these are bit(14), 14, 14
// and -914.
class ZQDialogFunctionsTest : public DialogFixture {
protected:
    // The greeting of NPC 12 of the country Zhou (id 2) offering the functions of
    // `mask`.
    ZQDialogView* greet(uint32_t mask) {
        // The mask goes into the JSON as an unsigned decimal, so bit(31) is sent as 2147483648,
        // which no signed 32-bit int holds. No dialog lines are passed, only the NPC record, and
        // open() returns after 0.45 s of frames, with the bars slid in.
        return open(nullptr,
                    npc(R"({"npc":{"id":12,"mapName":"Jiang Ziya","portrait":"3","welcomeMsg":"Welcome.","bitmap":)" +
                        std::to_string(mask) + R"(,"country":{"id":2,"name":"Zhou"}}})"),
                    1);
    }
    // Types come out in the order of the button array, which is also the order of the layout from
    // right to left. Comparing the whole vector therefore checks order and count together, and a
    // window whose buttons have gone gives an empty vector.
    static std::vector<int> buttonTypes(ZQDialogView* dialog) {
        std::vector<int> types;
        for (ce::CEButton* button : engine::each<ce::CEButton>(dialog->getFunctionButton())) {
            types.push_back(button->getUserValue());
        }
        return types;
    }
    // The ASSERT leaves only this helper, not the test that called it: with no button of that type
    // the failure is recorded, nothing is tapped, and the caller's next lines still run.
    void tapFunction(ZQDialogView* dialog, int type) {
        engine::Node* button = dialog->mask_getFunItemSpriteById(type);
        ASSERT_NE(button, nullptr) << type;
        tap(worldCentre(button));
    }
    // Null when no page is open, which is how the tests tell that a function opened none.
    static ComplexView* page() { return TMView::getInstance()->topComplexView(); }
    // The leading actor is shared, and joining a country changes it, so all three values are set
    // each time. An empty country string stores a null country, which is a different case from a
    // country record whose id is 0.
    static void setPlayer(int level, int realm, const std::string& country) {
        LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
        actor->setLevel(ActorLevel::createWithJsonValue(game_test::parsed(R"({"level":)" + std::to_string(level) + "}")));
        actor->setRealm(Realm::createWithJsonValue(game_test::parsed(R"({"id":)" + std::to_string(realm) + "}")));
        actor->setCountry(country.empty() ? nullptr : Country::createWithJsonValue(game_test::parsed(country)));
    }
};

TEST_F(ZQDialogFunctionsTest, TheGreetingShowsAtOnceWithItsButtonsFadingIn) {
    ZQAI* ai = ZQAI::getAI();
    // The counter belongs to the shared ZQAI and is not reset here, so the test compares it with
    // this starting value and not with a fixed number.
    const unsigned reports = ai->hookCalls("aiCallBack_NpcAction");
    ZQDialogView* dialog = greet(bit(2) | bit(3) | bit(14));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(content(), "Welcome.") << "not typed";
    EXPECT_EQ(name(), "Jiang Ziya");
    EXPECT_EQ(dialog->getObjType(), ZQDialogView::kModeGreeting);
    EXPECT_EQ(ai->hookCalls("aiCallBack_NpcAction"), reports + 1);
    EXPECT_EQ(ai->getLastNpcActionState(), 0);

    // The mask was built as 2, 3, 14, yet the buttons run from the highest type down.
    ASSERT_EQ(buttonTypes(dialog), (std::vector<int>{14, 3, 2}));
    // Right to left from the width less 100, each the width of the one before and
    // 10 more to its left.
    const float xs[] = {380, 300, 220};
    const int tags[] = {-914, -903, -902};
    // The steps of 80 are a button width of 70 plus the gap of 10: 480 - 100 = 380, then 300, then
    // 220. The tags are -900 less the type, so type 14 has -914.
    for (int i = 0; i < 3; ++i) {
        auto* button = static_cast<ce::CEButton*>(dialog->getFunctionButton()->objectAtIndex(i));
        EXPECT_EQ(button->getTag(), tags[i]);
        EXPECT_EQ(button->getPosition(), Point(xs[i], 5));
        EXPECT_TRUE(button->isVisible());
        // The 0.45 s that open() waited is not enough for the fade to end; the further 0.5 s below
        // is.
        EXPECT_LT(button->getOpacity(), 255) << "fading in";
    }
    EXPECT_NE(testing_support::findByText(dialog->mask_getFunItemSpriteById(14), "Tasks"), nullptr);
    // A type whose bit is not in the mask has no button, and the lookup answers null.
    EXPECT_EQ(dialog->mask_getFunItemSpriteById(5), nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(dialog->mask_getFunItemSpriteById(2)->getOpacity(), 255);
}

TEST_F(ZQDialogFunctionsTest, TheMaskIsReadBitByBitWithItsTopBitUnsigned) {
    const struct {
        const char* name;
        uint32_t mask;
        std::vector<int> types;
    } cases[] = {
        {"talk and type 1 only", bit(0) | bit(1), {}},
        {"types without a title", bit(8) | bit(23), {23, 8}},
        {"the top bit", bit(31) | bit(2) | bit(0), {31, 2}},
        {"every bit", 0xFFFFFFFFu, {31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16,
                                    15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
    };
    // Bits 0 and 1 give no button, so a mask of just these two yields an empty list. The full mask
    // gives 30 buttons, from 31 down to 2, whether or not a type has a title.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZQDialogView* dialog = greet(c.mask);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(buttonTypes(dialog), c.types);
        // The window of this case has to be gone before the next greeting is opened; the step
        // after it lets a frame pass first.
        scene_->doRemoveDialogsView();
        step();
    }
    // A missing title is an empty string and does not keep the button away: types 8 and 23 were
    // both listed among the buttons above.
    EXPECT_EQ(ZQDialogView::doGetFunctionTitle(8), "");
    EXPECT_EQ(ZQDialogView::doGetFunctionTitle(13), "");
    EXPECT_EQ(ZQDialogView::doGetFunctionTitle(23), "");
    EXPECT_EQ(ZQDialogView::doGetFunctionTitle(14), "Tasks");
    EXPECT_EQ(ZQDialogView::doGetFunctionTitle(22), LOC_TEXT("M_ZQDIALOGVIEW_BTN_021"));
}

TEST_F(ZQDialogFunctionsTest, EachFunctionButtonOpensItsScreenAndClosesTheWindow) {
    // One tap and what must follow from it. When state is 0 and message is empty, the window just
    // closes with no page to be seen.
    struct Case {
        int type;
        int realm;
        int state;            // the tab bar of the page opened, 0 for none
        const char* message;  // the info message's key, "" for none
    };
    // Type 4 stands twice because its outcome hangs on the player's realm: realm 3 gets a message
    // and no page, realm 4 gets the market.
    const Case cases[] = {
        {2, 1, kTabbarEquipmentShop, ""},  {3, 1, kTabbarPropertyShop, ""},
        {4, 3, 0, "M_ZQDIALOGVIEW_014"},   {4, 4, kTabbarMarket, ""},
        {6, 1, 0, ""},                     {8, 1, 0, ""},
        {10, 1, kTabbarWarehouse, ""},     {12, 1, kTabbarArena, ""},
        {18, 1, kTabbarMainActivity, ""},  {22, 1, kTabbarDice, ""},
        {23, 1, 0, ""},
    };
    ViewManager* screens = ViewManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SCOPED_TRACE(c.realm);
        setPlayer(30, c.realm, "");
        ZQDialogView* dialog = greet(bit(c.type));
        ASSERT_NE(dialog, nullptr);
        // Taken after greet(), since showing the greeting makes a report of its own with state 0.
        // The tap must then add exactly one more, with state 1.
        const unsigned reports = ZQAI::getAI()->hookCalls("aiCallBack_NpcAction");
        tapFunction(dialog, c.type);
        EXPECT_EQ(ZQAI::getAI()->getLastNpcActionState(), 1);
        EXPECT_EQ(ZQAI::getAI()->hookCalls("aiCallBack_NpcAction"), reports + 1);
        EXPECT_EQ(window(), nullptr);
        // This has to be an ASSERT: the checks below follow page() wherever state is not 0, and a
        // null page would crash the run there.
        ASSERT_EQ(page() != nullptr, c.state != 0);
        if (c.state) {
            EXPECT_EQ(page()->getTabbar()->getState(), c.state);
        }
        if (*c.message) {
            EXPECT_TRUE(messageShows(c.message));
        }
        if (c.type == 2) {
            // The shop must know which NPC it was opened from; 12 is the id given in the
            // greeting's JSON.
            EXPECT_EQ(screens->cachedEquipmentShopController()->getCurrentNpcId(), 12);
            EXPECT_EQ(page()->currentLeftView(), viewOf(screens->cachedEquipmentShopController()));
            EXPECT_EQ(page()->currentRightView(), viewOf(screens->cachedShopDetailController()));
        }
        if (c.type == 3) {
            EXPECT_EQ(screens->cachedPropertyShopController()->getCurrentNpcId(), 12);
        }
        if (c.type == 18) {
            EXPECT_EQ(page()->getTabbar()->getControl()->getSelectTag(), 1003);
        }
        if (c.type == 12) {
            EXPECT_EQ(page()->currentCenterView(), viewOf(screens->cachedArenaController()));
        }
        // A page that asks the server on entry shows the outcome later; it must not
        // land on the next case's messages.
        testing_support::runWhileLoading();
        // The page stack is shared between cases. The market left open by type 4 would otherwise
        // still be on top when type 6 expects no page.
        TMView::getInstance()->dismiss();
        ce::removeMsg();
    }
}

TEST_F(ZQDialogFunctionsTest, RepairAllKeepsTheWindowAsItIs) {
    ZQDialogView* dialog = greet(bit(16) | bit(2));
    ASSERT_NE(dialog, nullptr);
    stepSeconds(0.5f);
    // Counts requests of every kind, so the comparison at the end catches any call to the server,
    // not just one for repairs.
    const size_t requests = server_.requests().size();
    tapFunction(dialog, 16);
    ASSERT_EQ(window(), dialog);
    EXPECT_EQ(dialog->getFunctionType(), 16);
    EXPECT_EQ(content(), "Welcome.");
    EXPECT_EQ(buttonTypes(dialog), (std::vector<int>{16, 2}));
    EXPECT_TRUE(dialog->mask_getFunItemSpriteById(16)->isVisible());
    EXPECT_FALSE(dialog->getOkButton()->isVisible());
    EXPECT_EQ(page(), nullptr);
    // Gives a request sent some frames after the tap time to arrive before the count is compared.
    stepSeconds(0.5f);
    EXPECT_EQ(server_.requests().size(), requests) << "nothing is asked of the server";
}

TEST_F(ZQDialogFunctionsTest, JoiningTheCountryAsksOnlyThoseWhoMayAndSendsFromLevelTen) {
    // When asks is false the answer, reply and sends fields play no part, as the OK button is not
    // tapped. When sends is false the reply is set up but must stay unused, as at level 9.
    struct Case {
        const char* name;
        int level;
        const char* country;  // the player's, "" for none
        std::string question;
        bool asks;             // OK and cancel shown
        StandInReply reply;    // to "naturalize"
        std::string answer;    // after OK, "" when not asked
        bool sends;
    };
    const std::string joined = gameReply(0, R"({"id":2,"name":"Zhou"})");
    // The level is checked after OK and not before the question: level 9 is asked like level 10
    // but sends nothing. Country id 0 counts as having none. A reply with code 0 but no country in
    // it is treated as a refusal, with the same text as code 9 or a status of 500.
    const Case cases[] = {
        {"no country, joins", 10, "", "Join Zhou?", true, StandInReply::ok(joined), "Welcome to Zhou.", true},
        {"country 0, refused", 12, R"({"id":0})", "Join Zhou?", true, StandInReply::ok(gameReply(9)),
         LOC_TEXT("M_ZQDIALOGVIEW_011"), true},
        {"accepted without a country", 12, "", "Join Zhou?", true, StandInReply::ok(gameReply(0)),
         LOC_TEXT("M_ZQDIALOGVIEW_011"), true},
        {"transport fault", 12, "", "Join Zhou?", true, StandInReply::withStatus(500),
         LOC_TEXT("M_ZQDIALOGVIEW_011"), true},
        {"level 9", 9, "", "Join Zhou?", true, StandInReply::ok(joined), LOC_TEXT("M_ZQDIALOGVIEW_009"), false},
        {"already of Zhou", 20, R"({"id":2,"name":"Zhou"})", LOC_TEXT("M_ZQDIALOGVIEW_006"), false, {}, "", false},
        {"of another country", 20, R"({"id":3,"name":"Shang"})", LOC_TEXT("M_ZQDIALOGVIEW_008"), false, {}, "",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPlayer(c.level, 1, c.country);
        replyGame("naturalize", c.reply);
        // Requests add up over the cases, so each case measures from its own start.
        const size_t sent = gameRequests("naturalize").size();
        ZQDialogView* dialog = greet(bit(15) | bit(2));
        ASSERT_NE(dialog, nullptr);
        tapFunction(dialog, 15);
        ASSERT_EQ(window(), dialog) << "the window stays";
        EXPECT_EQ(content(), c.question);
        // The question has its own colour; the greeting is white, as the cancel test checks.
        EXPECT_EQ(dialog->getContentLabel()->getColor(), engine::Rgb(2, 215, 255));
        EXPECT_TRUE(buttonTypes(dialog).empty()) << "the function buttons went";
        EXPECT_EQ(dialog->getOkButton()->isVisible(), c.asks);
        EXPECT_EQ(dialog->getCancelButton()->isVisible(), c.asks);
        if (c.asks) {
            tap(worldCentre(dialog->getOkButton()));
            ASSERT_TRUE(waitForReplies());
            EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
            EXPECT_EQ(content(), c.answer);
            ASSERT_EQ(gameRequests("naturalize").size(), sent + (c.sends ? 1 : 0));
            if (c.sends) {
                // The id sent is that of the NPC's country in the greeting, not of anything the
                // player holds.
                EXPECT_EQ(gameRequests("naturalize").back().field("countryId"), "2");
            }
            // Only a successful join hides OK; after a refusal or a level too low it stays
            // visible. The player's country must change in the same one case.
            const bool joinedNow = c.answer == "Welcome to Zhou.";
            EXPECT_EQ(dialog->getOkButton()->isVisible(), !joinedNow);
            const Country* mine = LeadingActorUtil::getLeadingActor()->getCountry();
            // The country may be null here, so it is tested before its id is read; a null or a
            // country of id 0 both count as not joined.
            EXPECT_EQ(mine && mine->getId() == 2, joinedNow);
            ce::removeMsg();
        }
        scene_->doRemoveDialogsView();
        step();
    }
}

TEST_F(ZQDialogFunctionsTest, CancelShowsTheGreetingAgainWithItsButtonsAtOnce) {
    // Level 12 without a country is a player who gets the question, which is what makes the cancel
    // button visible.
    setPlayer(12, 1, "");
    ZQDialogView* dialog = greet(bit(15) | bit(3));
    ASSERT_NE(dialog, nullptr);
    stepSeconds(0.5f);
    tapFunction(dialog, 15);
    ASSERT_TRUE(dialog->getCancelButton()->isVisible());
    tap(worldCentre(dialog->getCancelButton()));
    ASSERT_EQ(window(), dialog);
    // Far too short for text to be typed out letter by letter, so finding the whole greeting shows
    // that it was set in one go.
    stepSeconds(0.05f);
    EXPECT_EQ(content(), "Welcome.") << "whole at the first tick";
    EXPECT_EQ(name(), "Jiang Ziya");
    EXPECT_EQ(dialog->getContentLabel()->getColor(), engine::Rgb(255, 255, 255));
    EXPECT_FALSE(dialog->getCancelButton()->isVisible());
    EXPECT_EQ(dialog->getObjType(), ZQDialogView::kModeGreeting);
    ASSERT_EQ(buttonTypes(dialog), (std::vector<int>{15, 3}));
    EXPECT_TRUE(dialog->mask_getFunItemSpriteById(3)->isVisible());
    // Unlike at the first greeting, the buttons do not fade in again: they are fully opaque after
    // 0.05 s.
    EXPECT_EQ(dialog->mask_getFunItemSpriteById(3)->getOpacity(), 255) << "the portrait stands already";
}

TEST_F(ZQDialogFunctionsTest, TheGiftCodePromptIsAnsweredByTheHubAfterTheWindowClosed) {
    ZQDialogView* dialog = greet(bit(5));
    ASSERT_NE(dialog, nullptr);
    tapFunction(dialog, 5);
    EXPECT_EQ(window(), nullptr);
    ASSERT_NE(alert(), nullptr);
    // The alert reports to the shared ZQPublicCtrl and not to the dialog, which has closed by now
    // and could not take the answer.
    EXPECT_EQ(alert()->getTarget(), ZQPublicCtrl::getInstance());

    // An empty code says so for a second, then asks again.
    tapAlertButton("L_ZQDIALOGVIEW_BIN_004");
    EXPECT_TRUE(messageShows("L_ZQDIALOGVIEW_BIN_003"));
    EXPECT_EQ(alert(), nullptr);
    // The two steps bracket the one-second wait: at 0.9 s no prompt may stand yet, at 1.1 s it
    // must be back.
    stepSeconds(0.9f);
    EXPECT_EQ(alert(), nullptr);
    stepSeconds(0.2f);
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(gameRequests("pickCheckCodeAward").empty());

    struct Case {
        const char* name;
        StandInReply reply;
        std::string message;
    };
    // Codes 8028 and 9003 have texts of their own. Any other code is put on a line above the
    // general failure text, so 9 gives "9", a line break and that text.
    const Case cases[] = {
        // First, while no earlier message stands.
        {"passed without awards", StandInReply::ok(gameReply(0)), ""},
        {"awarded", StandInReply::ok(gameReply(0, R"({"id":1,"articles":[]})")), LOC_TEXT("L_ZQDIALOGVIEW_BIN_007")},
        {"used", StandInReply::ok(gameReply(8028)), LOC_TEXT("L_ZQDIALOGVIEW_BIN_006")},
        {"unknown", StandInReply::ok(gameReply(9003)), LOC_TEXT("L_ZQDIALOGVIEW_BIN_005")},
        {"another refusal", StandInReply::ok(gameReply(9)), "9\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"transport fault", StandInReply::withStatus(500), LOC_TEXT("S_ABORTED_CONNECTION")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass uses the prompt that came back after the empty code; later passes open
        // one only if none is standing.
        if (!alert()) ZQPublicCtrl::getInstance()->doShowActivationView();
        ASSERT_NE(alert(), nullptr);
        replyGame("pickCheckCodeAward", c.reply);
        // The space and the ampersand would break a form field that was not encoded, cutting the
        // value off at "GIFT 1". The server must read back the very same text.
        alert()->getEditBox()->setText("GIFT 1&2");
        tapAlertButton("L_ZQDIALOGVIEW_BIN_004");
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(gameRequests("pickCheckCodeAward").back().field("checkCode"), "GIFT 1&2");
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        if (c.message.empty()) {
            // Success without awards is silent: neither a message nor a new prompt appears.
            EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "nothing more shows";
            EXPECT_EQ(alert(), nullptr);
        } else {
            EXPECT_TRUE(messageWithText(c.message)) << c.message;
        }
        ce::removeMsg();
    }
    // Cancel asks nothing.
    ZQPublicCtrl::getInstance()->doShowActivationView();
    const size_t asked = gameRequests("pickCheckCodeAward").size();
    tapAlertButton("BTN_053");
    // Longer than the second after which an empty code brings the prompt back, so a prompt
    // reopened by cancel would be seen here.
    stepSeconds(1.2f);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(gameRequests("pickCheckCodeAward").size(), asked);
}

}  // namespace
