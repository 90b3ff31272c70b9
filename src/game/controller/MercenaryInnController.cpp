/*
 * Runs the inn's draws. Entering the page asks for the dashboard, and each record received is
 * attached to its draw button; a touch reads the record back from there to find the draw id and
 * the price. A single draw carries its type and cost from the touch to the reply, so what is
 * deducted matches what was sent, while a multi draw is charged from the record in its reply. A
 * one-second tick lowers the cooldowns locally and can turn a paid option free. The result pages'
 * continue buttons enter through the same touch handlers.
 */
#include "game/controller/MercenaryInnController.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "Models/CEObject.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/SimpleAwardVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/controller/MercenaryDrawController.h"
#include "game/controller/MercenaryMultiDrawController.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MercenaryCard.h"
#include "game/view/MercenaryDrawView.h"
#include "game/view/MercenaryMultiDrawView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

const char* const kTag = "MercenaryInnController";
// Draws are paid in gold and token.
constexpr int kCurrencyGoldAndToken = 3;
// Used only for the warning about an unexpected dashboard size; the records are painted whatever
// their number.
constexpr int kDashboardRecords = 4;
constexpr int kJoinsParty = 1;
constexpr int kTargetTypeMercenary = 6;
constexpr int kCentreSide = DialogView::kAlignCenter;
constexpr float kMessageSeconds = 1.5f;
constexpr const char* kFreeColour = "0x00ff00";
constexpr float kFreeTextSize = 10.0f;
constexpr float kMultiPriceSize = 11.0f;

// Status 0 means accepted, so a reply of the wrong type must read as something else: -1 sends it
// down the failure path.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

// Null for a button that carries no record, as after onViewExit, so a touch before the next
// dashboard arrives starts no draw.
ActorInnMercenaryDrawRecordVO* recordOf(engine::Node* button) {
    return button ? dynamic_cast<ActorInnMercenaryDrawRecordVO*>(button->getUserObject()) : nullptr;
}

int64_t drawCostOf(const ActorInnMercenaryDrawRecordVO* record) {
    const InnMercenaryDrawConfigVO* config = record ? record->getDrawConfig() : nullptr;
    // A record without a config costs 0, which canPay accepts for any balance that is not
    // negative.
    return config ? config->getDrawCost() : 0;
}

std::string priceText(int64_t cost) {
    // The cast matches %lld on platforms where int64_t is not long long.
    return engine::formatString("<img src='icon_token.png' type='2' /><font>  %lld</font>",
                                static_cast<long long>(cost));
}

std::string freeText(const std::string& count) {
    // The label parses markup, so the localized words are escaped before they go between the tags.
    // The count is built from numbers by the callers, such as "2" or "3/5", and goes in as it is.
    return engine::formatString("<font color='%s' size='%f'>%s %s %s</font>", kFreeColour, kFreeTextSize,
                                RTLabel::escape(LOC_TEXT("VC_MERCENARYINN_002")).c_str(), count.c_str(),
                                RTLabel::escape(LOC_TEXT("VC_MERCENARYINN_003")).c_str());
}

int idOf(engine::Object* mercenary) {
    auto* definition = dynamic_cast<MercenaryVO*>(mercenary);
    // The smallest int puts an object that is not a mercenary at the end of the descending order.
    return definition ? definition->getId() : std::numeric_limits<int>::min();
}

bool higherIdFirst(engine::Object* a, engine::Object* b) { return idOf(a) > idOf(b); }

// Also tells the player: when the balance is short it opens the alert itself, so callers only have
// to return. A balance of 100 pays a cost of 100; 99 does not.
bool canPay(int64_t cost) {
    if (LeadingActorUtil::getCurrencyAmountByType(kCurrencyGoldAndToken) >= cost) return true;
    GameUtil::getInstance()->alertViewForGoldNotEnough();
    return false;
}

// A draw continued from a result page finds that page running. It has been repainted by its new
// result and must not be pushed a second time.
void pushWhenNotShown(DialogView* page) {
    if (page && !page->isRunning()) TMView::getInstance()->pushView(page, kCentreSide);
}

// The mercenaries of the reply that join the party at once go into the leading
// actor's list; the others are in stock.
void __putMercenaryIntoLeadingActor(InnMercenaryDrawResult* result) {
    // The reply can hold a mercenary on its own and others in a list; both places are read with
    // the same status test.
    ActorMercenaryVO* first = result->getMercenary();
    if (first && first->getStatus() == kJoinsParty) LeadingActorUtil::addActorMercenary(first);
    for (ActorMercenaryVO* mercenary : engine::each<ActorMercenaryVO>(result->getMercenaries())) {
        if (mercenary->getStatus() == kJoinsParty) LeadingActorUtil::addActorMercenary(mercenary);
    }
}

// The drawn mercenary flies in as an award.
void __showflyMercenaryGTI(InnMercenaryDrawResult* result) {
    // The award effect takes simple awards, so the drawn mercenary is converted step by step: its
    // definition, a basic record filled from that, then an award around the record. If a step
    // yields nothing, only the effect is left out; the draw itself is already settled.
    ActorMercenaryVO* drawn = result->getMercenary();
    MercenaryVO* definition = drawn ? drawn->getMercenary() : nullptr;
    MercenaryBasicVO* basic = MercenaryBasicVO::createWithJsonValue(Json::Value(Json::objectValue));
    if (!definition || !basic) return;
    basic->transformFromMercenary(definition);
    SimpleAwardVO* award = SimpleAwardVO::create(basic);
    if (!award) return;
    award->setTargetType(kTargetTypeMercenary);
    engine::Array* awards = engine::Array::create();
    awards->addObject(award);
    GameUtil::showScreenAwardEffectWithSimpleAwards(awards);
}

}  // namespace

int MercenaryInnController::drawIdOf(const ActorInnMercenaryDrawRecordVO* record) {
    const InnMercenaryDrawConfigVO* config = record ? record->getDrawConfig() : nullptr;
    return config ? config->getId() : 0;
}

bool MercenaryInnController::init() {
    if (!ScreenController::init()) return false;
    MercenaryInnView* view = getView();
    if (!view) return false;
    // The three options share one handler, which tells them apart by the record on the touched
    // button.
    for (MercenaryInnViewItem* item : {view->getNormalDrawItem(), view->getExcellentDrawItem(), view->getPerfectDrawItem()}) {
        item->getDrawBtn()->setTarget(this, MENU_FN(MercenaryInnController::onDrawButtonTouched));
    }
    view->getMultiDrawBtn()->setTarget(this, MENU_FN(MercenaryInnController::onMutilDrawButtonTouched));
    return true;
}

void MercenaryInnController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Asked at each entry, because leaving the page took the records off the buttons and the tick
    // does not count while the page is not running.
    doGetActorInnMercenaryDrawDashboard();
}

void MercenaryInnController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    MercenaryInnView* view = getView();
    if (!view) return;
    // Without their records the buttons start no draw, so an old price or free count cannot be
    // used when the page opens again.
    for (MercenaryInnViewItem* item : {view->getNormalDrawItem(), view->getExcellentDrawItem(), view->getPerfectDrawItem()}) {
        item->getDrawBtn()->setUserObject(nullptr);
    }
    view->getMultiDrawBtn()->setUserObject(nullptr);
}

// Gives null for the multi draw as well as for unknown ids, since the multi draw has no option
// item; callers test for kMultiDraw first.
MercenaryInnViewItem* MercenaryInnController::optionOfDraw(int drawId) const {
    MercenaryInnView* view = getView();
    if (!view) return nullptr;
    switch (drawId) {
        case kNormalDraw:
            return view->getNormalDrawItem();
        case kExcellentDraw:
            return view->getExcellentDrawItem();
        case kPerfectDraw:
            return view->getPerfectDrawItem();
        default:
            return nullptr;
    }
}

// ---- the dashboard

void MercenaryInnController::doGetActorInnMercenaryDrawDashboard() {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    // The listener pair is registered before the request is sent. Draws go through draws_ instead,
    // because their reply also needs the type and cost of its own request.
    service->addCurrentListener(this, SERVICE_FN(MercenaryInnController::getInnMercenaryResult),
                                SERVICE_FN(MercenaryInnController::getInnMercenaryFault));
    service->innMercenaryList();
}

void MercenaryInnController::getInnMercenaryResult(engine::Object* reply) {
    // Done ahead of the early returns, so the loading message goes away on failure too.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
        return;
    }
    if (auto* dashboard = dynamic_cast<ActorInnMercenaryDrawDashboard*>(envelope->getResultData())) {
        engine::Array* records = dashboard->getRecords();
        const unsigned count = records ? records->count() : 0;
        // The server's to get right, not an assertion's: each record it sent paints
        // its own draw, the others keep what they show.
        if (count != kDashboardRecords) {
            engine::androidLog(engine::kLogWarn, kTag, "the dashboard holds %u draw records, not %d", count,
                               kDashboardRecords);
        }
        for (ActorInnMercenaryDrawRecordVO* record : engine::each<ActorInnMercenaryDrawRecordVO>(records)) {
            _refreshInnViewWithData(record);
        }
    }
    // Reached for each reply that passed the status check, even one that carried no dashboard.
    ZQAI::getAI()->maskCall_Hire(2);
}

// Serves the draws as well as the dashboard; nothing is charged on this path.
void MercenaryInnController::getInnMercenaryFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

// Paints the one draw the record belongs to. It runs for each dashboard record and again for the
// record in a single draw's reply. An id that matches none of the four draws paints nothing.
void MercenaryInnController::_refreshInnViewWithData(ActorInnMercenaryDrawRecordVO* record) {
    const int drawId = drawIdOf(record);
    if (drawId == kMultiDraw) {
        _setMutilDraw(record, getView());
    } else if (MercenaryInnViewItem* item = optionOfDraw(drawId)) {
        _setDraw(record, item);
    }
}

void MercenaryInnController::_setDraw(ActorInnMercenaryDrawRecordVO* record, MercenaryInnViewItem* item) {
    // The record must be on the button before _updateInnViewItem runs, because that method reads
    // it back from there and not from a parameter.
    item->getDrawBtn()->setUserObject(record);
    InnMercenaryDrawConfigVO* config = record->getDrawConfig();
    item->getDrawName()->setColor(GameUtil::getGradeColor(drawIdOf(record)));
    item->getDrawName()->setString(config->getName());
    item->getDrawInfo()->setString(config->getDescription());
    // The record gives milliseconds and the item counts whole seconds, so 90500 is kept as 90. The
    // tick lowers this number, not the record's.
    item->setCdRemainsSecond(record->getCdRemains() / 1000);
    _updateInnViewItem(item);
}

// Decides whether the next draw is paid or free and writes the price and the line below it. The
// order of the tests matters: a running cooldown wins over free draws that are left, and the daily
// limit is looked at only once the cooldown has ended.
void MercenaryInnController::_updateInnViewItem(MercenaryInnViewItem* item) {
    ActorInnMercenaryDrawRecordVO* record = recordOf(item->getDrawBtn());
    InnMercenaryDrawConfigVO* config = record ? record->getDrawConfig() : nullptr;
    if (!config) return;
    ce::CELabelTTFStroke* remainLine = item->getFreeDrawRemainTime();
    RTLabel* price = item->getDrawPrice();
    // Paid is the starting assumption, and only the two free branches below replace it. The touch
    // handler relies on this type to know whether to check the balance.
    item->setRefreshInnType(MercenaryInnViewItem::kPaidDraw);
    const int64_t seconds = item->getCdRemainsSecond();
    if (seconds > 0) {
        // During the cooldown the option can still be drawn at its price, with the remaining time
        // shown beside it.
        price->setString(priceText(config->getDrawCost()));
        remainLine->setString(engine::formatString("%s %s", MyUtilities::toTimeString(seconds, ":").c_str(),
                                                   LOC_TEXT("VC_MERCENARYINN_001").c_str()));
        remainLine->setVisible(true);
        return;
    }
    const int dailyLimit = config->getDailyFreeLimit();
    if (dailyLimit < 1) {
        item->setRefreshInnType(MercenaryInnViewItem::kFreeDraw);
        // A limit below 1 means no daily limit, so the draw is free once the cooldown is over. The
        // number shown is what is left of the interval: 10 times with 3 used gives 7.
        price->setString(freeText(std::to_string(config->getIntervalFreeTimes() - record->getIntervalFreeCount())));
        remainLine->setVisible(false);
    } else if (record->getDailyFreeCount() >= dailyLimit) {
        // The day's free draws are used up, for instance 5 of 5, so the price returns with a fixed
        // text in place of the countdown.
        price->setString(priceText(config->getDrawCost()));
        remainLine->setString(LOC_TEXT("VC_MERCENARYINN_004"));
        remainLine->setVisible(true);
    } else {
        item->setRefreshInnType(MercenaryInnViewItem::kFreeDraw);
        // With a limit of 5 and 2 used this shows "3/5".
        price->setString(freeText(engine::formatString("%d/%d", dailyLimit - record->getDailyFreeCount(), dailyLimit)));
        remainLine->setVisible(false);
    }
}

void MercenaryInnController::_setMutilDraw(ActorInnMercenaryDrawRecordVO* record, MercenaryInnView* view) {
    if (!view) return;
    // Uses its own markup instead of priceText, because the multi draw's price has a set font
    // size.
    view->getMultiDrawPrice()->setString(engine::formatString(
        "<img src='icon_token.png' type='2' /> <font size='%f'> %lld</font>", kMultiPriceSize,
        static_cast<long long>(drawCostOf(record))));
    view->getMultiDrawBtn()->setUserObject(record);
    InnMercenaryDrawConfigVO* config = record->getDrawConfig();
    // The sort works on a separate array, so the order inside the config is left alone.
    engine::Array* offered = engine::Array::createWithArray(config->getMercenaries());
    std::sort(offered->begin(), offered->end(), higherIdFirst);
    // Offered ids 12, 40 and 7 become 40, 12, 7, so the highest id lands on the first card.
    updateMercenaryCardsWithMercenaries(view->getMercenaryCards(), offered);
}

// ---- the cards

void MercenaryInnController::updateMercenaryCardsWithMercenaries(engine::Array* cards, engine::Array* mercenaries) {
    // Cards and mercenaries are paired by index, so differing counts, such as 7 mercenaries for 8
    // cards, leave all the cards as they are instead of filling some of them.
    const bool matching = cards && mercenaries && cards->count() == mercenaries->count();
    if (!matching) {
        engine::androidLog(engine::kLogWarn, kTag, "%u mercenaries for %u cards; the cards stay",
                           mercenaries ? mercenaries->count() : 0, cards ? cards->count() : 0);
        return;
    }
    for (unsigned i = 0; i < cards->count(); ++i) {
        auto* card = dynamic_cast<MercenaryCard*>(cards->objectAtIndex(i));
        auto* mercenary = dynamic_cast<MercenaryVO*>(mercenaries->objectAtIndex(i));
        MonsterVO* monster = mercenary ? mercenary->getMonster() : nullptr;
        // An entry that cannot be shown skips its own card only; the index still moves on, so the
        // later pairs stay matched.
        if (!card || !monster) continue;
        card->getMercenaryGTI()->setContentImage(addition::role::getImage(monster));
        card->getMercenaryGTI()->setBorderImage(addition::role::getBorderImage(monster));
        const engine::Rgb colour = GameUtil::getGradeColor(monster->getGrade());
        card->getMercenaryName()->setColor(colour);
        card->getMercenaryName()->setString(monster->getName());
        card->getMercenaryLevel()->setColor(colour);
        card->getMercenaryLevel()->setString(GameUtil::getStars(monster->getGrade()));
        // The argument grows with the index, from 0 for the first card, so the cards turn one
        // after another and not all at once.
        card->playCardAnimate(static_cast<float>(i) * MercenaryMultiDrawView::kFlipInterval);
    }
}

// ---- the one-second tick

void MercenaryInnController::updateInnViewItemsPerSecond() {
    MercenaryInnView* view = getView();
    // The local countdown stands still while the page is not running. The dashboard asked for on
    // entry brings the server's values again.
    if (!view || !view->isRunning()) return;
    for (MercenaryInnViewItem* item : {view->getNormalDrawItem(), view->getExcellentDrawItem(), view->getPerfectDrawItem()}) {
        // Finished cooldowns are skipped, which keeps the number from going below 0 and avoids
        // repainting an unchanged option each second.
        if (item->getCdRemainsSecond() <= 0) continue;
        item->setCdRemainsSecond(item->getCdRemainsSecond() - 1);
        // When the last second goes from 1 to 0, this same call can already switch the option to
        // free.
        _updateInnViewItem(item);
    }
}

// ---- draws

void MercenaryInnController::onDrawButtonTouched(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The sender may be an inn button or the single-draw page's continue button. Both carry a draw
    // record, so the same steps serve both.
    ActorInnMercenaryDrawRecordVO* record = recordOf(button);
    if (!record) return;
    const int drawId = drawIdOf(record);
    // Looked up by draw id first, since the continue button does not sit inside one of the inn's
    // items. The parent is only a fallback for an id without an option.
    MercenaryInnViewItem* item = optionOfDraw(drawId);
    if (!item && button) item = dynamic_cast<MercenaryInnViewItem*>(button->getParent());
    if (!item) return;
    // Taken from the item and not from the record, because the tick may have ended the cooldown
    // since the record arrived.
    const int type = item->getRefreshInnType();
    const int64_t cost = drawCostOf(record);
    // A free draw skips the balance check, so it works without any gold or token.
    if (type == MercenaryInnViewItem::kPaidDraw && !canPay(cost)) return;
    doRefreshInnMercenary(drawId, {type, cost});
}

void MercenaryInnController::onMutilDrawButtonTouched(engine::Object* sender) {
    ActorInnMercenaryDrawRecordVO* record = recordOf(dynamic_cast<engine::Node*>(sender));
    if (!record || !canPay(drawCostOf(record))) return;
    // Paid at the price of the record its reply brings.
    doRefreshInnMercenary(kMultiDraw, {MercenaryInnViewItem::kPaidDraw, 0});
}

void MercenaryInnController::doRefreshInnMercenary(int drawId, const SentDraw& sent) {
    ce::showLoadingMsg("");
    // The type and cost are captured by value, so each reply settles with the terms of its own
    // request even if another draw is sent in between. Only the draw id and the type go to the
    // server; the cost stays here.
    draws_.listen(
        nullptr, [this, sent](engine::Object*, engine::Object* reply) { getRefreshInnMercenaryResult(sent, reply); },
        [this](engine::Object*, engine::Object* fault) { getInnMercenaryFault(fault); });
    GameService::getInstance()->refreshInnMercenary(drawId, sent.type);
    ZQAI::getAI()->maskCall_Hire(3);
}

// Handles the replies of single and multi draws. Nothing is added, charged or shown as drawn until
// the status is 0 and the result holds a mercenary.
void MercenaryInnController::getRefreshInnMercenaryResult(const SentDraw& sent, engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    const int status = statusOf(envelope);
    if (status != 0) {
        // Two statuses have their own message, one as a short notice and one as an alert to
        // confirm; the others use the general failure alert.
        if (status == kStatusDrawInfo) {
            ce::showInfoMsg(LOC_TEXT("VC_MERCENARYINN_005"), kMessageSeconds);
        } else if (status == kStatusDrawAlert) {
            ce::showAlert(LOC_TEXT("VC_MERCENARYINN_006"), LOC_TEXT("BTN_062"), nullptr, nullptr);
        } else {
            GameUtil::getInstance()->alertViewForOperateFail(status);
        }
        return;
    }
    auto* result = dynamic_cast<InnMercenaryDrawResult*>(envelope->getResultData());
    if (!result || !result->getMercenary()) {
        // Accepted without the mercenary drawn: nothing to add or show.
        engine::androidLog(engine::kLogError, kTag, "the draw reply holds no mercenary");
        ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), kMessageSeconds);
        return;
    }
    // Comes before the split into single and multi draw, so the party list is up to date for both
    // before a result page opens.
    __putMercenaryIntoLeadingActor(result);
    // The branch follows the record in the reply, not the id that was sent.
    const int drawId = drawIdOf(result->getRecord());
    if (drawId == kMultiDraw) {
        _afterMultiDraw(result);
    } else if (MercenaryInnViewItem* item = optionOfDraw(drawId)) {
        _afterDraw(result, item, sent);
    }
}

void MercenaryInnController::_afterDraw(InnMercenaryDrawResult* result, MercenaryInnViewItem* item,
                                        const SentDraw& sent) {
    // The price this draw was sent at: the option's state, and the record on its
    // button, may have turned since.
    if (sent.type == MercenaryInnViewItem::kPaidDraw) {
        LeadingActorUtil::consumeCurrency(sent.cost, kCurrencyGoldAndToken);
    }
    ActorInnMercenaryDrawRecordVO* record = result->getRecord();
    item->getDrawBtn()->setUserObject(record);
    // Shows the new cooldown and free counts on the option, which also sets the type the next
    // touch will read.
    _refreshInnViewWithData(record);
    MercenaryDrawController* page = ViewManager::getInstance()->getMercenaryDrawController();
    if (page) {
        // The result is set before the push. A page not yet running paints it on entry, and one
        // already running repaints through the setter.
        page->setMercenaryDrawResult(result);
        pushWhenNotShown(page->getView());
    }
    // Runs even when there is no result page to show.
    __showflyMercenaryGTI(result);
}

void MercenaryInnController::_afterMultiDraw(InnMercenaryDrawResult* result) {
    ActorInnMercenaryDrawRecordVO* record = result->getRecord();
    if (!record) return;
    // The price comes from the reply's record. The cost sent with a multi draw is 0 and is not
    // used here.
    LeadingActorUtil::consumeCurrency(drawCostOf(record), kCurrencyGoldAndToken);
    MercenaryMultiDrawController* page = ViewManager::getInstance()->getMercenaryMultiDrawController();
    // The new record goes on both the page's continue button and the inn's own button, so the next
    // multi draw checks the balance against the latest price from either place.
    if (MercenaryMultiDrawView* pageView = viewOf(page)) pageView->getContinueDrawBtn()->setUserObject(record);
    if (MercenaryInnView* view = getView()) view->getMultiDrawBtn()->setUserObject(record);
    if (page) {
        // As with the single draw, the page gets its result first and is pushed only if it is not
        // already running.
        page->setMercenaryDrawResult(result);
        pushWhenNotShown(page->getView());
    }
}
