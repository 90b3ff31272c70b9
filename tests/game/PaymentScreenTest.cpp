// The top-up screen as a player meets it: opened through the view manager, its list
// from the master server's option board and the game server's promotions of a
// loopback stand-in server, taps on the rows' buy buttons, the store's payment
// results handed over from another thread as the natives do, and the gold read
// back after leaving. The engine clock is stepped frame by frame.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/TopupOption.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "common/extensions/BYGraySprite.h"
#include "database/TestGameDatabase.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Layer.h"
#include "game/controller/PaymentController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/ViewManager.h"
#include "game/view/LongPaymentViewCell.h"
#include "game/view/PaymentViewCell.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/NativeEntry.h"
#include "services/MasterService.h"
#include "support/Frames.h"

using engine::LogSink;
using flow_test::gameReply;
using testing_support::ReceivedRequest;
using testing_support::StandInReply;

namespace {

constexpr const char* kListPath = "/master/payment/payment";
constexpr const char* kOrderPath = "/master/addorder.jsp";
constexpr const char* kRecallPath = "/master/91recall.jsp";
// The colons of this address arrive as %3A in the form bodies that the tests compare.
constexpr const char* kMac = "02:00:00:00:00:59";
// Turns seconds into steps of the test clock, so 3 s are 192 frames. The waits below are right
// only while a step stands for 1/64 s.
constexpr int kFramesPerSecond = 64;

// The gateway fills both paymentGateway and paymentMethod. The amount is the price on the button,
// money decides the place in the list and moneyToken is the gold bought, which also names the row
// in rows().
std::string option(int id, const char* gateway, int amount, int money, int moneyToken) {
    return R"({"id":)" + std::to_string(id) + R"(,"gameId":1,"gameCode":"zelk","paymentGateway":")" + gateway +
           R"(","paymentMethod":")" + gateway + R"(","currency":"CNY","amount":)" + std::to_string(amount) +
           R"(,"money":)" + std::to_string(money) + R"(,"moneyToken":)" + std::to_string(moneyToken) + "}";
}

// The master's envelope of an option board whose "options" is `options`.
std::string board(const std::string& options) {
    // The options are raw JSON, an object that maps a gateway name to its array of options, and go
    // in without quotes.
    return R"({"ok":true,"message":{"status":3,"note":"","options":)" + options + "}}";
}

// Despite its name, optionId is matched against an option's moneyToken: 75 promotes the option
// that gives 75 gold, whose own id is 2. The time left is in milliseconds.
std::string promotion(int id, int optionId, const std::string& title, long long remainMillis,
                      const std::string& awards = "[]") {
    return R"({"id":)" + std::to_string(id) + R"(,"optionId":)" + std::to_string(optionId) + R"(,"title":")" +
           title + R"(","remainTime":)" + std::to_string(remainMillis) + R"(,"awards":)" + awards + "}";
}

// Listed out of order on purpose: money 60, 10, 180 has to come out as the rows 6, 75, 200.
const std::string kAlipay = "[" + option(2, "alipayMobile", 10, 60, 75) + "," +
                            option(1, "alipayMobile", 1, 10, 6) + "," + option(3, "alipayMobile", 30, 180, 200) +
                            "]";
const std::string k91 = "[" + option(11, "91MOBILE", 10, 60, 60) + "," + option(12, "91MOBILE", 100, 600, 700) + "]";

class PaymentScreenTest : public flow_test::FlowFixture {
protected:
    // Registers the pictures, then puts in place the player, the master server's user and the
    // session before a test opens the screen. Those ids come back in the request bodies: actor
    // 101, server 1, user 1 and session ms-1.
    void SetUp() override {
        FlowFixture::SetUp();
        for (const char* frame : {"item_bg_006_normal.png", "bg_rect_003_9scale.png", "topup_001.png",
                                  "topup_002.png", "topup_003.png", "topup_004.png", "topup_005.png",
                                  "topup_006.png", "tile_unknown.png", "tile_fg_000.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
        testing_support::addFrame("button_000s_normal.png", 90, 26);
        engine::Device::getInstance()->setMacAddress(kMac);
        database_ = std::make_unique<database_test::TestGameDatabase>();
        GameData* data = GameData::getInstance();
        // The gold starts at 40, so a balance read later from the server is told apart from one
        // that was never updated.
        data->setInitialBean(record<InitialBean>(
            R"({"serverId": 1, "actor": {"id": 101, "gold": 40, "user": {"id": 1}}})"));
        data->setGameUserData(record<MSGameUserInitDataVO>(R"({"gameUser": {"id": 1, "sessionId": "ms-1"}})"));
        openSession();
        // An empty list as the default, so a test without promotions still gets an answer and the
        // screen can finish loading.
        replyPromotions("[]");
    }

    void TearDown() override {
        // The screen keeps its queue for the process: this test's store results go
        // with it.
        ViewManager::getInstance()->purgeControllers(false);
        // Closed after the screens are purged, so no row is left that could still look up an award
        // article.
        database_.reset();
        FlowFixture::TearDown();
        // The master service is one instance for the process. Dropping it here gives the next test
        // a fresh one with no request parked.
        MasterService::destroyInstance();
    }

    // The texts that the checks below search for. "Y" is put before prices, which turns an amount
    // of 10 into "Buy Y10" on a short row and "Deal Y10" on a tall one.
    std::string languageFile() const override {
        return R"({"VC_PAYMENT_001": "Loading top-up", "VC_PAYMENT_003": "Y", "VC_PAYMENT_007": "Ordering",)"
               R"("VC_PAYMENT_008": "Order failed", "VC_PAYMENT_009": "Paid", "VC_PAYMENT_010": "Used",)"
               R"("VC_PAYMENT_011": "Not paid", "VC_PAYMENT_013": "Buy", "VC_PAYMENT_014": "Deal",)"
               R"("VC_PAYMENT_015": "Bonus", "V_PAYMENT_001": "Gold", "V_PAYMENT_002": "Awards",)"
               R"("V_MALL_001": "Left ", "IOS_MM_002": "No options", "S_ABORTED_CONNECTION": "No connection"})";
    }

    void replyBoard(const std::string& envelope) { server_.reply(kListPath, StandInReply::ok(envelope)); }
    // A game reply with code 0 is a success. Other codes, such as 8002 further down, stand for a
    // refusal.
    void replyPromotions(const std::string& list) {
        replyGame("topupOptionPromotion", StandInReply::ok(gameReply(0, list)));
    }

    // Gives copies in the order of arrival. The server's record grows over a whole test, so tests
    // that loop over cases take the count beforehand and compare against it.
    std::vector<ReceivedRequest> requestsOn(const std::string& path) const {
        std::vector<ReceivedRequest> found;
        for (const ReceivedRequest& request : server_.requests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }

    // Steps until every request of both services was answered and handled.
    bool untilAnswered() {
        // Answers are handled while frames run, so waiting means stepping. It gives false when
        // kMaxFrames pass first.
        return testing_support::runFramesUntilReply(
            [] {
                // Zero is also the count before a request has gone out, so a test that expects one
                // later waits for its arrival first and calls this afterwards.
                return GameService::getInstance()->getParkedCount() == 0 &&
                       MasterService::getInstance()->getParkedCount() == 0;
            },
            flow_test::kMaxFrames);
    }

    // Null while the view manager holds no payment screen. rows() copes with that; table() does
    // not and needs an open screen.
    static PaymentController* screen() { return ViewManager::getInstance()->cachedPaymentController(); }
    static ce::CETableView* table() { return viewOf(screen())->getTableView(); }

    // Opens the screen as the pay button does and waits for its list.
    void openScreen() {
        ViewManager::getInstance()->openPaymentView();
        // A failed ASSERT leaves this helper and not the test that called it, so the callers check
        // the rows themselves afterwards.
        ASSERT_TRUE(untilAnswered());
        stepFrames(60);  // the page has come in
    }

    // Dismissing takes effect over a frame, hence the step before anything is read.
    void leaveScreen() {
        TMView::getInstance()->dismiss();
        step();
    }

    // The rows: "L<moneyToken>#<promotion id>" for a tall row, "S<moneyToken>" for a short one.
    static std::vector<std::string> rows() {
        // Reads the product array and not the drawn cells, so rows that are scrolled out of view
        // are included. Without a screen the result is empty.
        std::vector<std::string> shown;
        engine::Array* products = screen() ? screen()->getProductArray() : nullptr;
        for (TopupOption* entry : engine::each<TopupOption>(products)) {
            const std::string token = std::to_string(entry->getMoneyToken());
            shown.push_back(entry->getPromotion() ? "L" + token + "#" + std::to_string(entry->getPromotion()->getId())
                                                  : "S" + token);
        }
        return shown;
    }

    template <class Cell>
    static Cell* cellAt(unsigned idx) {
        // Null in two cases: the row is out of view and has no cell, or it has a cell of the other
        // kind. Tests use the second to tell tall rows from short ones.
        return dynamic_cast<Cell*>(table()->cellAtIndex(idx));
    }

    // The touch is aimed at the button's item, and goes through the same handling as a player's
    // tap. A disabled button therefore ignores it.
    void tapBuy(ce::CEButton* button) { tap(testing_support::worldCentre(button->getItem())); }

    // Sixty-four bits wide, since one of the balances below is 5000000000.
    static int64_t gold() { return GameData::getInstance()->getLeadingActor()->getGold(); }

    // The award articles of the promotions.
    std::unique_ptr<database_test::TestGameDatabase> database_;
};

// ---- the list ------------------------------------------------------------------------

struct ListCase {
    // One answer pair of the two servers and the list it should lead to. An empty promotions text
    // stands for a refusal by the game server, not for an empty list, which is "[]". The lost
    // flags take precedence over the texts.
    const char* what;
    std::string boardReply;
    std::string promotions;
    std::vector<std::string> rows;
    int promoted;
    const char* message;  // the failure message, or none
    bool listLost = false;        // the board meets a transport fault
    bool promotionsLost = false;  // the promotions do
};

TEST_F(PaymentScreenTest, ShowsTheFirstGatewayWithOptionsByMoneyThePromotedCopiesFirst) {
    // In the case with three promotions the tall rows follow the order of their options, and two
    // on one option keep the server's order: 75 with 8 and 9, then 200 with 7. The plain options
    // all follow again, so three promotions and three options make six rows. A gateway name the
    // screen does not use gives an empty list without a message, while a missing board gives one.
    const ListCase cases[] = {
        {"alipay empty, 91 filled", board(R"({"alipayMobile": [], "91MOBILE": )" + k91 + "}"), "[]",
         {"S60", "S700"}, 0, nullptr},
        {"both filled: alipay alone", board(R"({"91MOBILE": )" + k91 + R"(, "alipayMobile": )" + kAlipay + "}"), "[]",
         {"S6", "S75", "S200"}, 0, nullptr},
        {"no gateway with options", board(R"({"alipayMobile": [], "appStore": )" + k91 + "}"), "[]", {}, 0, nullptr},
        {"no board", R"({"ok":true,"message":null})", "[]", {}, 0, "No options"},
        {"refused", R"({"ok":false,"error":{"errorCode":8002,"errorMessage":"no"}})", "[]", {}, 0, "No connection"},
        {"two promotions on one option, the other promoted too",
         board(R"({"alipayMobile": )" + kAlipay + "}"),
         "[" + promotion(7, 200, "Big", 90000) + "," + promotion(8, 75, "Ten", 90000) + "," +
             promotion(9, 75, "Ten more", 60000) + "]",
         {"L75#8", "L75#9", "L200#7", "S6", "S75", "S200"}, 3, nullptr},
        {"a promotion refused by the game server", board(R"({"alipayMobile": )" + kAlipay + "}"), "",
         {"S6", "S75", "S200"}, 0, nullptr},
        {"the board lost", "", "[]", {}, 0, "No connection", true},
        {"the promotions lost: an empty list", board(R"({"alipayMobile": )" + kAlipay + "}"), "", {}, 0,
         "No connection", false, true},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.listLost) {
            server_.reply(kListPath, StandInReply::dropped());
        } else {
            replyBoard(c.boardReply);
        }
        if (c.promotionsLost) {
            replyGame("topupOptionPromotion", StandInReply::dropped());
        } else if (c.promotions.empty()) {
            replyGame("topupOptionPromotion", StandInReply::ok(gameReply(8002)));
        } else {
            replyPromotions(c.promotions);
        }
        openScreen();
        EXPECT_EQ(rows(), c.rows);
        // Counts the tall rows, which stand in front. A row index below this number is a promoted
        // one.
        EXPECT_EQ(screen()->getPromotedCount(), c.promoted);
        // The table has to agree with the product array, or it would ask for rows that are not
        // there.
        EXPECT_EQ(table()->numberOfCells(), c.rows.size());
        if (c.message) {
            EXPECT_TRUE(messageShows(c.message));
        }
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the loading message ended";
        // Limited to the first four rows because rows outside the view have no cell. Tall rows are
        // 90 high and short ones 45.
        for (unsigned i = 0; i < c.rows.size() && i < 4; ++i) {
            const bool tall = c.rows[i][0] == 'L';
            EXPECT_EQ(cellAt<LongPaymentViewCell>(i) != nullptr, tall) << i;
            EXPECT_EQ(screen()->tableCellSizeForIndex(table(), i).height, tall ? 90 : 45) << i;
        }
        leaveScreen();
        // Also keeps the cases apart: rows of one case cannot make the next one pass.
        EXPECT_TRUE(rows().empty()) << "leaving clears the list";
    }
    // The list request as the master reads it.
    const std::vector<ReceivedRequest> lists = requestsOn(kListPath);
    // Needed before back(), which has no meaning on an empty vector.
    ASSERT_FALSE(lists.empty());
    const std::string game = std::to_string(GameData::getInstance()->getGameId());
    // The body is compared as one string, so the order of the fields, the empty gateway and the
    // encoded address all count.
    EXPECT_EQ(lists.back().body, "cmd=topupOptionsEx&gateway=&game=" + game + "&mac=02%3A00%3A00%3A00%3A00%3A59&uid=1");
}

TEST_F(PaymentScreenTest, PromotionsCountDownShownOrNotAndAllThatRanOutLeaveInOneTick) {
    // Enough plain rows to scroll the tall ones away.
    std::string many = "[";
    // Nine options with ids 20 to 28 that give 60 to 68 gold. Three of them are promoted below,
    // which makes three tall and nine short rows, twelve in all.
    for (int i = 0; i < 9; ++i) many += (i ? "," : "") + option(20 + i, "alipayMobile", 10 + i, 60 + i, 60 + i);
    many += "]";
    replyBoard(board(R"({"alipayMobile": )" + many + "}"));
    // At most one tick passes while the page comes in.
    replyPromotions("[" + promotion(1, 60, "Soon", 3500) + "," + promotion(2, 61, "Also soon", 3200) + "," +
                    promotion(3, 62, "Later", 600000) + "]");
    openScreen();
    ASSERT_EQ(rows().size(), 12u);
    ASSERT_EQ(screen()->getPromotedCount(), 3);
    // Held by pointer to follow its countdown while its row has no cell.
    auto* later = dynamic_cast<TopupOption*>(screen()->getProductArray()->objectAtIndex(2));
    ASSERT_NE(later, nullptr);
    // Scroll the tall rows out of view.
    table()->setContentOffset(engine::Point(0, 0));
    ASSERT_EQ(table()->cellAtIndex(2), nullptr) << "the row is scrolled away";

    // Both run out in one tick: the list loses them together.
    int frames = 0;
    // Ticks are a second apart. After three of them 500 and 200 ms are left of 3500 and 3200, and
    // the fourth takes both below zero. Five seconds are a bound so that a list that never changes
    // fails the check below and does not hang.
    while (rows().size() == 12u && frames < 5 * kFramesPerSecond) {
        step();
        ++frames;
    }
    // Only the promoted copies go. The plain rows for 60 and 61 stay on sale, and the remaining
    // tall row moves to the front.
    EXPECT_EQ(rows(), (std::vector<std::string>{"L62#3", "S60", "S61", "S62", "S63", "S64", "S65", "S66", "S67",
                                                "S68"}));
    EXPECT_EQ(screen()->getPromotedCount(), 1);
    // That frame was a tick: five seconds hold five more.
    const int64_t start = later->getPromotion()->getRemainTime();
    // Starting right on a tick, 320 frames contain exactly five further ones of 1000 ms each,
    // which is the 5000 expected below. Had the start been between ticks, the count could be off
    // by one.
    stepFrames(5 * kFramesPerSecond);
    EXPECT_EQ(later->getPromotion()->getRemainTime(), start - 5000) << "counted down while scrolled away";

    table()->scrollToTop(false);
    // Row 0 is now the promotion that was third before the other two left.
    auto* cell = cellAt<LongPaymentViewCell>(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->getTimeInfoTL()->getString().find("Left "), std::string::npos);
}

// ---- the rows ------------------------------------------------------------------------

TEST_F(PaymentScreenTest, ShortRowsShowGoldBonusButtonAndPositionPicture) {
    // Options 1 and 2 cost the same 10 but give 60 and 75 gold. Options 3 to 8 cost 3 to 8 and
    // give six times that. Money rises from 10 to 80, so the list keeps this order.
    std::string eight = "[" + option(1, "alipayMobile", 10, 10, 60) + "," + option(2, "alipayMobile", 10, 20, 75);
    for (int i = 3; i <= 8; ++i) eight += "," + option(i, "alipayMobile", i, 10 * i, 6 * i);
    eight += "]";
    replyBoard(board(R"({"alipayMobile": )" + eight + "}"));
    openScreen();
    ASSERT_EQ(rows().size(), 8u);
    // One short row with the texts and the picture expected on it; an empty string means there is
    // none.
    struct RowCase {
        unsigned idx;
        const char* gold;
        const char* bonus;  // "" for none
        const char* title;
        const char* picture;  // "" for none
    };
    // The row splits the gold into six per unit of price and a bonus for the rest. An amount of 10
    // makes 60, so 75 gold reads as 60 with "Bonus 15", and 36 for an amount of 6 has no bonus.
    // Pictures go by position, 001 for row 0 up to 006 for row 5, and later rows have none.
    const RowCase cases[] = {
        {0, "60", "", "Buy Y10", "topup_001.png"},
        {1, "60", "Bonus 15", "Buy Y10", "topup_002.png"},
        {5, "36", "", "Buy Y6", "topup_006.png"},
        {6, "42", "", "Buy Y7", ""},  // the seventh plain row
        {7, "48", "", "Buy Y8", ""},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.idx);
        // A row has a cell only while it is in view, so it is brought to the top before the cell
        // is asked for.
        table()->scrollCellToTop(c.idx, false);
        auto* cell = cellAt<PaymentViewCell>(c.idx);
        ASSERT_NE(cell, nullptr);
        // The leading > ties the number to the start of its markup, so 160 would not pass for 60.
        EXPECT_NE(cell->getGoldLabel()->getString().find(std::string(">") + c.gold + "  </font>"), std::string::npos);
        if (*c.bonus) {
            EXPECT_NE(cell->getBonusLabel()->getString().find(c.bonus), std::string::npos);
        } else {
            EXPECT_EQ(cell->getBonusLabel()->getString(), "<html></html>");
        }
        EXPECT_TRUE(testing_support::findByText(cell->getPurchaseButton(), c.title));
        // The content sprite is null on rows without a picture, which the next line turns into an
        // empty name.
        const engine::Sprite* picture = cell->getSpiritItem()->getContentSprite();
        EXPECT_EQ(picture ? picture->getFrameName() : std::string(), c.picture);
    }
    // A reused row that showed a bonus shows none for an option without one.
    table()->scrollCellToTop(0, false);
    PaymentViewCell* bonusRow = cellAt<PaymentViewCell>(1);
    ASSERT_NE(bonusRow, nullptr);
    // Fills the cell that shows "Bonus 15" with the data of row 0, as happens when the table
    // reuses cells. The filling has to write an empty bonus and not skip the label, or the old 15
    // would stay.
    screen()->updateCellForCommon(bonusRow, 0, "Y");
    EXPECT_EQ(bonusRow->getBonusLabel()->getString(), "<html></html>");
}

TEST_F(PaymentScreenTest, TallRowsShowTitleEscapedBuyInfoAwardGridAndTimeLeft) {
    // An award of target type 1 is an article, here 1001 three times over. Type 4 in the
    // promotions below is currency, which goes into the gold line and not into the grid.
    const std::string itemAward =
        R"({"id":1,"targetType":1,"targetId":1001,"amount":{"baseValue":3},"article":{"id":1001}})";
    replyBoard(board(R"({"alipayMobile": )" + kAlipay + "}"));
    replyPromotions("[" +
                    promotion(1, 75, "Ten <for> & twelve", 3723000,
                              R"([{"id":2,"targetType":4,"targetId":1,"amount":{"baseValue":15}},)" + itemAward + "]") +
                    "," + promotion(2, 200, "Only gold", 90000,
                                    R"([{"id":3,"targetType":4,"targetId":1,"amount":{"baseValue":0}}])") +
                    "]");
    openScreen();
    // The rows are checked first because the cells below are picked by index.
    ASSERT_EQ(rows(), (std::vector<std::string>{"L75#1", "L200#2", "S6", "S75", "S200"}));
    auto* withItems = cellAt<LongPaymentViewCell>(0);
    auto* goldOnly = cellAt<LongPaymentViewCell>(1);
    ASSERT_NE(withItems, nullptr);
    ASSERT_NE(goldOnly, nullptr);
    // The title comes from the server and is shown through markup. Its angle brackets and
    // ampersand have to be escaped, or they would be read as tags and entities.
    EXPECT_NE(withItems->getTitleInfoRTL()->getString().find("Ten &lt;for&gt; &amp; twelve"), std::string::npos);
    EXPECT_FALSE(withItems->getTitleInfoRTL()->isPlain());
    // The gold bought and the currency award are shown side by side, 75 and +15, not as a sum.
    EXPECT_NE(withItems->getBuyInfoRTL()->getString().find("Gold 75</font>"), std::string::npos);
    EXPECT_NE(withItems->getBuyInfoRTL()->getString().find(" +15</font>"), std::string::npos);
    ASSERT_NE(withItems->getArticleGT(), nullptr);
    // Two awards were sent, yet the grid has one entry, since the 15 currency is not an article.
    EXPECT_EQ(withItems->getArticleGT()->getData()->count(), 1u);
    EXPECT_TRUE(testing_support::findByText(withItems->getArticleGT(), "3")) << "the award's amount";
    EXPECT_TRUE(testing_support::findByText(withItems->getPurchaseButton(), "Deal Y10"));
    EXPECT_NE(withItems->getTimeInfoTL()->getString().find("Left "), std::string::npos);
    // Only a currency award of 0: no grid, the gold alone.
    EXPECT_EQ(goldOnly->getArticleGT(), nullptr);
    // An award of 0 must not leave a "+0" behind the gold.
    EXPECT_EQ(goldOnly->getBuyInfoRTL()->getString().find(" +"), std::string::npos);
    EXPECT_NE(goldOnly->getBuyInfoRTL()->getString().find("Gold 200</font>"), std::string::npos);
}

// ---- orders --------------------------------------------------------------------------

struct OrderCase {
    // One answer to an order with the pages it should open and the message it should show.
    const char* what;
    StandInReply reply;
    std::vector<std::string> opened;
    const char* message;  // the failure message, or none
};

TEST_F(PaymentScreenTest, AnOrderGoesOutOnceItsButtonWaitsAndOnlyWebAddressesOpen) {
    // The order id is 2 to the power of 32 plus 5, so a client that kept it in 32 bits would end
    // up with order 5.
    const auto order = [](const char* method, const char* data) {
        return StandInReply::ok(std::string(R"({"ok":true,"message":{"id":4294967301,"paymentMethod":")") + method +
                                R"(","data":")" + data + R"("}})");
    };
    // Two things decide whether a page opens: the payment method and the form of the address. The
    // 91MOBILE order has a perfectly good https address and still opens nothing, without a
    // message, while the javascript one counts as a failed order.
    const OrderCase cases[] = {
        {"an https page opens", order("alipayMobile", "https://pay.example/alipay?order=4294967301"),
         {"https://pay.example/alipay?order=4294967301"}, nullptr},
        {"javascript is refused", order("alipayMobile", "javascript:alert(1)"), {}, "Order failed"},
        {"a store order opens nothing", order("91MOBILE", "https://pay.example/91"), {}, nullptr},
        {"refused", StandInReply::ok(R"({"ok":false,"error":{"errorCode":8002,"errorMessage":"no"}})"), {},
         "Order failed"},
        {"accepted without an order", StandInReply::ok(R"({"ok":true,"message":null})"), {}, "Order failed"},
        {"a transport fault", StandInReply::dropped(), {}, "No connection"},
    };
    replyBoard(board(R"({"alipayMobile": )" + kAlipay + "}"));
    // Opened once for all cases, so each of them also shows that the former answer left the screen
    // usable.
    openScreen();
    GameData* data = GameData::getInstance();
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's record and the device's list of opened pages both grow through the loop, so
        // each case looks at what was added after these counts.
        const size_t before = requestsOn(kOrderPath).size();
        const size_t openedBefore = engine::Device::getInstance()->getOpenedWebViews().size();
        // Held, so that the taps land while the order is out; a dropped connection
        // is dropped after a pause long enough for the taps on a loaded machine.
        StandInReply reply = c.reply;
        const bool held = reply.fault == StandInReply::Fault::kNone;
        server_.reply(kOrderPath, held ? reply.heldUntilReleased() : reply.after(std::chrono::milliseconds(500)));
        // Row 1 is the option with 75 gold and id 2, which is the serviceId in the body checked
        // below.
        auto* cell = cellAt<PaymentViewCell>(1);
        ASSERT_NE(cell, nullptr);
        ce::CEButton* button = cell->getPurchaseButton();
        tapBuy(button);
        EXPECT_FALSE(button->isEnabled()) << "waits for its order";
        tapBuy(button);
        // Calls the handler of another row directly, which goes round the disabled state of the
        // tapped button. One order at a time is a rule of the screen, not of the single button.
        screen()->doPaymentButtonCallBack(cellAt<PaymentViewCell>(2)->getPurchaseButton());
        // Waits for the request to reach the server. A check for parked requests alone could not
        // tell an order that is out from one that was never sent.
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return requestsOn(kOrderPath).size() > before; },
                                                         flow_test::kMaxFrames));
        // A few more frames, so that a second order caused by the extra taps would have time to
        // arrive and be counted.
        stepFrames(5);
        // The exact count is checked only for held replies, as a dropped connection may lead the
        // HTTP client to send the request again.
        if (held) {
            EXPECT_EQ(requestsOn(kOrderPath).size(), before + 1) << "quick taps make one order";
            EXPECT_FALSE(button->isEnabled());
            server_.releaseHeld();
        }
        ASSERT_TRUE(untilAnswered());
        EXPECT_TRUE(button->isEnabled()) << "back in use after the answer";
        const std::vector<std::string>& opened = engine::Device::getInstance()->getOpenedWebViews();
        // Takes the pages added by this case alone, without those opened by earlier ones.
        EXPECT_EQ(std::vector<std::string>(opened.begin() + openedBefore, opened.end()), c.opened);
        if (c.message) {
            EXPECT_TRUE(messageShows(c.message));
        }
        EXPECT_EQ(requestsOn(kOrderPath).back().body,
                  "gameId=" + std::to_string(data->getGameId()) + "&userId=1&serviceId=2&playerId=101&serverId=1" +
                      "&msid=ms-1&channel=" + data->getChannelSource() + "&mac=02%3A00%3A00%3A00%3A00%3A59");
        // Otherwise the message of this case could still be on screen and satisfy the next one.
        stepFrames(2 * kFramesPerSecond);  // the message goes
    }
}

// ---- store results and the gold --------------------------------------------------------

struct RecallCase {
    // One answer to a store confirmation, the message it leads to and whether the gold is read
    // afterwards.
    const char* what;
    StandInReply reply;
    const char* message;
    bool syncsGold;
};

TEST_F(PaymentScreenTest, EachStoreResultIsConfirmedThreeSecondsAfterItArrived) {
    replyGame("syncGold", StandInReply::ok(gameReply(0, R"("115")")));
    // Only a confirmed payment reads the gold again. Error 8071 has a message of its own, other
    // refusals share one. The text of the refusal repeats the order id and the uin, so the log
    // checks below cover what the server sends back as well.
    const RecallCase cases[] = {
        {"confirmed", StandInReply::ok(R"({"ok":true})"), "Paid", true},
        {"settled already", StandInReply::ok(R"({"ok":false,"error":{"errorCode":8071,"errorMessage":"used"}})"),
         "Used", false},
        {"refused",
         StandInReply::ok(R"({"ok":false,"error":{"errorCode":8002,"errorMessage":"order 4294967297 of 9&x=1"}})"),
         "Not paid", false},
        {"a transport fault", StandInReply::dropped(), "No connection", false},
    };
    for (const RecallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied per case, so that what is found in it below was written by this one.
        LogSink::clear();
        server_.reply(kRecallPath, c.reply);
        const size_t recalls = requestsOn(kRecallPath).size();
        const size_t syncs = gameRequests("syncGold").size();
        std::thread store([] { native_entry::paymentResultBy91("0", "4294967297", "9&x=1"); });
        // The hand-over has ended before the first frame is stepped, which keeps the frame counts
        // below exact.
        store.join();
        stepFrames(8);  // handed to the screen 0.1 s later
        // No test step opened the screen: the store result alone brings it into being, and the
        // conditional covers the case that it did not.
        ASSERT_EQ(screen() ? screen()->getPendingStoreOrders().size() : 0u, 1u);
        // The confirmation has a loading tag of its own, so replies that end the shared loading
        // message leave it alone.
        EXPECT_NE(runningScene()->getChildByTag(ce::kOwnLoadingTag), nullptr) << "under the overlay";
        // 0.1 s are 6.4 frames, so the order reaches the screen at about frame 7 and is due 192
        // later, at 199. This wait ends at 8 + 190 = 198, just before it, and the two frames below
        // end at 200, just after.
        stepFrames(3 * kFramesPerSecond - 2);
        EXPECT_FALSE(screen()->isConfirmationOut()) << "not before 3 s";
        stepFrames(2);
        EXPECT_TRUE(screen()->isConfirmationOut());
        ASSERT_TRUE(untilAnswered());
        // A dropped connection may be tried again by the HTTP client.
        ASSERT_GE(requestsOn(kRecallPath).size(), recalls + 1);
        // The last request is taken, since a repeated one has the same fields.
        const ReceivedRequest sent = requestsOn(kRecallPath).back();
        EXPECT_EQ(sent.field("orderId"), "4294967297");
        // The uin contains & and =, so it comes back whole only if it was encoded. Unencoded it
        // would arrive as 9 with a stray field x.
        EXPECT_EQ(sent.field("uin"), "9&x=1");
        EXPECT_EQ(sent.field("sourceId"), "8");
        EXPECT_TRUE(messageShows(c.message));
        EXPECT_EQ(runningScene()->getChildByTag(ce::kOwnLoadingTag), nullptr) << "the overlay ended";
        if (c.syncsGold) {
            // The sync goes out after the answer was handled, so it is waited for before the exact
            // count is checked.
            ASSERT_TRUE(untilGameRequests("syncGold", syncs + 1));
        }
        EXPECT_EQ(gameRequests("syncGold").size(), syncs + (c.syncsGold ? 1 : 0));
        // Neither the order id nor the uin may reach the log, on success or on failure.
        EXPECT_FALSE(LogSink::contains("4294967297"));
        EXPECT_FALSE(LogSink::contains("9&x=1"));
        // Lets the message and anything still scheduled run out before the next case.
        stepFrames(3 * kFramesPerSecond);
    }
    // The single sync of the first case brought 40 to 115, and the three other outcomes left it
    // there.
    EXPECT_EQ(gold(), 115);
}

TEST_F(PaymentScreenTest, TwoResultsASecondApartGetTwoConfirmationsInOrderAndInvalidIdsNone) {
    server_.reply(kRecallPath, StandInReply::ok(R"({"ok":false,"error":{"errorCode":8071,"errorMessage":"used"}})"));
    native_entry::paymentResultBy91("0", "11", "a");
    // Puts one second between the two valid results, so that their three-second waits end at
    // different times.
    stepFrames(kFramesPerSecond);
    native_entry::paymentResultBy91("0", "not a number", "b");
    native_entry::paymentResultBy91("0", "12", "c");
    stepFrames(8);
    ASSERT_NE(screen(), nullptr);
    // The id is read as a number when the result arrives, so one that is no number is dropped
    // without disturbing its neighbours.
    EXPECT_EQ(screen()->getPendingStoreOrders().size(), 2u) << "the one without an id is not queued";
    // The screen purge keeps them.
    ViewManager::getInstance()->purgeControllers(true);
    ASSERT_NE(screen(), nullptr);
    // 72 frames have passed since the first result. These 128 make 200, past its due time at about
    // 199, while the second, which arrived 64 frames later, is due at about 263.
    stepFrames(2 * kFramesPerSecond);
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return requestsOn(kRecallPath).size() >= 1; },
                                                     flow_test::kMaxFrames));
    EXPECT_NE(runningScene()->getChildByTag(ce::kOwnLoadingTag), nullptr) << "the second still waits";
    // Another 72 frames lead to 272 at least, past the second due time. The overlay has to cover
    // the gap between the two.
    stepFrames(kFramesPerSecond + 8);
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return requestsOn(kRecallPath).size() >= 2; },
                                                     flow_test::kMaxFrames));
    ASSERT_TRUE(untilAnswered());
    const std::vector<ReceivedRequest> recalls = requestsOn(kRecallPath);
    // Exactly two: the invalid id has caused no request, and neither confirmation was sent twice.
    ASSERT_EQ(recalls.size(), 2u);
    EXPECT_EQ(recalls[0].field("orderId"), "11");
    EXPECT_EQ(recalls[0].field("uin"), "a");
    EXPECT_EQ(recalls[1].field("orderId"), "12");
    EXPECT_EQ(recalls[1].field("uin"), "c");
    EXPECT_EQ(runningScene()->getChildByTag(ce::kOwnLoadingTag), nullptr);
}

// The store may hand a result over again: an order queued or being confirmed is
// confirmed once, a distinct one still gets its own confirmation, and the
// confirmation's overlay stays through another screen's reply, which ends the
// shared loading message.
TEST_F(PaymentScreenTest, AnOrderHandedOverTwiceIsConfirmedOnceUnderItsOwnOverlay) {
    server_.reply(kRecallPath, StandInReply::ok(R"({"ok":false,"error":{"errorCode":8071,"errorMessage":"used"}})"));
    replyGame("syncGold", StandInReply::ok(gameReply(0, R"("40")")));
    native_entry::paymentResultBy91("0", "21", "a");
    native_entry::paymentResultBy91("0", "21", "a");  // in the same hand-over
    stepFrames(8);
    native_entry::paymentResultBy91("0", "21", "a");  // while it is queued
    native_entry::paymentResultBy91("0", "22", "b");
    stepFrames(8);
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(screen()->getPendingStoreOrders().size(), 2u);
    // The id is held as a number, and the order of arrival is kept even though 21 was handed over
    // three times.
    EXPECT_EQ(screen()->getPendingStoreOrders()[0].orderId, 21);
    EXPECT_EQ(screen()->getPendingStoreOrders()[1].orderId, 22);

    // Another screen's request and reply end the shared loading message only.
    ScreenCommand::send([] { GameService::getInstance()->syncGold(); });
    // Waits for the sync alone, since neither confirmation has gone out yet at this point.
    ASSERT_TRUE(untilAnswered());
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    EXPECT_NE(runningScene()->getChildByTag(ce::kOwnLoadingTag), nullptr) << "the confirmations still wait";

    // From here order 21 is no longer among the pending ones but under way, so the check for
    // duplicates has to look at both places.
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return screen()->isConfirmationOut(); },
                                                     flow_test::kMaxFrames));
    native_entry::paymentResultBy91("0", "21", "a");  // while it is being confirmed
    stepFrames(8);
    // Order 21 left the queue when its confirmation went out, and the fourth hand-over did not
    // bring it back.
    EXPECT_EQ(screen()->getPendingStoreOrders().size(), 1u) << "only 22 waits";
    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return requestsOn(kRecallPath).size() >= 2; },
                                                     flow_test::kMaxFrames));
    ASSERT_TRUE(untilAnswered());
    // Longer than the three seconds an order waits, so a duplicate that had slipped into the queue
    // would have been sent by now and counted below.
    stepFrames(4 * kFramesPerSecond);
    const std::vector<ReceivedRequest> recalls = requestsOn(kRecallPath);
    ASSERT_EQ(recalls.size(), 2u);
    EXPECT_EQ(recalls[0].field("orderId"), "21");
    EXPECT_EQ(recalls[1].field("orderId"), "22");
    EXPECT_EQ(runningScene()->getChildByTag(ce::kOwnLoadingTag), nullptr) << "gone with the last outcome";
}

// One answer to the gold request and the balance that should stand afterwards. The result is raw
// JSON, so a quoted number and a bare one are different cases.
struct GoldCase {
    const char* what;
    std::string result;  // "": refused
    int64_t gold;
    bool lost = false;   // the request meets a transport fault
};

TEST_F(PaymentScreenTest, TheGoldIsReadSixSecondsAfterLeaving) {
    replyBoard(board(R"({"alipayMobile": )" + kAlipay + "}"));
    // The order matters, as the balance is carried from case to case. It goes to 5000000000, which
    // needs more than 32 bits, then 0, then 77, and the four answers after that have to leave the
    // 77 alone. A balance of 0 is valid and is not taken for a missing one.
    const GoldCase cases[] = {
        {"a balance", R"("5000000000")", 5000000000LL},
        {"a balance of 0", R"("0")", 0},
        {"a number", "77", 77},
        {"negative", R"("-5")", 77},
        {"not a number", R"("lots")", 77},
        {"refused", "", 77},
        {"lost: nothing shown", "", 77, true},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault here is a status of 500 and not a dropped connection, which the HTTP client
        // might repeat and so upset the exact counts below.
        replyGame("syncGold", c.lost ? StandInReply::withStatus(500)
                                     : StandInReply::ok(c.result.empty() ? gameReply(8002) : gameReply(0, c.result)));
        openScreen();
        // Taken before leaving, so that the sync caused by leaving is the one that is counted.
        const size_t syncs = gameRequests("syncGold").size();
        leaveScreen();
        // Purged meanwhile, the sync still comes.
        ViewManager::getInstance()->purgeControllers(true);
        // Six seconds are 384 frames. Leaving took one and this wait takes 380, which stops three
        // short of the due time.
        stepFrames(6 * kFramesPerSecond - 4);
        EXPECT_EQ(gameRequests("syncGold").size(), syncs) << "not before 6 s";
        ASSERT_TRUE(untilGameRequests("syncGold", syncs + 1));
        EXPECT_EQ(gold(), c.gold);
        if (c.lost) EXPECT_EQ(resultMessage(), nullptr) << "a lost sync says nothing";
        // Another seven seconds, longer than the delay itself, would show a sync that repeats.
        stepFrames(7 * kFramesPerSecond);
        EXPECT_EQ(gameRequests("syncGold").size(), syncs + 1) << "once";
    }
}

// ---- the list drawn ---------------------------------------------------------------------

using engine::Rgba;
using picture_test::at;
using picture_test::picture;

class PaymentPictureTest : public picture_test::Drawing<PaymentScreenTest> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_006_normal.png", picture(392, 45, Rgba(52, 46, 40, 255), Rgba(90, 80, 60, 255), 1));
        frame("bg_rect_003_9scale.png", picture(30, 30, Rgba(70, 40, 30, 255), Rgba(200, 150, 60, 255), 2));
        frame("button_000s_normal.png", picture(96, 26, Rgba(30, 110, 60, 255), Rgba(20, 70, 40, 255), 2));
        frame("icon_gold.png", picture(12, 12, Rgba(255, 215, 0, 255), Rgba(180, 140, 0, 255), 2));
        frame("tile_fg_000.png", picture(36, 36, Rgba(0, 0, 0, 0), Rgba(160, 160, 170, 255), 2));
        for (int i = 1; i <= 6; ++i) {
            // The green part falls by 20 with each picture, from 140 to 40, so the six can be told
            // apart in the image.
            frame("topup_00" + std::to_string(i) + ".png",
                  picture(28, 28, Rgba(200, 160 - 20 * i, 40, 255), Rgba(120, 90, 20, 255), 2));
        }
        // A plain backdrop behind the screen, so that what the rows leave uncovered has a known
        // colour.
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }
};

TEST_F(PaymentPictureTest, BothRowKindsDrawInsideTheFrame) {
    replyBoard(board(R"({"alipayMobile": )" + kAlipay + "}"));
    replyPromotions("[" +
                    promotion(1, 75, "Ten for twelve", 3723000,
                              R"([{"id":2,"targetType":4,"targetId":1,"amount":{"baseValue":15}}])") +
                    "]");
    openScreen();
    // The list must be the expected one before it is drawn, since the cells below are picked by
    // position: 0 tall, 1 short.
    ASSERT_EQ(rows(), (std::vector<std::string>{"L75#1", "S6", "S75", "S200"}));
    const testing_support::PngPixels shot = this->shot("payment.png");
    auto* tall = cellAt<LongPaymentViewCell>(0);
    auto* plain = cellAt<PaymentViewCell>(1);
    ASSERT_NE(tall, nullptr);
    ASSERT_NE(plain, nullptr);
    // The buy buttons stand inside their rows, the tall row's above the short one's.
    const engine::Point tallButton = testing_support::worldCentre(tall->getPurchaseButton()->getItem());
    const engine::Point plainButton = testing_support::worldCentre(plain->getPurchaseButton()->getItem());
    // Up is positive, so the tall row in front has the greater y. With the buttons in the middle
    // of rows 90 and 45 high they would be 67.5 apart, well over the 45 asked for.
    EXPECT_GT(tallButton.y, plainButton.y + 45);
    // The button picture is 96 wide, so a point 40 left of its centre is 8 inside the edge, past
    // the 2-wide border and to the side of the title. It shows the plain fill colour if the button
    // was drawn where the node says it is.
    EXPECT_EQ(at(shot, tallButton + engine::Point(-40, 0)), Rgba(30, 110, 60, 255));
    EXPECT_EQ(at(shot, plainButton + engine::Point(-40, 0)), Rgba(30, 110, 60, 255));
}

}  // namespace
