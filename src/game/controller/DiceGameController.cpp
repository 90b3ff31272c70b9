/*
 * Runs a dice game of up to three rounds against the server, once by hand or several times in a
 * row on auto-dice. Entering the stage sends the start request; its reply charges the price and
 * shakes the cup, a choice sends the play request, and that reply shows the dice and then the
 * outcome. A win leads to the next round, a loss or the third win to doCloseDiceGame(). Timed
 * steps link these stages, each one setting up what follows. canClose_ stays false while a game
 * runs and must be set true on the paths that end it.
 */
#include "game/controller/DiceGameController.h"

#include <string>

#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/DiceDetailController.h"
#include "game/controller/DiceOptionController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/RTLabel.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

const char* const kTag = "DiceGameController";
constexpr float kMessageSeconds = 1.5f;
const char* const kAnimationName = "dice";
// Picture numbers in playing order: 2 and 3 repeat to shake the cup, and seven frames of 0.1 s
// make a cycle of 0.7 s.
const int kCupFrames[] = {1, 2, 3, 2, 3, 2, 3};
constexpr float kCupFrameSeconds = 0.1f;
const char* const kClosedCup = "diceGame.bundle/close_shaizhong.png";
const char* const kOpenCup = "diceGame.bundle/open_shaizhong.png";
// The sum from which the dice count as big.
constexpr int kBigSum = 11;
// Button display states of the round markers.
constexpr unsigned kMarkerNormal = 1;
constexpr unsigned kMarkerCurrent = 2;
// The game whose start refreshes the detail panel's free plays.
constexpr int kFreePlayGame = 4;
const std::string kRewardGap(56, ' ');
const std::string kOutcomeGap(62, ' ');

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

long long amountOf(int currency) { return LeadingActorUtil::getCurrencyAmountByType(currency); }

std::string yellow(const std::string& text) {
    return "<font color='0xFFFF00' size='16'>" + RTLabel::escape(text) + "</font>";
}

// The outcome line: the caption, the currency's icon and the amount, in one colour.
std::string outcomeLine(const char* colour, const std::string& caption, const char* icon, int amount) {
    const std::string font = std::string("<font color='") + colour + "' size='16'>";
    return font + RTLabel::escape(caption) + " </font>" + kOutcomeGap + "<img src='" + icon + "' type='2' />" +
           kOutcomeGap + font + "x" + std::to_string(amount) + "</font> ";
}

const char* rewardIcon(int currency) {
    // A currency other than nectar gets the brew icon, as doShowBoyiResultView() credits brew for
    // it on a win.
    return currency == LeadingActorUtil::kCurrencyNectar ? "icon_nectar.png" : "icon_brew.png";
}

DiceGameRound* roundOf(DiceGameConfig* config, int round) {
    // Rounds are keyed by their number as text, from "1"; a missing config, a missing key and an
    // entry of another type all give null.
    engine::Dictionary* rounds = config ? config->getRounds() : nullptr;
    return rounds ? dynamic_cast<DiceGameRound*>(rounds->objectForKey(std::to_string(round))) : nullptr;
}

}  // namespace

// Drops pending steps, which would otherwise be called on a destroyed object.
DiceGameController::~DiceGameController() { scheduler()->unscheduleAll(this); }

bool DiceGameController::init() {
    if (!ScreenController::init()) return false;
    buildCupAnimation();
    if (DiceGameView* view = getView()) {
        view->getReturnButton()->setTarget(this, MENU_FN(DiceGameController::onCloseView));
        view->getLargeBtn()->setTarget(this, MENU_FN(DiceGameController::doBoyiYZ1Click));
        view->getSmallBtn()->setTarget(this, MENU_FN(DiceGameController::doBoyiYZ2Click));
    }
    // 0 is no choice yet; the large button sets 1 and the small one -1.
    choice_ = 0;
    round_ = 1;
    autoGameNumber_ = 1;
    canClose_ = false;
    setAutoDice(false);
    return true;
}

void DiceGameController::unload() {
    scheduler()->unscheduleAll(this);
    ScreenController::unload();
}

void DiceGameController::buildCupAnimation() {
    engine::Array* frames = engine::Array::create();
    for (int number : kCupFrames) {
        const std::string name = engine::formatString("diceGame.bundle/zq_sz_0%d.png", number);
        // A picture that cannot be loaded is left out and the cycle gets shorter; with none at all
        // no action is set, and the game goes on with a still cup.
        if (engine::SpriteFrame* frame = EngineUtil::getSpriteFrameAndSaveCache(name)) {
            frames->addObject(frame);
        } else {
            engine::androidLog(engine::kLogWarn, kTag, "no cup picture %s", name.c_str());
        }
    }
    if (frames->count() == 0) {
        engine::androidLog(engine::kLogWarn, kTag, "the cup has no pictures: it shakes without them");
        return;
    }
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    cache->addAnimation(engine::Animation::create(frames, kCupFrameSeconds), kAnimationName);
    if (engine::Animation* animation = cache->animationByName(kAnimationName)) {
        setRepet(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
}

void DiceGameController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Each entry starts a new run of auto games at 1. The config and the auto flag must already be
    // set, since the game starts at the end of this method.
    autoGameNumber_ = 1;
    if (DiceGameView* view = getView()) {
        if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) {
            if (!actor->getImage().empty()) view->showRole(actor->getImage());
        }
    }
    showPurse();
    doStartGameByConfig();
}

void DiceGameController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The table goes only when closable, or with the session: no step outlives it.
    scheduler()->unscheduleAll(this);
}

void DiceGameController::showPurse() {
    DiceGameView* view = getView();
    if (!view) return;
    view->getBrewIL()->setString(MyUtilities::int2string(amountOf(LeadingActorUtil::kCurrencyBrew)));
    view->getNectarIL()->setString(MyUtilities::int2string(amountOf(LeadingActorUtil::kCurrencyNectar)));
}

void DiceGameController::onCloseView(engine::Object*) {
    // While a game runs the button answers with a message; the table stays until a path that ends
    // the game sets canClose_.
    if (!canClose_) {
        ce::showInfoMsg(LOC_TEXT("VC_DICEGAME_001"), kMessageSeconds);
        return;
    }
    if (DiceGameView* view = getView()) view->removeFromParentAndCleanup(true);
}

void DiceGameController::scheduleOnce(engine::ScheduleFn step, float seconds) {
    // Interval 0, repeat 1, then the delay. Each step calls unscheduleStep() on itself as its
    // first act, so the repeat cannot run it twice; a new step has to do the same, or a round
    // could be counted or paid twice.
    scheduler()->scheduleSelector(step, this, 0, 1, seconds, false);
}

void DiceGameController::unscheduleStep(engine::ScheduleFn step) { scheduler()->unscheduleSelector(step, this); }

void DiceGameController::failWith(const char* key) {
    // A failure ends the game without scheduling a step, so closing must be allowed here or the
    // player would be stuck at the table.
    canClose_ = true;
    ce::showFailMsg(LOC_TEXT(key), kMessageSeconds);
}

void DiceGameController::hideRoundParts() {
    // Dice sprites and reward rows are not touched here: the rows stay through all rounds, and the
    // callers hide the dice themselves.
    DiceGameView* view = getView();
    if (!view) return;
    setVisible(view->getSelectSprite(), false);
    setVisible(view->getSelectTL(), false);
    setVisible(view->getResultTL(), false);
    setVisible(view->getLargeBtn(), false);
    setVisible(view->getSmallBtn(), false);
    setVisible(view->getTipTL(), false);
}

void DiceGameController::showClosedCup() {
    if (DiceGameView* view = getView()) DiceGameView::showPicture(view->getDiceSprite(), kClosedCup);
}

void DiceGameController::markRound(int round) {
    DiceGameView* view = getView();
    if (!view) return;
    ce::CEButton* markers[kRounds] = {view->getOneBtn(), view->getTwoBtn(), view->getThrBtn()};
    // Rounds count from 1, markers from 0: round 2 lights the middle marker, and round 0 matches
    // none and clears them all.
    for (int i = 0; i < kRounds; ++i) markers[i]->setDisplayState(i + 1 == round ? kMarkerCurrent : kMarkerNormal);
}

// ---- a game

void DiceGameController::doStartGameByConfig() {
    // Resets the table, then passes three gates: a config with a first round, the price, and the
    // server. Closing is locked at the top, and the exits for the config and the price unlock it
    // again. doCloseDiceGame() calls this too for the next auto game, so leftovers of the last
    // game must be cleared here.
    canClose_ = false;
    round_ = 1;
    DiceGameView* view = getView();
    if (!view) return;
    showClosedCup();
    hideRoundParts();
    for (engine::Node* node : {static_cast<engine::Node*>(view->getOneRTL()),
                               static_cast<engine::Node*>(view->getTwoRTL()),
                               static_cast<engine::Node*>(view->getThrRTL()),
                               static_cast<engine::Node*>(view->getSe1Sprite()),
                               static_cast<engine::Node*>(view->getSe2Sprite()),
                               static_cast<engine::Node*>(view->getSe3Sprite())}) {
        setVisible(node, false);
    }
    markRound(1);

    DiceGameConfig* config = getDiceGameConfig();
    if (!config || !roundOf(config, 1)) {
        engine::androidLog(engine::kLogWarn, kTag, config ? "dice game %d has no first round" : "no dice game to play",
                           config ? config->getId() : 0);
        canClose_ = true;
        ce::showInfoMsg(LOC_TEXT("VC_DICEGAME_003"), kMessageSeconds);
        return;
    }
    // True means the player cannot pay. The auto flag must be off before doCloseDiceGame(): with
    // it on, that method would start the next auto game, which would fail here again, game after
    // game up to kAutoGames.
    if (doCheckCost()) {
        if (getAutoDice()) {
            setAutoDice(false);
            doCloseDiceGame();
        }
        return;
    }
    if (getAutoDice()) {
        view->getResultTL()->setString(yellow(LOC_FORMAT("VC_DICEGAME_002", autoGameNumber_)));
        setVisible(view->getResultTL(), true);
    }
    RTLabel* rewards[kRounds] = {view->getOneRTL(), view->getTwoRTL(), view->getThrRTL()};
    for (int i = 0; i < kRounds; ++i) {
        DiceGameRound* round = roundOf(config, i + 1);
        if (!round) continue;
        rewards[i]->setString("<font size='12'>" + std::to_string(round->getRewardAmount()) + " </font>" + kRewardGap +
                              "<img src='" + rewardIcon(round->getRewardCurrency()) + "' type='2' /> ");
        setVisible(rewards[i], true);
    }
    ce::showLoading();
    GameService* service = GameService::getInstance();
    // Listeners are added before the request so that its reply finds them. Both handlers take the
    // loading sign down first.
    service->addCurrentListener(this, SERVICE_FN(DiceGameController::onStartDiceGameResult),
                                SERVICE_FN(DiceGameController::onStartDiceGameFault));
    service->startDiceGame(config->getId());
}

// Answers true when the start has to stop, and then has already shown the message and allowed
// closing. Free plays left or a missing config give false. With 3 free plays, 3 played and a cost
// of 100, an amount of 99 gives true and 100 gives false.
bool DiceGameController::doCheckCost() {
    DiceGameConfig* config = getDiceGameConfig();
    if (!config || config->getCount() < config->getFreeTimes()) return false;
    const int currency = config->getCostCurrency();
    if (amountOf(currency) >= static_cast<long long>(config->getCost())) return false;
    ce::showInfoMsg(LOC_TEXT(currency == LeadingActorUtil::kCurrencyMoney ? "VC_DICEGAME_014" : "VC_DICEGAME_015"),
                    kMessageSeconds);
    canClose_ = true;
    return true;
}

void DiceGameController::onStartDiceGameResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        canClose_ = true;
        const int status = envelope ? envelope->getStatus() : -1;
        if (status == kMoneyShort) {
            // The local amounts may not show the shortage the server saw.
            if (!doCheckCost()) failWith("VC_DICEGAME_005");
        } else {
            failWith(status == kGoldShort ? "VC_DICEGAME_004" : "VC_DICEGAME_005");
        }
        return;
    }
    auto* result = dynamic_cast<DiceGameResult*>(envelope->getResultData());
    DiceGameConfig* config = getDiceGameConfig();
    if (!result || !config) {
        engine::androidLog(engine::kLogError, kTag, "the start reply holds no game result");
        failWith("VC_DICEGAME_005");
        return;
    }
    // The count is raised by hand so that the next price check knows of this game: with 3 free
    // plays, the start that moves it from 2 to 3 makes the following one paid.
    config->setCount(config->getCount() + 1);
    ViewManager* screens = ViewManager::getInstance();
    if (DiceOptionController* options = screens->cachedDiceOptionController()) {
        ActorDiceGameDashboard* dashboard = options->getDiceGameDashboard();
        engine::Dictionary* counts = dashboard ? dashboard->getCounts() : nullptr;
        const std::string key = std::to_string(result->getDiceGameId());
        if (const auto* count = counts ? dynamic_cast<const engine::String*>(counts->objectForKey(key)) : nullptr) {
            // Counts are held as text, so "2" is parsed, raised and stored as "3". A game without
            // an entry is left out.
            counts->setObject(engine::String::create(std::to_string(MyUtilities::string2int(count->str()) + 1)), key);
        }
    }
    if (result->getDiceGameId() == kFreePlayGame) {
        if (DiceDetailController* detail = screens->cachedDiceDetailController()) {
            detail->doSetFreeBoyi(config->getFreeTimes(), config->getCount(), config->getCostCurrency());
        }
    }
    const int currency = result->getCurrency();
    // The reply's currency and amount are charged, not the config's price. Codes other than money
    // and gold go through subtractGT().
    if (currency == LeadingActorUtil::kCurrencyMoney || currency == LeadingActorUtil::kCurrencyGold) {
        LeadingActorUtil::consumeCurrency(result->getAmount(), currency);
    } else {
        LeadingActorUtil::subtractGT(result->getAmount());
    }
    doPlayGameAnimation();
}

void DiceGameController::onStartDiceGameFault(engine::Object*) {
    ce::removeMsg();
    if (DiceGameView* view = getView()) view->getDiceSprite()->stopAllActions();
    showClosedCup();
    failWith("VC_DICEGAME_005");
}

// ---- a round

void DiceGameController::doPlayGameAnimation() {
    DiceGameView* view = getView();
    // The cup may have no animation; the step below is scheduled all the same, so the game does
    // not depend on the pictures.
    if (view && getRepet()) {
        // The same action object serves each shake, so the sprite must let go of it before it is
        // run again.
        view->getDiceSprite()->stopAllActions();
        view->getDiceSprite()->runAction(getRepet());
    }
    scheduleOnce(SCHEDULE_FN(DiceGameController::onStopGameAnimation), kShakeSeconds);
}

void DiceGameController::onStopGameAnimation(float) {
    unscheduleStep(SCHEDULE_FN(DiceGameController::onStopGameAnimation));
    DiceGameView* view = getView();
    if (!view) return;
    view->getDiceSprite()->stopAllActions();
    showClosedCup();
    setVisible(view->getResultTL(), false);
    // Auto-dice picks for the player, an odd number for large and an even one for small, and
    // returns before the buttons are shown. By hand, the game waits here without a timer until a
    // button is tapped.
    if (getAutoDice()) {
        if (engine::Random::next() % 2 == 1) {
            doBoyiYZ1Click();
        } else {
            doBoyiYZ2Click();
        }
        return;
    }
    setVisible(view->getLargeBtn(), true);
    setVisible(view->getSmallBtn(), true);
    setVisible(view->getTipTL(), true);
}

void DiceGameController::doBoyiYZ1Click(engine::Object*) {
    choice_ = 1;
    if (DiceGameView* view = getView()) view->getSelectTL()->setString(LOC_TEXT("VC_DICEGAME_006"));
    doDoneGameRound();
}

void DiceGameController::doBoyiYZ2Click(engine::Object*) {
    choice_ = -1;
    if (DiceGameView* view = getView()) view->getSelectTL()->setString(LOC_TEXT("VC_DICEGAME_007"));
    doDoneGameRound();
}

void DiceGameController::doDoneGameRound() {
    DiceGameView* view = getView();
    DiceGameConfig* config = getDiceGameConfig();
    if (!view || !config) return;
    // The buttons go before the request is sent, so a second tap cannot send another choice for
    // the same round.
    setVisible(view->getLargeBtn(), false);
    setVisible(view->getSmallBtn(), false);
    setVisible(view->getTipTL(), false);
    setVisible(view->getSelectSprite(), true);
    setVisible(view->getSelectTL(), true);
    ce::showLoading();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(DiceGameController::onPlayDiceGameResult),
                                SERVICE_FN(DiceGameController::onPlayDiceGameFault));
    service->playDiceGame(config->getId(), round_, choice_);
}

void DiceGameController::onPlayDiceGameResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    GameUtil* util = GameUtil::getInstance();
    if (!util->checkStatus(envelope)) {
        // No step follows a refused play, so the game ends here and closing is allowed.
        canClose_ = true;
        util->alertViewForOperateFail(envelope ? envelope->getStatus() : -1);
        return;
    }
    auto* result = dynamic_cast<DiceGameResult*>(envelope->getResultData());
    DiceGameView* view = getView();
    if (!result || !view) {
        engine::androidLog(engine::kLogError, kTag, "the play reply holds no game result");
        failWith("VC_DICEGAME_005");
        return;
    }
    // Kept for doShowBoyiResultView(), which runs kRevealSeconds later and does not receive the
    // reply itself.
    setPlayGameResult(result);
    const int dice[kRounds] = {result->getDice1(), result->getDice2(), result->getDice3()};
    const int sum = dice[0] + dice[1] + dice[2];
    // Dice 3, 4 and 3 make 10 and take the first text; 5, 4 and 2 make 11 and take the second. The
    // sum picks the words alone; win or loss comes from the reply's getWin().
    const std::string outcome = LOC_FORMAT(sum < kBigSum ? "VC_DICEGAME_008" : "VC_DICEGAME_009", dice[0], dice[1],
                                           dice[2], sum);
    engine::Sprite* sprites[kRounds] = {view->getSe1Sprite(), view->getSe2Sprite(), view->getSe3Sprite()};
    for (int i = 0; i < kRounds; ++i) {
        DiceGameView::showPicture(sprites[i], engine::formatString("diceGame.bundle/shaizi_%d.png", dice[i]));
        setVisible(sprites[i], true);
    }
    DiceGameView::showPicture(view->getDiceSprite(), kOpenCup);
    setVisible(view->getDiceSprite(), true);
    view->getResultTL()->setString(yellow(outcome));
    setVisible(view->getResultTL(), true);
    scheduleOnce(SCHEDULE_FN(DiceGameController::doShowBoyiResultView), kRevealSeconds);
}

void DiceGameController::onPlayDiceGameFault(engine::Object*) {
    ce::removeMsg();
    failWith("S_ABORTED_CONNECTION");
}

void DiceGameController::doShowBoyiResultView(float) {
    unscheduleStep(SCHEDULE_FN(DiceGameController::doShowBoyiResultView));
    DiceGameResult* result = getPlayGameResult();
    DiceGameView* view = getView();
    if (!result || !view) return;
    const int currency = result->getCurrency();
    const int amount = result->getAmount();
    if (result->getWin()) {
        const bool nectar = currency == LeadingActorUtil::kCurrencyNectar;
        // Icon and credit follow the same test, so the line shows what is added: nectar for
        // nectar, brew for any other code.
        LeadingActorUtil::addCurrency(amount, nectar ? LeadingActorUtil::kCurrencyNectar : LeadingActorUtil::kCurrencyBrew);
        view->getResultTL()->setString(
            outcomeLine("0x00C955", LOC_TEXT("VC_DICEGAME_011"), nectar ? "icon_nectar.png" : "icon_brew.png", amount));
        scheduleOnce(SCHEDULE_FN(DiceGameController::doNextDiceGame), kOutcomeSeconds);
    } else {
        // A loss credits the reply's amount too, in money, token or gold. The gold-and-token code
        // is credited in full as token; a code not listed below adds nothing and keeps the money
        // icon.
        const char* icon = "icon_money.png";
        if (currency == LeadingActorUtil::kCurrencyMoney) {
            LeadingActorUtil::addCurrency(amount, LeadingActorUtil::kCurrencyMoney);
        } else if (currency == LeadingActorUtil::kCurrencyGoldAndToken) {
            LeadingActorUtil::addCurrency(amount, LeadingActorUtil::kCurrencyToken);
            icon = "icon_token.png";
        } else if (currency == LeadingActorUtil::kCurrencyGold) {
            LeadingActorUtil::addCurrency(amount, LeadingActorUtil::kCurrencyGold);
            icon = "icon_gold.png";
        }
        view->getResultTL()->setString(outcomeLine("0xFF6668", LOC_TEXT("VC_DICEGAME_012"), icon, amount));
        scheduleOnce(SCHEDULE_FN(DiceGameController::doCloseDiceGame), kOutcomeSeconds);
    }
    showPurse();
}

void DiceGameController::doNextDiceGame(float) {
    unscheduleStep(SCHEDULE_FN(DiceGameController::doNextDiceGame));
    DiceGameView* view = getView();
    if (!view) return;
    hideRoundParts();
    markRound(0);
    showClosedCup();
    setVisible(view->getSe1Sprite(), false);
    setVisible(view->getSe2Sprite(), false);
    setVisible(view->getSe3Sprite(), false);
    // Tested before round_ is raised: it still holds the round just won, so 1 goes on to 2, and 3
    // ends the game.
    if (round_ > 2) {
        doCloseDiceGame();
        return;
    }
    ++round_;
    markRound(round_);
    doPlayGameAnimation();
}

// Ends one game but leaves the table on the stage. It runs as a timed step after a loss and is
// also called directly, after the third win or when an auto game cannot be paid.
void DiceGameController::doCloseDiceGame(float) {
    unscheduleStep(SCHEDULE_FN(DiceGameController::doCloseDiceGame));
    round_ = 1;
    if (DiceGameView* view = getView()) {
        view->getResultTL()->setString("<font size='16'>" + RTLabel::escape(LOC_TEXT("VC_DICEGAME_013")) + "</font>");
        setVisible(view->getResultTL(), true);
    }
    if (DiceOptionController* options = ViewManager::getInstance()->cachedDiceOptionController()) options->onSetGold();
    // The first auto game has number 1, so with a kAutoGames of 10, say, the restart happens after
    // games 1 to 9 and the tenth falls through to the end.
    if (getAutoDice() && autoGameNumber_ < kAutoGames) {
        ++autoGameNumber_;
        doStartGameByConfig();
        return;
    }
    canClose_ = true;
    setAutoDice(false);
    setPlayGameResult(nullptr);
}
