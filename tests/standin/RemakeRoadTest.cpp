// The equipment remake dialog, which no screen opens and for which the game server
// has no command: a test opens it over the role of the stand-in server with a worn
// sword, gives it its costs (money 300, token and gold 20) and presses the remake
// button; the reply handling is fed the replies a remake command would bring.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorActivityRecordCounts.h"
#include "Models/model/AppraisalCost.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/render/Renderer.h"
#include "engine/text/TtfLabel.h"
#include "game/JsonText.h"
#include "game/controller/RemakeController.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "standin/GrowthRoadFixture.h"
#include "support/PngFiles.h"

using namespace growth_testing;

namespace {

// Drives the remake dialog's controller directly over a role that has entered the game, and checks
// what it shows, what its button tests and what a reply changes. The fixture creates controller
// and view, sets the costs and seeds today's count with 2; each test then opens the dialog on a
// sword. Pressing the button only compares the purse with the costs, while costs are taken and the
// piece replaced when a reply reaches remakeResult. Replies are written as JSON text and pass
// through the client's own converter first.
constexpr int kSwordSlot = 1;
constexpr long long kMoneyCost = 300;
// Paid from token and gold together, token first: from 5 token and 100 gold, a cost of 20 takes 5
// token and 15 gold, leaving 0 and 85.
constexpr long long kGtCost = 20;

class RemakeRoadTest : public GrowthRoadFixture {
protected:
    const char* clientMac() const override { return "02:00:00:00:00:85"; }

    void SetUp() override {
        GrowthRoadFixture::SetUp();
        remake_ = RemakeController::create(RemakeView::create());
        ASSERT_NE(remake_, nullptr);
        // Holds a reference for the whole test; TearDown gives it back.
        remake_->retain();
        auto* cost = JsonObject::createEmpty<AppraisalCost>();
        cost->setReappraisalMoneyCost(kMoneyCost);
        remake_->setAppraisalCost(cost);
        remake_->setGtCost(kGtCost);
        actor()->setActivityCounts(ActorActivityRecordCounts::createWithJsonValue(
            game_test::parsed(R"({"dailyReappraisalCount": {"count": 2}})")));
    }
    // This also runs when SetUp stopped at its assertion, hence the null check. The dialog is
    // closed and the controller released before the base fixture takes its world down.
    void TearDown() override {
        if (remake_) {
            closeDialog(remake_->getView(), false);
            remake_->release();
        }
        GrowthRoadFixture::TearDown();
    }
    // The piece is set before the dialog is shown, and the frames let the opening finish before
    // anything is read or tapped.
    void open(ActorEquipmentVO* item) {
        remake_->setActorEquipment(item);
        showDialog(remake_->getView(), false);
        stepFrames(10);
    }
    void setPurse(long long money, long long token, long long gold) {
        actor()->setMoney(money);
        actor()->setToken(token);
        actor()->setGold(gold);
    }
    int remakesToday() { return actor()->getActivityCounts()->getDailyReappraisalCount()->getCount(); }
    static engine::Object* reply(const std::string& text) {
        return GameService::getInstance()->actorEquipmentVOResultConvertor(text.c_str());
    }

    RemakeController* remake_ = nullptr;
};

TEST_F(RemakeRoadTest, TheDialogShowsItsCostsTheCountOfTodayAndNoRows) {
    open(wornAt(actor(), kSwordSlot));
    RemakeView* view = remake_->getView();
    EXPECT_EQ(view->getMoneyIL()->getLabel()->getString(), "300");
    EXPECT_EQ(view->getGTIL()->getLabel()->getString(), "20");
    EXPECT_EQ(view->getRemakeTimesTL()->getString(), LOC_FORMAT("VC_REMAKE_001", 2));
    EXPECT_EQ(remake_->numberOfCellsInTableView(view->getTableView()), 0u);
}

TEST_F(RemakeRoadTest, TheRemakeButtonChecksMoneyThenTokenAndGoldAndSendsNothing) {
    // Each refusal misses by one: 299 against 300 money, then 10 + 9 = 19 against 20. The first
    // row has plenty of token and gold, so only money can be the cause.
    const struct {
        const char* what;
        long long money, token, gold;
        const char* refusal;  // nullptr: both checks pass
    } cases[] = {
        {"money short", 299, 100, 100, "S_NOTENOUGH_MONEY"},
        {"token and gold short", 300, 10, 9, "S_NOTENOUGH_GT"},
        {"both exactly enough", 300, 10, 10, nullptr},
    };
    open(wornAt(actor(), kSwordSlot));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setPurse(c.money, c.token, c.gold);
        // Removes the message of the row before, which would otherwise be taken for this row's
        // answer.
        clearMessages();
        tapNode(remake_->getView()->getRemakeBtn());
        EXPECT_FALSE(sent()) << "remaking has no command";
        if (c.refusal) {
            EXPECT_TRUE(shows(LOC_TEXT(c.refusal)));
        } else {
            EXPECT_EQ(testing_support::shownMessage(), "") << "no refusal";
        }
        // Calls the check without the button: it returns true only when both costs are covered.
        // The purse is compared after the tap and this call, so neither has taken anything.
        EXPECT_EQ(remake_->remake(), c.refusal == nullptr);
        EXPECT_EQ(actor()->getMoney(), c.money);
        EXPECT_EQ(actor()->getToken(), c.token);
        EXPECT_EQ(actor()->getGold(), c.gold);
    }
}

TEST_F(RemakeRoadTest, ARemakesReplyReplacesThePieceWhereItLiesAndTakesTheCosts) {
    const struct {
        const char* what;
        bool worn;
    } cases[] = {{"a worn sword", true}, {"a sword in the pack", false}};
    // Both rounds share one role, so the purse is set again each time and the count is read
    // afresh: it goes from 2 to 3, then from 3 to 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActorEquipmentVO* item = c.worn ? wornAt(actor(), kSwordSlot) : itemOf<ActorEquipmentVO>(kEquipmentPack, 1001);
        ASSERT_NE(item, nullptr);
        const int id = item->getId();
        const int before = remakesToday();
        setPurse(1000, 5, 100);
        open(item);
        // The reply repeats the piece's own id and pack id and brings one new attribute, so the
        // record can be put back where the old one lay.
        remake_->remakeResult(reply(R"({"status": 0, "resultData": {"id": )" + std::to_string(id) +
                                    R"(, "articleId": 1001, "actorPackId": )" + std::to_string(item->getActorPackId()) +
                                    R"(, "enchantAttributes": [{"type": 1, "value": 9, "label": "Attack +9"}]}})"));
        EXPECT_TRUE(shows(LOC_TEXT("VC_REMAKE_002")));
        EXPECT_EQ(remakesToday(), before + 1);
        EXPECT_EQ(actor()->getMoney(), 700);
        EXPECT_EQ(actor()->getToken(), 0) << "token first";
        EXPECT_EQ(actor()->getGold(), 85);
        // Looked up again in the same place, since the reply brings a new record; for the old one
        // only the address is compared.
        ActorEquipmentVO* now = c.worn ? wornAt(actor(), kSwordSlot) : itemOf<ActorEquipmentVO>(kEquipmentPack, 1001);
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->getId(), id);
        EXPECT_NE(now, item) << "the reply's record took the old one's place";
        ASSERT_NE(now->getEnchantAttributes(), nullptr);
        EXPECT_EQ(now->getEnchantAttributes()->count(), 1u);
        // The controller must follow to the new record too, or a further remake would work on the
        // replaced one.
        EXPECT_EQ(remake_->getActorEquipment(), now);
        clearMessages();
        closeDialog(remake_->getView(), false);
        stepFrames(5);
    }
}

TEST_F(RemakeRoadTest, ARefusedRemakeTakesNothing) {
    open(wornAt(actor(), kSwordSlot));
    setPurse(1000, 5, 100);
    // The purse holds 1000, well above the cost, so the message about short money comes from the
    // reply's status and not from a check of the purse.
    remake_->remakeResult(reply(R"({"status": 8022})"));
    EXPECT_TRUE(shows(LOC_TEXT("S_NOTENOUGH_MONEY")));
    clearMessages();
    remake_->remakeResult(reply(R"({"status": 0})"));
    EXPECT_EQ(remakesToday(), 2) << "a success without its piece is a failure";
    EXPECT_EQ(actor()->getMoney(), 1000);
    EXPECT_EQ(actor()->getGold(), 100);
}

// With ZELK_SCREENSHOT_DIR set, the dialog.
TEST_F(RemakeRoadTest, PictureOfTheDialog) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    stepFrames(2);
    const engine::Point centre(240, 160);
    // Taken before the dialog opens, as the colour to compare with afterwards.
    const engine::Rgba bare = drawnAt(centre);
    open(wornAt(actor(), kSwordSlot));
    testing_support::keepFrame("remake.png");
    const engine::Rgba shown = drawnAt(centre);
    // Packs the three channels into one number, so a difference in any of them counts: 1, 2, 3
    // gives 65536 + 512 + 3 = 66051.
    EXPECT_NE(shown.r * 65536 + shown.g * 256 + shown.b, bare.r * 65536 + bare.g * 256 + bare.b)
        << "the dialog over the screen's centre";
    RemakeView* view = remake_->getView();
    EXPECT_NE(drawnOver(view->getRemakeBtn())[4], drawnOver(view->getTableView())[4]) << "the button on the face";
}

}  // namespace
