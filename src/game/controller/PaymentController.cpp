/*
 * Sells gold: it lists the purchase options, places orders, confirms payments reported by a store
 * and reads the new balance. Entering chains two requests, the option board and then the
 * promotions, and paymentResultHandler merges both into the product array that the table and the
 * countdown work on. An order leads to a web page, while store results wait in a queue that sends
 * one confirmation at a time. orderPending_ and confirmationOut_ guard these two paths; replies,
 * faults and unload must reset them, or the path stays blocked.
 */
#include "game/controller/PaymentController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Models/JsonAdapter.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSGameUserVO.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/TopupOption.h"
#include "Models/model/TopupOrder.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/SortUtil.h"
#include "game/view/LongPaymentViewCell.h"
#include "game/view/PaymentViewCell.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/PlatformUtil.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "utils/ZQUtils.h"

namespace {

const char* const kTag = "PaymentController";
const char* const kRedacted = "<redacted>";

constexpr float kMessageSeconds = 1.5f;
constexpr float kStoreOutcomeSeconds = 2.5f;
// The gold a unit of payment currency buys without a bonus.
constexpr int64_t kGoldPerUnit = 6;
// The position pictures of the first plain rows.
const char* const kRowPictures[] = {"topup_001.png", "topup_002.png", "topup_003.png",
                                    "topup_004.png", "topup_005.png", "topup_006.png"};
const char* const kUnknownPicture = "tile_unknown.png";
// An award's target types: an article (1 or 2) and a currency.
constexpr int kCurrencyAward = 4;
constexpr int kGridGap = 4;
constexpr float kBuyInfoSize = 16.0f;
constexpr float kTitleSize = 10.0f;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

// "<font ...>" of that colour and size, as the rows' markup writes it.
std::string fontOpen(const char* colour, float size) {
    // The longest tag built here, "<font color='0xffff00' size='16.000000'>", has 40 characters;
    // snprintf would cut one that outgrew the buffer.
    char open[96];
    std::snprintf(open, sizeof open, "<font color='%s' size='%f'>", colour, size);
    return open;
}

std::string buttonTitle(const std::string& caption, const std::string& unit, int64_t amount) {
    return caption + " " + unit + std::to_string(amount);
}

std::string timeLeft(int64_t remainMillis) {
    // The division drops the rest of a second: 1999 ms shows as 1 second.
    return LOC_TEXT("V_MALL_001") + MyUtilities::toTimeCNStringSeconds(remainMillis / 1000);
}

// The leading actor's account (its user record's id); 0 without one.
int userId(const LeadingActorVO* actor) {
    const GameUserVO* user = actor ? actor->getUser() : nullptr;
    return user ? user->getId() : 0;
}

// A balance from the basic result's text: a whole number of 0 or more, written as
// a JSON number or as a JSON text of digits. False for anything else.
bool readBalance(const engine::Object* result, int64_t& balance) {
    const auto* text = dynamic_cast<const engine::String*>(result);
    Json::Value value;
    if (!text || !json::parse(text->str(), value)) return false;
    // A JSON true or false is kept out explicitly, so it can't pass for 1 or 0.
    if (json::isIntegral(value) && !value.isBool()) {
        // A number above the int64_t range fits only the unsigned type and is refused before
        // asInt64 has to convert it.
        if (value.isUInt64() && !value.isInt64()) return false;
        balance = value.asInt64();
        return balance >= 0;
    }
    if (!json::isString(value)) return false;
    const std::string digits = json::asString(value);
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    // 18 digits always fit, as the largest int64_t has 19, so strtoll can't overflow. Signs,
    // blanks and dots fail the digit test: "250" is read as 250, "-5" and "2.5" are refused.
    if (digits.empty() || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), isDigit)) return false;
    balance = std::strtoll(digits.c_str(), nullptr, 10);
    return true;
}

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text would be found at every position. The order's user id comes in this way
    // and may be empty.
    if (what.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text doesn't loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

// The order is a priority: paymentResultHandler takes the options of the first gateway here that
// has any, and ignores the rest.
const char* const PaymentController::kGateways[7] = {"alipayMobile",    "91MOBILE",       "baiduMobile", "xiaomiMobile",
                                                     "wandoujiaMobile", "qihoo360Mobile", "padaMobile"};

PaymentController::~PaymentController() { detachTable(); }

// Null without a view; the callers test it, so they may run before the view exists or after it is
// gone.
ce::CETableView* PaymentController::table() const {
    PaymentView* view = getView();
    return view ? view->getTableView() : nullptr;
}

void PaymentController::detachTable() {
    if (ce::CETableView* list = table()) {
        list->setDataSource(nullptr);
        list->setDelegate(nullptr);
    }
}

bool PaymentController::init() {
    if (!ScreenController::init()) return false;
    if (ce::CETableView* list = table()) {
        list->setDataSource(this);
        list->setDelegate(this);
    }
    return true;
}

void PaymentController::unload() {
    detachTable();
    ScreenController::unload();
    // The replies of what was out will not come: the order's button goes back to
    // use, and the store order waits again at the head of the queue.
    if (orderPending_) endOrder();
    if (confirmationOut_) {
        confirmationOut_ = false;
        // Its waiting time was already over when it was sent, so the next run of doPaymentSchedule
        // sends it again without a new delay. The front keeps it ahead of the orders that came
        // later.
        pendingStoreOrders_.push_front(confirming_);
    }
}

// ---- entering and leaving

void PaymentController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // The countdown runs only while the page is shown. It needs no catching up afterwards, as
    // entering loads the list and its remaining times anew.
    scheduler()->scheduleSelector(SCHEDULE_FN(PaymentController::timerHandler), this, kTimerInterval, false);
    syncPaymentList();
}

void PaymentController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    scheduler()->unscheduleSelector(SCHEDULE_FN(PaymentController::timerHandler), this);
    // A later leave moves the sync: the balance is read once, 6 s after the last.
    scheduler()->unscheduleSelector(SCHEDULE_FN(PaymentController::delaySyncGold), this);
    scheduler()->scheduleSelector(SCHEDULE_FN(PaymentController::delaySyncGold), this, kGoldSyncDelay, 0, 0.0f,
                                  false);
    _clearData();
}

void PaymentController::delaySyncGold(float) {
    scheduler()->unscheduleSelector(SCHEDULE_FN(PaymentController::delaySyncGold), this);
    syncGold();
}

void PaymentController::_clearData() {
    setOptionBoard(nullptr);
    setPromotion(nullptr);
    setPaymentType(0);
    setProductArray(nullptr);
    // Comes last, so the table counts its rows when the products are already gone and gets 0.
    reloadTable();
}

void PaymentController::reloadTable() {
    if (ce::CETableView* list = table()) list->reloadData();
}

// ---- the list

void PaymentController::syncPaymentList() {
    // The old rows go before the request is sent, so none of them can be bought while it runs, and
    // a failed request leaves an empty table.
    _clearData();
    promotedCount_ = 0;
    const std::string mac = PlatformUtil::getMacAddress();
    ce::showLoadingMsg(LOC_TEXT("VC_PAYMENT_001"));
    GameData* data = GameData::getInstance();
    MasterService* master = MasterService::getInstance();
    master->addCurrentListener(this, SERVICE_FN(PaymentController::getPaymentResult),
                               SERVICE_FN(PaymentController::getPaymentFault));
    master->paymentList(data->getGameId(), "", mac, userId(data->getLeadingActor()));
}

void PaymentController::getPaymentResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<ServiceVO*>(reply);
    // There are three ways out: a board leads on to the promotions, an accepted reply without a
    // board shows its own message, and a refused reply is reported like a lost connection.
    if (envelope && envelope->getOK()) {
        if (auto* board = dynamic_cast<TopupOptionBoard*>(envelope->getMessage())) {
            // Kept in the controller because it is needed only when the promotions have answered,
            // in paymentResultHandler.
            setOptionBoard(board);
            setPaymentType(board->getStatus());
            // The loading message stays for the promotions.
            GameService* game = GameService::getInstance();
            game->addCurrentListener(this, SERVICE_FN(PaymentController::topupOptionPromotionResult),
                                     SERVICE_FN(PaymentController::topupOptionPromotionFault));
            game->topupOptionPromotion();
            return;
        }
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT("IOS_MM_002"), kMessageSeconds);
        return;
    }
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void PaymentController::getPaymentFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void PaymentController::topupOptionPromotionResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        setPromotion(dynamic_cast<engine::Array*>(envelope->getResultData()));
    }
    // Runs for a refused reply too: the promotions are still null from _clearData then, and the
    // plain options are listed alone. If the page was left meanwhile, the board is null and the
    // list becomes empty.
    paymentResultHandler(getOptionBoard());
}

// Unlike a refused reply, a fault builds no list: the table stays empty until the next
// syncPaymentList.
void PaymentController::topupOptionPromotionFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void PaymentController::paymentResultHandler(TopupOptionBoard* board) {
    engine::Dictionary* gateways = board ? board->getOptions() : nullptr;
    engine::Array* options = nullptr;
    // Lists are not merged. A gateway whose list is empty is passed over like one that is absent.
    for (const char* gateway : kGateways) {
        auto* list = gateways ? dynamic_cast<engine::Array*>(gateways->objectForKey(std::string(gateway))) : nullptr;
        if (list && list->count() > 0) {
            options = list;
            break;
        }
    }
    // A new array in any case, so that without options an empty list is set.
    engine::Array* products = engine::Array::create();
    promotedCount_ = 0;
    if (options) {
        // Sorts the board's own array in place, with the comparison the promoted rows get below.
        // The result is two sorted runs, the promoted one first.
        std::sort(options->begin(), options->end(), sortTopupGoldPrice);
        engine::Array* promoted = engine::Array::create();
        for (TopupOptionPromotionVO* promotion : engine::each<TopupOptionPromotionVO>(getPromotion())) {
            for (engine::Object* entry : *options) {
                auto* option = dynamic_cast<TopupOption*>(entry);
                if (!option) break;
                option->setPromotion(nullptr);
                // A promotion names its option by the gold amount: one with option id 660 goes to
                // the options whose getMoneyToken is 660, and may produce several rows.
                if (option->getMoneyToken() != promotion->getOptionId()) continue;
                // A copy, because the same option also stays in the list as a plain row, which
                // must carry no promotion: cell type and row height are chosen by getPromotion.
                // The array holds the copy after addObject, so the reference from copy() is given
                // back.
                auto* copy = static_cast<TopupOption*>(option->copy());
                copy->setPromotion(promotion);
                promoted->addObject(copy);
                copy->release();
            }
        }
        // The number of promoted rows at the head of the list; updateCellForCommon subtracts it to
        // find the position of a plain row.
        promotedCount_ = static_cast<int>(promoted->count());
        std::sort(promoted->begin(), promoted->end(), sortTopupGoldPrice);
        products->addObjectsFromArray(promoted);
        products->addObjectsFromArray(options);
    }
    setProductArray(products);
    reloadTable();
    // A new list shows its head.
    if (ce::CETableView* list = table()) list->scrollToTop(false);
}

void PaymentController::timerHandler(float dt) {
    engine::Array* products = getProductArray();
    if (!products || products->count() == 0) return;
    // Seconds to whole milliseconds, rounded: 0.9996 s counts as 1000 ms rather than 999.
    const int64_t elapsed = static_cast<int64_t>(dt * 1000.0f + 0.5f);
    // A promotion shared by several rows counts down once.
    std::set<TopupOptionPromotionVO*> counted;
    std::vector<unsigned> runOut;
    ce::CETableView* list = table();
    for (unsigned idx = 0; idx < products->count(); ++idx) {
        auto* option = dynamic_cast<TopupOption*>(products->objectAtIndex(idx));
        TopupOptionPromotionVO* promotion = option ? option->getPromotion() : nullptr;
        if (!promotion) continue;
        if (counted.insert(promotion).second) {
            const int64_t remain = promotion->getRemainTime();
            // A remainder that is used up exactly also ends the promotion: 1000 ms left and 1000
            // ms elapsed give -1, so the row goes in this run and never shows a time of 0.
            promotion->setRemainTime(remain > elapsed ? remain - elapsed : -1);
        }
        if (promotion->getRemainTime() <= 0) {
            runOut.push_back(idx);
            continue;
        }
        // A row without a cell on the screen is skipped; it gets its current time from
        // updateLongCellForCommon when it is shown.
        auto* cell = list ? dynamic_cast<LongPaymentViewCell*>(list->cellAtIndex(idx)) : nullptr;
        if (cell) cell->getTimeInfoTL()->setString(timeLeft(promotion->getRemainTime()));
    }
    if (runOut.empty()) return;
    // From the highest index down, so the remaining indexes stay valid: with 0 and 2 to remove,
    // taking 0 first would move the row at 2 to 1.
    for (auto idx = runOut.rbegin(); idx != runOut.rend(); ++idx) products->removeObjectAtIndex(*idx);
    // Rows without a promotion were skipped above, so the ones removed all belong to the promoted
    // head of the list.
    promotedCount_ = std::max(0, promotedCount_ - static_cast<int>(runOut.size()));
    // The rows the player looks at stay where they are.
    if (list) list->reloadDataAndFix();
}

// ---- the table

TopupOption* PaymentController::productAt(unsigned idx) const {
    engine::Array* products = getProductArray();
    return products && idx < products->count() ? dynamic_cast<TopupOption*>(products->objectAtIndex(idx)) : nullptr;
}

engine::Size PaymentController::tableCellSizeForIndex(engine::TableView* table, unsigned idx) {
    TopupOption* option = productAt(idx);
    // Chosen by the same test as the cell type in tableCellAtIndex. If the two differed, a row
    // would get the height of the other kind.
    const float height = option && option->getPromotion() ? LongPaymentViewCell::kHeight : PaymentViewCell::kHeight;
    return engine::Size(table ? table->getViewSize().width : 0, height);
}

unsigned PaymentController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* products = getProductArray();
    return products ? products->count() : 0;
}

engine::TableViewCell* PaymentController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    TopupOption* option = productAt(idx);
    // The table hands back a spare cell of either kind. When it isn't the kind this row needs, the
    // cast gives null and a new cell is made.
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    const std::string unit = LOC_TEXT("VC_PAYMENT_003");
    if (option && option->getPromotion()) {
        auto* cell = dynamic_cast<LongPaymentViewCell*>(reused);
        if (!cell) cell = LongPaymentViewCell::create();
        if (cell) updateLongCellForCommon(cell, idx, unit);
        return cell;
    }
    auto* cell = dynamic_cast<PaymentViewCell*>(reused);
    if (!cell) cell = PaymentViewCell::create();
    if (cell && option) updateCellForCommon(cell, idx, unit);
    return cell;
}

void PaymentController::updateCellForCommon(PaymentViewCell* cell, unsigned idx, const std::string& unit) {
    TopupOption* option = productAt(idx);
    if (!option) return;
    const int64_t baseGold = option->getAmount() * kGoldPerUnit;
    cell->setGoldAmountString(std::to_string(baseGold));
    // getMoneyToken is the whole gold, bonus included: an amount of 100 is worth 600, so a token
    // of 660 shows a bonus of 60. A token of 600 leaves the text empty, which also wipes what a
    // reused cell showed before.
    const int64_t bonus = option->getMoneyToken() - baseGold;
    cell->setAddGoldAmountString(bonus >= 1 ? LOC_TEXT("VC_PAYMENT_015") + " " + std::to_string(bonus) : "");
    ce::CEButton* button = cell->getPurchaseButton();
    button->setTitleForState(buttonTitle(LOC_TEXT("VC_PAYMENT_013"), unit, option->getAmount()), ce::kCEItemStateAll);

    GridTileItem* picture = cell->getSpiritItem();
    // Counted from the first plain row, in a signed type because idx may be the smaller one:
    // behind 2 promoted rows, index 2 has position 0 and gets the first picture, index 8 has
    // position 6 and gets none.
    const long position = static_cast<long>(idx) - promotedCount_;
    if (position >= 0 && position < static_cast<long>(std::size(kRowPictures))) {
        picture->setContentImage(ZQUtils::getDisplayFrameByString(kRowPictures[position], kUnknownPicture));
        picture->setBorderImage(GameUtil::getDefaultBorderSP());
    } else {
        // Cleared explicitly, as a reused cell may still show the picture of another position.
        picture->setContentImage(nullptr);
        picture->setBorderImage(nullptr);
    }
    bindBuyButton(button, option);
}

void PaymentController::updateLongCellForCommon(LongPaymentViewCell* cell, unsigned idx, const std::string& unit) {
    TopupOption* option = productAt(idx);
    TopupOptionPromotionVO* promotion = option ? option->getPromotion() : nullptr;
    if (!promotion) return;
    // What the purchase gives: the gold, and the last currency award when it adds any.
    const std::string gold = fontOpen("0xffff00", kBuyInfoSize) +
                             RTLabel::escape(LOC_TEXT("V_PAYMENT_001")) + " " +
                             std::to_string(option->getMoneyToken()) + "</font>" + std::string(59, ' ') +
                             "<img src='icon_gold.png' type='2'/>";
    std::string buyInfo = gold;
    engine::Array* items = engine::Array::create();
    for (AcquisitionVO* award : engine::each<AcquisitionVO>(promotion->getAwards())) {
        if (award->getTargetType() == kCurrencyAward) {
            const AcquisitionValueBean* amount = award->getAmount();
            const int64_t value = amount ? amount->getBaseValue() : 0;
            // Starts over from the plain gold text, so currency awards replace one another instead
            // of adding up: 50 and then 20 shows +20, and 50 and then 0 shows no extra.
            buyInfo = gold;
            if (value > 0) {
                buyInfo += " " + fontOpen("0xffff00", kBuyInfoSize) + " +" + std::to_string(value) + "</font>" +
                           std::string(59, ' ') + "<img src='" +
                           RTLabel::escape(GameUtil::getCurrencyImageName(award->getTargetId())) + "' type='2'/>";
            }
        } else if (AcquisitionVO::isArticleTarget(award->getTargetType()) && award->getArticle()) {
            items->addObject(award);
        }
    }
    cell->getBuyInfoRTL()->setString(buyInfo);
    GridTile* grid = nullptr;
    // One row with a column for each article.
    if (items->count() > 0) {
        grid = GridTile::create(this, 1, static_cast<int>(items->count()), kGridGap, kGridGap);
        if (grid) grid->setGridData(items);
    }
    // Also called with null, so a reused cell loses the articles of the promotion it showed
    // before.
    cell->setArticleGT(grid);
    // The title is data from the promotion, so it is escaped: a "<" in it must not be read as
    // markup.
    cell->getTitleInfoRTL()->setString(fontOpen("0xffffff", kTitleSize) + RTLabel::escape(promotion->getTitle()) +
                                       "  </font>");
    ce::CEButton* button = cell->getPurchaseButton();
    button->setTitleForState(buttonTitle(LOC_TEXT("VC_PAYMENT_014"), unit, option->getAmount()), ce::kCEItemStateAll);
    cell->getTimeInfoTL()->setString(timeLeft(promotion->getRemainTime()));
    bindBuyButton(button, option);
}

void PaymentController::bindBuyButton(ce::CEButton* button, TopupOption* option) {
    // The option travels with the button: doPaymentButtonCallBack reads it back from there and not
    // from a row index, which may have moved since a promotion ran out.
    button->setUserObject(option);
    button->setTarget(this, MENU_FN(PaymentController::doPaymentButtonCallBack));
    // A reused row's button may be the one whose order is out.
    button->setEnabled(!(orderPending_ && orderButton_.get() == button));
}

// ---- orders

void PaymentController::doPaymentButtonCallBack(engine::Object* sender) {
    auto* button = dynamic_cast<ce::CEButton*>(sender);
    if (!button) return;
    if (orderPending_) {
        engine::androidLog(engine::kLogInfo, kTag, "an order is out: the buy button waits for its answer");
        return;
    }
    button->setEnabled(false);
    // Remembered before the order is sent, because endOrder finds the button to enable again
    // through orderButton_. When addOrder sends nothing, endOrder undoes both steps here.
    orderButton_.set(button);
    if (!addOrder(dynamic_cast<TopupOption*>(button->getUserObject()))) endOrder();
}

bool PaymentController::addOrder(TopupOption* option) {
    if (!option) return false;
    GameData* data = GameData::getInstance();
    const MSGameUserInitDataVO* account = data->getGameUserData();
    const MSGameUserVO* gameUser = account ? account->getGameUser() : nullptr;
    // Without an account the order goes out with an empty session; missing records of the actor
    // and the server are likewise sent as id 0.
    const std::string session = gameUser ? gameUser->getSessionId() : std::string();
    ce::showLoadingMsg(LOC_TEXT("VC_PAYMENT_007"));
    setOrderTopupOption(option);
    // Set before the request, so that an answer finds the order marked as out and endOrder clears
    // it.
    orderPending_ = true;
    const LeadingActorVO* actor = data->getLeadingActor();
    const InitialBean* bean = data->getInitialBean();
    MasterService* master = MasterService::getInstance();
    master->addCurrentListener(this, SERVICE_FN(PaymentController::addOrderResult),
                               SERVICE_FN(PaymentController::addOrderFault));
    master->addOrder(data->getGameId(), userId(actor), option->getId(), actor ? actor->getId() : 0,
                     bean ? bean->getServerId() : 0, session, data->getChannelSource(),
                     PlatformUtil::getMacAddress());
    return true;
}

void PaymentController::endOrder() {
    orderPending_ = false;
    // The table may have given this button to another row since. Enabling it is still right, as no
    // order is out any more. The cast gives null when no button is remembered, so a call without
    // an order does no harm.
    if (auto* button = dynamic_cast<ce::CEButton*>(orderButton_.get())) button->setEnabled(true);
    orderButton_.set(nullptr);
}

void PaymentController::addOrderResult(engine::Object* reply) {
    ce::removeMsg();
    // Comes before the reply is looked at, so the button is usable again on each way out below.
    endOrder();
    auto* envelope = dynamic_cast<ServiceVO*>(reply);
    auto* order = envelope && envelope->getOK() ? dynamic_cast<TopupOrder*>(envelope->getMessage()) : nullptr;
    if (!order) {
        // Without its order an accepted request cannot go on: it failed.
        ce::showFailMsg(LOC_TEXT("VC_PAYMENT_008"), kMessageSeconds);
        return;
    }
    addOrderResult_AndroidHandler(order);
}

void PaymentController::addOrderFault(engine::Object*) {
    ce::removeMsg();
    endOrder();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

void PaymentController::addOrderResult_AndroidHandler(TopupOrder* order) {
    if (order && order->getPaymentMethod() == kWebPaymentMethod) aliPayTopupOrderHandler(order);
}

void PaymentController::aliPayTopupOrderHandler(TopupOrder* order) {
    const std::string& page = order->getData();
    // The address comes with the order from the server; anything but a web address is kept from
    // the web view and reported as a failed order.
    if (!PlatformUtil::isWebAddress(page)) {
        engine::androidLog(engine::kLogError, kTag, "the order's payment page is no http or https address: not opened");
        ce::showFailMsg(LOC_TEXT("VC_PAYMENT_008"), kMessageSeconds);
        return;
    }
    PlatformUtil::openWebView(page, 1);
}

// ---- store results

void PaymentController::doNdComPaymentResult(int64_t orderId, const std::string& userId) {
    // Order ids start at 1, so 0 and negative values are turned away before the overlay is shown
    // or anything is queued.
    if (orderId <= 0) {
        engine::androidLog(engine::kLogError, kTag, "a store payment result without a valid order id: not confirmed");
        return;
    }
    // The store may hand the same result over again: one confirmation stands for it.
    const auto same = [orderId](const StoreOrder& order) { return order.orderId == orderId; };
    // Looks at the order being confirmed as well as at the waiting ones, since the former has
    // already left the queue. Once its confirmation has ended, the same id is accepted again.
    if ((confirmationOut_ && same(confirming_)) ||
        std::any_of(pendingStoreOrders_.begin(), pendingStoreOrders_.end(), same)) {
        engine::androidLog(engine::kLogWarn, kTag, "a store payment result already waits for its confirmation: skipped");
        return;
    }
    // Its own overlay: the shared loading message goes with any screen's reply.
    ce::showOwnLoading();
    pendingStoreOrders_.push_back(StoreOrder{orderId, userId, 0.0f});
    engine::Scheduler* clock = scheduler();
    // One schedule serves the whole queue. The interval of 0 runs it each frame until it finds
    // nothing to do and removes itself.
    if (!clock->isScheduled(SCHEDULE_FN(PaymentController::doPaymentSchedule), this)) {
        clock->scheduleSelector(SCHEDULE_FN(PaymentController::doPaymentSchedule), this, 0.0f, false);
    }
}

void PaymentController::doPaymentSchedule(float dt) {
    // Orders gather waiting time even while another confirmation is out, so a second one can
    // follow the first without a full delay of its own.
    for (StoreOrder& order : pendingStoreOrders_) order.waited += dt;
    if (confirmationOut_) return;
    if (pendingStoreOrders_.empty()) {
        scheduler()->unscheduleSelector(SCHEDULE_FN(PaymentController::doPaymentSchedule), this);
        return;
    }
    // The front order has waited longest, so while it isn't due none behind it is.
    if (pendingStoreOrders_.front().waited < kStoreConfirmDelay) return;
    // Copied before pop_front destroys it. confirming_ keeps the order for the request, for
    // comparison with repeated results, for the log and for unload.
    confirming_ = pendingStoreOrders_.front();
    pendingStoreOrders_.pop_front();
    confirmationOut_ = true;
    MasterService* master = MasterService::getInstance();
    master->addCurrentListener(this, SERVICE_FN(PaymentController::reCallBy91OrderResult),
                               SERVICE_FN(PaymentController::reCallBy91OrderFault));
    master->reCallBy91OrderId(confirming_.orderId, confirming_.userId, kStoreSourceId);
}

void PaymentController::endConfirmation() {
    confirmationOut_ = false;
    // The overlay was shown for the queue as a whole, so it stays until the last waiting order has
    // been answered.
    if (pendingStoreOrders_.empty()) ce::removeOwnLoading();
}

// Takes the order id and the user id of the order being confirmed out of a text for the log:
// "order 123 unknown" for order 123 becomes "order <redacted> unknown".
std::string PaymentController::redacted(const std::string& text) const {
    std::string safe = text;
    replaceAll(safe, std::to_string(confirming_.orderId), kRedacted);
    replaceAll(safe, confirming_.userId, kRedacted);
    return safe;
}

void PaymentController::reCallBy91OrderResult(engine::Object* reply) {
    // Built while confirming_ still is the order this reply belongs to. After endConfirmation the
    // next run of doPaymentSchedule may put another one there.
    const std::string logged = [&] {
        auto* envelope = dynamic_cast<ServiceVO*>(reply);
        const ServiceErrorVO* error = envelope ? envelope->getError() : nullptr;
        return error ? redacted(error->getErrorMessage()) : std::string();
    }();
    endConfirmation();
    auto* envelope = dynamic_cast<ServiceVO*>(reply);
    if (envelope && envelope->getOK()) {
        ce::showInfoMsg(LOC_TEXT("VC_PAYMENT_009"), kMessageSeconds);
        // The balance is read at once here, without the delay that follows leaving the page.
        syncGold();
        return;
    }
    const ServiceErrorVO* error = envelope ? envelope->getError() : nullptr;
    // A refusal has its own message and isn't logged; other errors share one message and leave
    // their redacted text in the log.
    if (error && error->getErrorCode() == kStoreOrderRefused) {
        ce::showInfoMsg(LOC_TEXT("VC_PAYMENT_010"), kStoreOutcomeSeconds);
        return;
    }
    ce::showInfoMsg(LOC_TEXT("VC_PAYMENT_011"), kStoreOutcomeSeconds);
    if (error) engine::log("\n\n==========> %s", logged.c_str());
}

void PaymentController::reCallBy91OrderFault(engine::Object*) {
    // The order isn't queued again: it left the queue when it was sent, and only unload puts one
    // back.
    endConfirmation();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

// ---- the gold

void PaymentController::syncGold() {
    GameService* game = GameService::getInstance();
    // No fault handler is given, so a failed request shows no message from here and the gold stays
    // as it was.
    game->addCurrentListener(this, SERVICE_FN(PaymentController::syncGoldResult), nullptr);
    game->syncGold();
}

void PaymentController::syncGoldResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) return;
    int64_t balance = 0;
    // `balance` is local, so a reply that can't be read leaves the actor's gold unchanged instead
    // of setting it to 0.
    if (!readBalance(envelope->getResultData(), balance)) {
        engine::androidLog(engine::kLogError, kTag, "syncGold: the balance is no whole number of 0 or more");
        return;
    }
    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setGold(balance);
}
