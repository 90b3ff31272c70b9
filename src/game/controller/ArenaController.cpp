/*
 * Runs the arena page: it loads the dashboard, draws standing, awards and news from it, and plays
 * the challenge from matching to battle. Entering the page requests the dashboard, and its reply
 * first builds the news lines and then redraws the view; a received award requests it again. A
 * challenge goes from the button, through a confirmation when it costs something, to a request
 * whose reply already holds the candidates, the matched opponent and the battle report. Timers
 * then flick through the candidates before the battle starts. matching_ stays set all that while
 * and blocks a second challenge.
 */
#include "game/controller/ArenaController.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "Models/JsonAdapter.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/ArenaViewCell.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/RTLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"

namespace {

const char* const kTag = "ArenaController";
// These three names are the keys under which the dashboard's award dictionary holds the player's
// awards; awardOf looks them up.
const char* const kChallengeAward = "DAILY_CHALLENGE_CREDIT_RANKING";
const char* const kDailyAward = "DAILY_RANKING";
const char* const kWeeklyAward = "WEEKLY_RANKING";
// The best challenge rank and week rank that earn an award.
constexpr int kChallengeAwardRanks = 10;
constexpr int kWeeklyAwardRanks = 100;
// The news area of the player's own history.
constexpr int kOwnHistory = 2;
// The two content types that make a news line: a challenge the player made and one made against
// him.
constexpr int kChallengeNews = 1;
constexpr int kDefenceNews = 2;
constexpr float kMessageSeconds = 1.5f;
// The arena battle on the map scene: a player battle of the arena's mode.
constexpr int kPlayerBattle = 2;
constexpr int kArenaBattleMode = 6;
// The challenge price is paid in gold and token; the award is honour.
constexpr int kChallengeCurrency = LeadingActorUtil::kCurrencyGoldAndToken;
constexpr int kAwardCurrency = LeadingActorUtil::kCurrencyHonor;

// The matching animation's ticks, for the whole program: one animation runs at a
// time, and it outlives the page.
int matchTick = 0;

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

std::string decimal(int64_t value) { return MyUtilities::int2string(value); }

void setText(ce::CELabelTTFStroke* label, const std::string& text) {
    if (label) label->setString(text);
}

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Only the plus has to be added, as a negative number prints its own minus: 25 gives "+25", 0
// gives "+0" and -3 stays "-3".
std::string signOf(int amount) { return amount >= 0 ? "+" : ""; }

std::string escaped(const std::string& text) { return RTLabel::escape(text); }

// The news line of one message of the player's own history; empty when it makes
// none.
std::string newsLine(ArenaRollingMessageVO* message) {
    const int kind = message->getContentType();
    if (kind != kChallengeNews && kind != kDefenceNews) return std::string();
    // The text is split at slashes, and the parts after the first are the result and two amounts.
    // "x/1/25/-3" gives result 1, first 25 and second -3; the leading part is not used and parts
    // past the fourth are ignored.
    engine::Array* parts = MyUtilities::split(message->getMsg(), "/");
    int values[3] = {0, 0, 0};
    bool read = parts && parts->count() >= 4;
    // The loop condition includes read, so the first part that is no number ends the loop and the
    // whole message is refused.
    for (unsigned i = 0; read && i < 3; ++i) {
        const auto* part = dynamic_cast<const engine::String*>(parts->objectAtIndex(i + 1));
        read = part && MyUtilities::readInt(part->str(), values[i]);
    }
    if (!read) {
        engine::androidLog(engine::kLogWarn, kTag, "a news message is no result and two amounts: \"%s\"",
                           message->getMsg().c_str());
        return std::string();
    }
    const int result = values[0];
    const int first = values[1];
    const int second = values[2];
    // A result of 1 or more is a win in green, 0 a draw in white and anything below a loss in red;
    // the word on the next line is chosen by the same tests.
    const char* colour = result >= 1 ? "0x00C955" : result == 0 ? "0xFFFFFF" : "0xFF6668";
    const std::string word = LOC_TEXT(result >= 1 ? "VC_ARENA_005" : result == 0 ? "VC_ARENA_007" : "VC_ARENA_006");
    const std::string open = std::string("<font color='") + colour + "' size='9'>";
    // The line is markup for a rich text label, so names and localized texts are escaped before
    // they are joined in; a "<" in a player's name would otherwise be read as the start of a tag.
    std::string line = open + escaped(word) +
                       escaped(LOC_TEXT(kind == kChallengeNews ? "VC_ARENA_008" : "VC_ARENA_011")) +
                       "</font><font color='0xffffff' size='9'>" + escaped(message->getActorName()) + "</font>" +
                       open + "，" + escaped(LOC_TEXT("VC_ARENA_009")) + signOf(first) + std::to_string(first);
    // The second amount appears only for the player's own challenges, yet a defence message must
    // carry a readable one too, since all three numbers are checked above.
    if (kind == kChallengeNews) {
        line += "、" + escaped(LOC_TEXT("VC_ARENA_010")) + signOf(second) + std::to_string(second);
    }
    return line + "</font>";
}

}  // namespace

ArenaController::~ArenaController() {
    if (ArenaView* view = getView()) {
        // init made this controller the table's data source, so the pointer is taken back before
        // the controller goes and the table cannot call into a deleted object.
        if (view->getTableView()) view->getTableView()->setDataSource(nullptr);
    }
}

int ArenaController::getMatchTick() { return matchTick; }

bool ArenaController::init() {
    if (!ScreenController::init()) return false;
    ArenaView* view = getView();
    // A controller without a view still counts as initialised; it just has nothing to connect.
    if (!view) return true;
    if (view->getTableView()) view->getTableView()->setDataSource(this);
    view->getMatchingPlayerBtn()->setTarget(this, MENU_FN(ArenaController::onChallengeButtonTouched));
    view->getDrawRankBtn()->setTarget(this, MENU_FN(ArenaController::onYesterdayCreditAwardButton));
    view->getDrawCrediteBtn()->setTarget(this, MENU_FN(ArenaController::onYesterdayFinalCreditAwardButton));
    view->getDrawLastWeekBtn()->setTarget(this, MENU_FN(ArenaController::onWeekRankAwardButton));
    return true;
}

void ArenaController::unload() {
    if (ArenaView* view = getView()) {
        if (view->getTableView()) view->getTableView()->setDataSource(nullptr);
    }
    ScreenController::unload();
}

void ArenaController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    getArenaDashboard();
}

void ArenaController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // With the dashboard gone, the challenge button does nothing and the award buttons find no
    // award until the next visit's reply. A running match is not stopped here: its timers, its
    // result and matching_ are left as they are.
    setDashboardData(nullptr);
    clearOpponentCard();
}

// Puts the opponent's card back to its blank state, so the next visit does not open on the
// opponent of the last match.
void ArenaController::clearOpponentCard() {
    ArenaView* view = getView();
    if (!view) return;
    GridTileItem* tile = view->getPlayerGTI();
    tile->setContentImage(GameUtil::getBlankSP());
    tile->setBorderImage(GameUtil::getDefaultBorderSP());
    tile->setLabel("");
    setText(view->getPlayerNameTL(), "");
    setText(view->getPlayerCrediteTL(), "0");
    setText(view->getPlayerRankTL(), "0");
}

// ---- the news table

engine::Size ArenaController::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(ArenaView::kCellWidth, ArenaView::kCellHeight);
}

unsigned ArenaController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* lines = getArenaHistories();
    return lines ? lines->count() : 0;
}

engine::TableViewCell* ArenaController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<ArenaViewCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = ArenaViewCell::create();
    if (!cell) return nullptr;
    engine::Array* lines = getArenaHistories();
    const auto* line =
        lines && idx < lines->count() ? dynamic_cast<const engine::String*>(lines->objectAtIndex(idx)) : nullptr;
    // A reused cell still holds its old text, so an index past the lines is written as an empty
    // string.
    cell->getInfoTL()->setString(line ? line->str() : std::string());
    return cell;
}

// ---- the dashboard

void ArenaController::getArenaDashboard() {
    ce::showLoading();
    GameService* service = GameService::getInstance();
    // The listener is set before the request is sent. This also serves as the reload after an
    // award was received.
    service->addCurrentListener(this, SERVICE_FN(ArenaController::arenaDashboardResult),
                                SERVICE_FN(ArenaController::invokeServerFalut));
    service->getArenaDashboard();
}

void ArenaController::arenaDashboardResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope) return;
    auto* dashboard = dynamic_cast<ArenaDashboardVO*>(envelope->getResultData());
    if (!dashboard) {
        ScreenCommand::showMissingResult(kTag, "the dashboard");
        return;
    }
    setDashboardData(dashboard);
    // The lines must be built before refreshView, because its table reload asks for their count
    // and texts.
    parseArenaHistoryMsgs(dashboard->getMsgs());
    refreshView();
}

void ArenaController::invokeServerFalut(engine::Object* fault) {
    const auto* text = dynamic_cast<const engine::String*>(fault);
    // A fault that is not a string is passed on as null, so the alert gets no text from the
    // server.
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}

// Returns null when there is no dashboard, no award dictionary, no entry under the key or an entry
// of another type, so callers need a single check.
ArenaActorAward* ArenaController::awardOf(const char* type) const {
    ArenaDashboardVO* dashboard = getDashboardData();
    engine::Dictionary* awards = dashboard ? dashboard->getAwards() : nullptr;
    return awards ? dynamic_cast<ArenaActorAward*>(awards->objectForKey(type)) : nullptr;
}

void ArenaController::refreshView() {
    ArenaView* view = getView();
    ArenaDashboardVO* dashboard = getDashboardData();
    // A view without a parent is not on display, so a reply that comes after the page was left is
    // stored but not drawn.
    if (!view || !view->getParent() || !dashboard) return;

    if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
        GridTileItem* tile = view->getMyGTI();
        tile->setContentImage(addition::role::getImage(actor));
        tile->setBorderImage(addition::role::getBorderImage(actor));
        tile->setLabel(decimal(actor->getLevel() ? actor->getLevel()->getLevel() : 0));
        setText(view->getMyNameTL(), actor->getName());
    }
    setText(view->getMyCrediteTL(), decimal(dashboard->getCredit()));
    setText(view->getMyRankTL(), decimal(dashboard->getRanking()));

    // Challenges are free until the daily number is used up: with a maximum of 5, a count of 4
    // leaves the prompt blank, while a count of 5 shows the price of the next one.
    const bool free = dashboard->getChallengeCount() < dashboard->getDailyChallengeMax();
    setText(view->getPromptInfoTL(), free ? std::string() : LOC_FORMAT("VC_ARENA_001", dashboard->getChallengeCost()));
    setText(view->getTodayChallengeInfoTL(),
            decimal(dashboard->getChallengeCount()) + "/" + decimal(dashboard->getDailyChallengeMax()));
    setText(view->getTodayCrediteTL(), decimal(dashboard->getChallengeCredit()));
    setText(view->getCurRankTL(), decimal(dashboard->getChallengeRanking()));

    ArenaActorAward* challenge = awardOf(kChallengeAward);
    // The limit is inclusive: rank 10 shows the rank and the draw button, rank 11 the award text
    // in their place. The two sets are switched by the same flag, so they are never visible
    // together.
    const bool challengeRanked = challenge && challenge->getRanking() <= kChallengeAwardRanks;
    setVisible(view->getDailyRankAwardTL(), !challengeRanked);
    setVisible(view->getYesterdayRankTL(), challengeRanked);
    setVisible(view->getYesterdayRankVL(), challengeRanked);
    setVisible(view->getDrawRankBtn(), challengeRanked);
    if (challengeRanked) setText(view->getYesterdayRankVL(), decimal(challenge->getRanking()));

    ArenaActorAward* daily = awardOf(kDailyAward);
    setText(view->getYesterdayTotalCrediteTL(), daily ? decimal(daily->getCredit()) : "0");

    ArenaActorAward* weekly = awardOf(kWeeklyAward);
    // Works like the challenge award with its own limit: rank 100 shows the draw area, rank 101
    // the text.
    const bool weeklyRanked = weekly && weekly->getRanking() <= kWeeklyAwardRanks;
    setVisible(view->getWeekRankAwardTL(), !weeklyRanked);
    setVisible(view->getSmallDrawBg2(), weeklyRanked);
    if (weeklyRanked) setText(view->getLastWeekRankTL(), decimal(weekly->getRanking()));

    if (ce::CETableView* table = view->getTableView()) {
        table->reloadData();
        table->scrollToTop(false);
    }
}

void ArenaController::parseArenaHistoryMsgs(engine::Array* msgs) {
    engine::Array* lines = engine::Array::create();
    setArenaHistories(lines);
    const unsigned count = msgs ? msgs->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        auto* message = dynamic_cast<ArenaRollingMessageVO*>(msgs->objectAtIndex(i));
        // An entry of another type ends the loop, whereas a message from another area, or one that
        // makes no line, is merely passed over.
        if (!message) break;
        if (message->getArea() != kOwnHistory) continue;
        const std::string line = newsLine(message);
        if (!line.empty()) lines->addObject(engine::String::create(line));
    }
}

// ---- the challenge

void ArenaController::setChallengeEnabled(bool enabled) {
    ArenaView* view = getView();
    if (view && view->getMatchingPlayerBtn()) view->getMatchingPlayerBtn()->setEnabled(enabled);
}

void ArenaController::onChallengeButtonTouched(engine::Object*) {
    ArenaDashboardVO* dashboard = getDashboardData();
    // matching_ stays set from the request until the battle has started or the match has failed,
    // so a second touch meanwhile sends nothing.
    if (!dashboard || matching_) return;
    if (dashboard->getChallengeCount() < dashboard->getDailyChallengeMax()) {
        // A cost of 0 marks the challenge as free, and the reply handler then takes no currency.
        matchingCost_ = 0;
        matchArenaAdversaries();
        return;
    }
    ce::showAlert(LOC_FORMAT("VC_ARENA_004", dashboard->getChallengeCost()), LOC_TEXT("BTN_053"),
                  LOC_TEXT("BTN_006"), this, ALERT_FN(ArenaController::challengeConfirmHandler));
}

void ArenaController::challengeConfirmHandler(ce::CEAlertPrompt*, int index) {
    // Index 1 is the confirming button; any other answer leaves everything as it was.
    if (index != 1) return;
    ArenaDashboardVO* dashboard = getDashboardData();
    // Checked again because the prompt may stay open for a while, during which the page can be
    // left and its dashboard dropped.
    if (!dashboard || matching_) return;
    const int64_t cost = dashboard->getChallengeCost();
    // Refused before anything is sent when the balance is below the price: 49 against a cost of 50
    // stops here, exactly 50 goes on.
    if (LeadingActorUtil::getCurrencyAmountByType(kChallengeCurrency) < cost) {
        GameUtil::getInstance()->alertViewForGoldNotEnough();
        return;
    }
    // The price is only remembered here; it is deducted once the reply proves usable, so a failed
    // match costs nothing in the local balance.
    matchingCost_ = cost;
    matchArenaAdversaries();
}

// Sends the request; the overload taking an object receives the reply. From here on, each way out
// has to reach endMatching, or the button stays disabled.
void ArenaController::matchArenaAdversaries() {
    matching_ = true;
    setChallengeEnabled(false);
    ce::showLoading();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ArenaController::matchArenaAdversaries),
                                SERVICE_FN(ArenaController::matchArenaAdversariesFault));
    service->getArenaAdversaries();
}

// Ends a match, failed or fought: it forgets the price and lets the button be used again.
void ArenaController::endMatching() {
    matching_ = false;
    matchingCost_ = 0;
    setChallengeEnabled(true);
}

void ArenaController::matchArenaAdversaries(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        endMatching();
        // A reply that is no envelope has no status of its own and is reported as -1.
        const int status = envelope ? envelope->getStatus() : -1;
        if (status == kGoldNotEnough) {
            util->alertViewForGoldNotEnough();
        } else {
            util->alertViewForOperateFail(status);
        }
        return;
    }
    auto* result = dynamic_cast<ArenaChallengeResult*>(envelope->getResultData());
    engine::Array* adversaries = result ? result->getAdversaries() : nullptr;
    // Everything the animation and the battle will need is checked before any currency is taken: a
    // non-empty candidate list, the matched opponent and the battle report.
    if (!result || !adversaries || adversaries->count() == 0 || !result->matchedAdversary() ||
        !result->getFightReport()) {
        engine::androidLog(engine::kLogInfo, kTag, "matched index %d of %u candidates",
                           result ? result->getAdversaryIndex() : -1, adversaries ? adversaries->count() : 0u);
        endMatching();
        ScreenCommand::showMissingResult(kTag, "candidates, a matched one or a battle");
        return;
    }
    // Mirrors the payment in the local balance. The price is cleared right after, so it cannot be
    // deducted twice.
    if (matchingCost_ > 0) LeadingActorUtil::consumeCurrency(matchingCost_, kChallengeCurrency);
    matchingCost_ = 0;
    setChallengeResult(result);
    // The tick count is shared by the whole program, so it restarts at 0 before the repeating
    // timer is set.
    matchTick = 0;
    scheduler()->scheduleSelector(SCHEDULE_FN(ArenaController::matchTimeHander), this, kMatchInterval, false);
}

void ArenaController::matchArenaAdversariesFault(engine::Object* fault) {
    endMatching();
    invokeServerFalut(fault);
}

void ArenaController::matchTimeHander(float) {
    ArenaChallengeResult* result = getChallengeResult();
    engine::Array* adversaries = result ? result->getAdversaries() : nullptr;
    ArenaActorRankingVO* shown = nullptr;
    // Ticks 0 to kMatchTicks - 1 each show a random candidate; the call after them shows the real
    // opponent. With 20 ticks, the 21st call would be that one.
    if (matchTick < kMatchTicks) {
        size_t index = 0;
        if (adversaries && engine::Random::pickIndex(adversaries->count(), index)) {
            shown = dynamic_cast<ArenaActorRankingVO*>(adversaries->objectAtIndex(static_cast<unsigned>(index)));
        }
        ++matchTick;
    } else {
        // The repeating timer has to be stopped here, or later calls would start the random
        // candidates over again from tick 0.
        scheduler()->unscheduleSelector(SCHEDULE_FN(ArenaController::matchTimeHander), this);
        shown = result ? result->matchedAdversary() : nullptr;
        matchTick = 0;
        // The battle waits for a second timer, so the matched opponent stays on the card for
        // kBattleDelay before the scene changes.
        scheduler()->scheduleSelector(SCHEDULE_FN(ArenaController::matchAdversaryEnd), this, kBattleDelay, 0, 0.0f,
                                      false);
    }
    showAdversary(shown);
}

void ArenaController::showAdversary(ArenaActorRankingVO* adversary) {
    ArenaView* view = getView();
    // With no opponent to show, the card keeps the previous one.
    if (!view || !adversary) return;
    GridTileItem* tile = view->getPlayerGTI();
    tile->setContentImage(GameUtil::getActorSF(adversary->getImage()));
    tile->setBorderImage(GameUtil::getDefaultBorderSP());
    setText(view->getPlayerNameTL(), adversary->getName());
    setText(view->getPlayerCrediteTL(), decimal(adversary->getCredit()));
    setText(view->getPlayerRankTL(), decimal(adversary->getRanking()));
}

void ArenaController::matchAdversaryEnd(float) {
    scheduler()->unscheduleSelector(SCHEDULE_FN(ArenaController::matchAdversaryEnd), this);
    TMView::getInstance()->dismiss();
    ArenaChallengeResult* result = getChallengeResult();
    // The battle replays the report that came with the matching reply; no further request is made.
    // endMatching follows only afterwards, so no new match can begin before the battle has been
    // started.
    ZQPublicCtrl::getInstance()->doStartBattleLayer(kPlayerBattle, kArenaBattleMode, 0,
                                                    result ? result->getFightReport() : nullptr);
    endMatching();
}

// ---- the awards

void ArenaController::onYesterdayCreditAwardButton(engine::Object*) { receiveArenaAwardByAward(awardOf(kChallengeAward)); }

void ArenaController::onYesterdayFinalCreditAwardButton(engine::Object*) {
    receiveArenaAwardByAward(awardOf(kDailyAward));
}

void ArenaController::onWeekRankAwardButton(engine::Object*) { receiveArenaAwardByAward(awardOf(kWeeklyAward)); }

void ArenaController::receiveArenaAwardByAward(ArenaActorAward* award) {
    // A missing award and one without honour get the same message, and no request is sent.
    if (!award || award->getAwardHonor() < 1) {
        ce::showInfoMsg(LOC_TEXT("VC_ARENA_002"), kMessageSeconds);
        return;
    }
    ce::showLoading();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ArenaController::receiveArenaAwardResult),
                                SERVICE_FN(ArenaController::invokeServerFalut));
    service->receiveArenaAward(award->getId());
}

void ArenaController::receiveArenaAwardResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    if (!envelope) return;
    const auto* text = dynamic_cast<const engine::String*>(envelope->getResultData());
    Json::Value value;
    // The result arrives as text holding a JSON number and must be a whole, non-negative amount
    // that fits an int: "120" is accepted, while "-5", "true" and "3000000000" are reported as a
    // missing result.
    if (!text || !json::parse(text->str(), value) || !json::isIntegral(value) || value.isBool() || !value.isInt() ||
        value.asInt() < 0) {
        ScreenCommand::showMissingResult(kTag, "an amount of honour");
        return;
    }
    const int honour = value.asInt();
    ce::showSucMsg(LOC_FORMAT("VC_ARENA_003", honour), kMessageSeconds);
    // The honour is added to the local balance first; the dashboard is then loaded again so that
    // the awards on the page follow the server's state.
    LeadingActorUtil::addCurrency(honour, kAwardCurrency);
    getArenaDashboard();
}
