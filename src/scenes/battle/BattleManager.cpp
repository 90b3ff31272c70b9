/*
 * Plays a battle report as a state machine driven by the scene. A server reply or a caller
 * supplies the report; setUpFight() builds the roster of one fight, and step() moves through fight
 * start, rounds, actions and ends, handing one step at a time to the delegate. The delegate
 * answers with callback(), which schedules the next step on the director's scheduler.
 * stepOutstanding_ allows one answer for each step handed out. The outcome then updates the
 * player's figures, gives out the report's gains or losses, and either closes the battle or shows
 * the result dialog.
 */
#include "scenes/battle/BattleManager.h"

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/BattleReportVO.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightEffectVO.h"
#include "Models/model/FightResultVO.h"
#include "Models/model/FightRoleStatusVO.h"
#include "Models/model/FigureVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/BDSkill.h"
#include "database/BDSkillSound.h"
#include "database/BattleDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "game/controller/BattleReportController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/BattleUtil.h"
#include "game/util/FunctionUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "platform/PlatformUtil.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/RoleVO.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

using engine::Array;
using engine::Dictionary;

namespace {

// Fighters get battle-wide ids from these bases in roster order: attackers 1000, 1001 and so on,
// defenders 2000, 2001 and so on. Id 0 stays free to mean a fighter who is not in the roster.
constexpr int kFirstAttackerId = 1000;
constexpr int kFirstDefenderId = 2000;

// The type is part of the key because a role id alone does not tell fighters of different types
// apart: type 2 with id 15 becomes "2-15".
std::string roleKey(int roleType, int roleId) { return engine::formatString("%d-%d", roleType, roleId); }

// Calls `visit` for the elements of `array` in order, up to the first one that is
// not a T (a null placeholder ends the walk).
template <class T, class Visit>
void forEachLeading(const Array* array, Visit&& visit) {
    // A missing array counts as an empty one, so callers can pass on a null getter result.
    if (!array) return;
    for (unsigned i = 0; i < array->count(); ++i) {
        T* element = dynamic_cast<T*>(array->objectAtIndex(i));
        if (!element) return;
        visit(element);
    }
}

// The number of elements of `array` before the first one that is not a T.
template <class T>
int leadingCount(const Array* array) {
    int count = 0;
    forEachLeading<T>(array, [&count](T*) { ++count; });
    return count;
}

// The element at `index` when it lies within the leading run of T elements.
template <class T>
T* leadingAt(const Array* array, int index) {
    // The cast needs no check of its own, because every element before the leading count has
    // already passed the dynamic_cast. In a list of A, B, null, C, index 1 gives B, while indexes
    // 2 and 3 both give null.
    return index >= 0 && index < leadingCount<T>(array) ? static_cast<T*>(array->objectAtIndex(index)) : nullptr;
}

// The messages of refused battle requests; other statuses get the generic one.
struct RefusalMessage {
    int status;
    const char* key;
    float seconds;
};
const RefusalMessage kRefusals[] = {
    {8020, "VC_BATTLE_002", 1.0f}, {8028, "VC_BATTLE_003", 1.0f}, {8047, "VC_BATTLE_004", 1.0f},
    {8033, "VC_BATTLE_005", 1.0f}, {8083, "VC_BATTLE_006", 1.0f}, {8082, "VC_BATTLE_007", 1.0f},
    {8098, "VC_BATTLE_011", 1.0f}, {8092, "VC_BATTLE_017", 1.0f}, {8102, "VC_BATTLE_018", 1.5f},
};

void showRefusal(int status) {
    // A status of -1, used when no envelope came, matches no entry and so ends in the generic
    // alert.
    for (const RefusalMessage& refusal : kRefusals) {
        if (refusal.status == status) {
            ce::showFailMsg(LOC_TEXT(refusal.key), refusal.seconds);
            return;
        }
    }
    GameUtil::getInstance()->alertViewForOperateFail(status);
}

// The battle-won tip of the hub.
constexpr int kBattleWonTip = 4;

const char* faultText(engine::Object* fault) {
    auto* text = dynamic_cast<engine::String*>(fault);
    // Null when the fault is missing or is not a string; whoever prints the text has to allow for
    // that.
    return text ? text->getCString() : nullptr;
}

void postViewRemoved(bool victory) {
    engine::NotificationCenter::getInstance()->postNotification(BattleManager::kViewRemovedNotification,
                                                                engine::Boolean::create(victory));
}

void endBattleScene() {
    if (BattleScene* scene = BattleScene::instance()) scene->doEndBattle();
}

// A figure of the report taken over by one of the player's own. A figure that
// comes without its attribute sheet leaves the held one: dropping it would lose
// the maximum hit points and every attribute of the player's figure.
void takeFigure(FigureVO* own, const FigureVO* reported) {
    own->setHP(reported->getHP());
    own->setMP(reported->getMP());
    if (reported->getAddition()) own->setAddition(reported->getAddition());
}

// Needs a side that is not null and holds nothing but RoleVO objects, as setupBattleReport() fills
// it; the cast does not check.
void logSide(const Dictionary* side) {
    for (const auto& entry : *side) {
        const auto* role = static_cast<const RoleVO*>(entry.object);
        engine::log("%s\t\t\t%d:%s", entry.key.c_str(), role->getZQId(), role->getRoleName().c_str());
    }
}

}  // namespace

BattleManager* BattleManager::create() {
    BattleManager* manager = new BattleManager();
    // The caller has to retain the manager to keep it beyond the current autorelease pool.
    manager->autorelease();
    return manager;
}

BattleManager::~BattleManager() {
    // Replies can arrive after the manager is gone, so its listeners are taken off before anything
    // is released.
    BaseService::removeListenerEverywhere(this);
    engine::safeRelease(report_);
    engine::safeRelease(attackRoles_);
    engine::safeRelease(defenseRoles_);
}

void BattleManager::setAttackRoles(Dictionary* roles) { engine::assignRetained(attackRoles_, roles); }

void BattleManager::setDefenseRoles(Dictionary* roles) { engine::assignRetained(defenseRoles_, roles); }

void BattleManager::setBattleReport(BattleReportVO* report) { engine::assignRetained(report_, report); }

// The three current...() getters build on each other: no report means no fight, no fight no round,
// and no round no action. An index past the end gives null too, which step() takes as the sign to
// move on to the next state.
FightResultVO* BattleManager::currentFight() const {
    return leadingAt<FightResultVO>(report_ ? report_->getFights() : nullptr, fightIndex_);
}

FightRoundVO* BattleManager::currentRound() const {
    FightResultVO* fight = currentFight();
    return leadingAt<FightRoundVO>(fight ? fight->getRounds() : nullptr, roundIndex_);
}

FightActionVO* BattleManager::currentAction() const {
    FightRoundVO* round = currentRound();
    return leadingAt<FightActionVO>(round ? round->getActions() : nullptr, actionIndex_);
}

// ---- starting a battle

GameService* BattleManager::listenFor(ServiceFn result, ServiceFn fault) {
    // The handlers are registered before the service is returned, so they are in place when the
    // caller chains its request onto the result.
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, result, fault);
    return service;
}

void BattleManager::startPVCBattle(int mapMonsterId, const std::string& mapId, bool force) {
    listenFor(SERVICE_FN(BattleManager::battleReportResult), SERVICE_FN(BattleManager::invokeServerFalut))
        ->startPVCBattle(mapMonsterId, mapId.c_str(), force);
}

void BattleManager::startPVPBattle(int type, int actorId, bool force) {
    listenFor(SERVICE_FN(BattleManager::battleReportResult), SERVICE_FN(BattleManager::invokeServerFalut))
        ->startPVPBattle(type, actorId, force);
}

void BattleManager::startBattle(BattleReportVO* report) {
    setIsReplay(false);
    // This has to come before the new report is set: closing a battle that is still on reads the
    // victory and the defeat-home flag from the old report.
    initBattleManager();
    setBattleReport(report);
    playBattle();
}

void BattleManager::battleReportResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // Past this test the envelope is used without a null check, so the code relies on
    // checkStatus() refusing a null one.
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        showRefusal(envelope ? envelope->getStatus() : -1);
        battleRequestFailed();
        return;
    }
    auto* report = dynamic_cast<BattleReportVO*>(envelope->getResultData());
    if (!report) {
        // Nothing to play: a failure like a broken reply, not a battle of nothing.
        GameUtil::getInstance()->alertViewForNetworkError("the battle reply holds no battle report");
        battleRequestFailed();
        return;
    }
    startBattle(report);
}

void BattleManager::invokeServerFalut(engine::Object* fault) {
    battleRequestFailed();
    GameUtil::getInstance()->alertViewForNetworkError(faultText(fault));
}

// Ends a request that brought no battle. It does not go through removeBattleView(), which would
// post the victory of whatever report is still held and could change the map; here listeners are
// told false in every case.
void BattleManager::battleRequestFailed() {
    setBattling(false);
    postViewRemoved(false);
    endBattleScene();
}

// ---- set-up

void BattleManager::initBattleManager() {
    // After a lost battle the flag stays set while the result dialog is up, so a new battle may
    // find the old one still open and closes it first.
    if (getBattling()) removeBattleView();
    fightIndex_ = 0;
    setBattling(true);
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    // The map's ids are noted at the start, with empty strings when there is no map, so they keep
    // naming the place where the battle began.
    setInBaseMapId(map ? map->getBaseMapId() : std::string());
    setInMapSerialCode(map ? map->getSerialCode() : std::string());
}

void BattleManager::setUpFight() {
    roundIndex_ = 0;
    actionIndex_ = 0;
    // The roster is built from currentFight(), so fightIndex_ must already point at the fight to
    // be played.
    setupBattleReport();
    state_ = kFightStart;
}

void BattleManager::playBattle() {
    // A new playback: whatever an earlier one handed out is no longer awaited.
    stepOutstanding_ = false;
    setUpFight();
    scheduleStep();
}

// ---- the machine

void BattleManager::scheduleStep() {
    // The step runs from the scheduler rather than inside the caller. A delegate may therefore
    // call callback() from within its own handler without nesting step().
    engine::Director::getInstance()->getScheduler()->scheduleSelector(SCHEDULE_FN(BattleManager::_callback), this,
                                                                      0, 0, 0, false);
}

// Called before the delegate, never after: a delegate that answers at once would otherwise find no
// step outstanding, and its answer would be ignored.
void BattleManager::handOut() { stepOutstanding_ = true; }

void BattleManager::callback() {
    // A second answer to the same step stops here. Without this test it would schedule another
    // step and the playback would run ahead of the scene.
    if (!stepOutstanding_) {
        engine::warn("BattleManager: callback() without a step outstanding (state %d) is ignored", state_);
        return;
    }
    stepOutstanding_ = false;
    scheduleStep();
}

void BattleManager::_callback(float) {
    // Unscheduled first, so that the step runs once for each scheduleStep().
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(BattleManager::_callback), this);
    const BattleScene* scene = BattleScene::instance();
    if (state_ == kIdle) return;
    // With no scene, no delegate or skipping switched on, the state stays as it is and nothing is
    // played.
    if (!scene || scene->getIsSkip() || !delegate_) {
        // The step waits for the next callback(), which may take it.
        stepOutstanding_ = true;
        return;
    }
    step();
}

// Collects the fighters who have a start state in this round, in the report's order.
// getBattlingRole() also writes that state into each role, so the scene receives roles that are
// already up to date.
Array* BattleManager::roundStart() {
    Array* roles = Array::create();
    FightRoundVO* round = currentRound();
    Array* states = round ? round->getInitRoleStatus() : nullptr;
    forEachLeading<FightRoleStatusVO>(states, [this, roles](FightRoleStatusVO* status) {
        if (RoleVO* role = getBattlingRole(status)) {
            roles->addObject(role);
        } else {
            engine::warn("BattleManager: the start state of fighter %d-%d, who is not in the roster, is left out",
                         status->getRoleType(), status->getRoleId());
        }
    });
    return roles;
}

// Takes the current action and moves the index on before the action is played. With three actions,
// the one at index 2 moves the index to 3, which wraps to 0 and sets the round end as the next
// state. step() calls this only when there is a current action.
FightActionVO* BattleManager::executeAction() {
    FightActionVO* action = currentAction();
    FightRoundVO* round = currentRound();
    ++actionIndex_;
    if (actionIndex_ >= leadingCount<FightActionVO>(round ? round->getActions() : nullptr)) {
        actionIndex_ = 0;
        state_ = kRoundEnd;
    }
    return setupFightAction(action);
}

// Runs until one step has been handed to the delegate or the battle is over. A `break` leaves only
// the switch, so the loop goes straight on with the new state; a `return` ends the call and waits
// for callback(). Each state sets its successor before it calls the delegate, so an answer given
// from inside the handler finds the machine already moved on.
void BattleManager::step() {
    for (;;) {
        switch (state_) {
        case kFightStart: {
            FightResultVO* fight = currentFight();
            // A report without fights, or no report at all, goes directly to the outcome.
            if (!fight) {
                state_ = kOutcome;
                break;
            }
            state_ = kRoundStart;
            handOut();
            delegate_->bm_battleStart(this, fight->getAttackerName(), fight->getDefenderName());
            return;
        }
        case kRoundStart: {
            // A fight without rounds still gets its end step, so the scene sees a start and an end
            // for it.
            if (!currentRound()) {
                state_ = kFightEnd;
                break;
            }
            Array* roles = roundStart();
            state_ = kActions;
            // Nothing to place: on to the round's actions.
            if (roles->count() == 0) break;
            handOut();
            delegate_->bm_roundStart(this, roles, roundIndex_);
            return;
        }
        case kActions: {
            // A round without actions is closed here in the same call, with its end still
            // reported.
            if (!currentAction()) {
                actionIndex_ = 0;
                state_ = kRoundEnd;
                break;
            }
            FightActionVO* action = executeAction();
            handOut();
            delegate_->bm_action(this, action);
            return;
        }
        case kRoundEnd: {
            // The delegate is told the round that has just ended, not the next one. With two
            // rounds, the first end passes 0 while roundIndex_ becomes 1 and the next round
            // follows; the second passes 1 and leads to the fight's end.
            const int round = roundIndex_++;
            FightResultVO* fight = currentFight();
            if (roundIndex_ < leadingCount<FightRoundVO>(fight ? fight->getRounds() : nullptr)) {
                state_ = kRoundStart;
            } else {
                actionIndex_ = 0;
                state_ = kFightEnd;
            }
            handOut();
            delegate_->bm_roundEnd(this, round);
            return;
        }
        case kFightEnd: {
            // Counted up before the comparison: after the first of two fights the index is 1, so
            // setUpFight() already builds the second fight's roster.
            ++fightIndex_;
            if (fightIndex_ < leadingCount<FightResultVO>(report_ ? report_->getFights() : nullptr)) {
                // The next fight starts on the callback() of this fight's end, so
                // that the scene's end-of-fight call-back cannot cut its start short.
                setUpFight();
            } else {
                state_ = kOutcome;
            }
            handOut();
            delegate_->bm_battleEnd(this, false);
            return;
        }
        case kOutcome:
            battleOver();
            return;
        default:
            return;
        }
    }
}

void BattleManager::battleOver() {
    // The machine is idle before any outside code runs, so a step that is still scheduled does
    // nothing.
    state_ = kIdle;
    fightIndex_ = 0;
    // Sent while report_ is still this battle's, because the outcome below may start another
    // battle. A replay sends it again, as nothing here looks at the replay flag.
    removeActorFightStatus();
    showBattleReport();
}

// ---- the outcome

void BattleManager::replay() {
    // Set before playback, since showBattleReport() uses it to leave out the figures, awards and
    // refill that the first showing has handled.
    setIsReplay(true);
    // With skipping still on, _callback() would hold back the first step and the replay would not
    // start.
    if (BattleScene* scene = BattleScene::instance()) scene->setIsSkip(false);
    fightIndex_ = 0;
    playBattle();
}

void BattleManager::showBattleReport() {
    state_ = kIdle;
    stepOutstanding_ = false;
    // A step still waiting in the scheduler is dropped, so nothing plays on behind the outcome.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(SCHEDULE_FN(BattleManager::_callback), this);
    // Held across the outcome: closing the battle may start the next one.
    BattleReportVO* report = report_;
    if (report) report->retain();
    // Read once at the start, so the whole outcome follows this report even if report_ is replaced
    // on the way.
    const bool victory = isWin();
    if (report && !getIsReplay()) {
        refreshActor();
        BattleUtil::showBattleReportPopupEffect(victory ? report->getAwards() : report->getLosses());
        LeadingActorUtil::updateByActorAcquisition(report->getChanges());
        // Given out once: a replay or a second outcome finds nothing more.
        report->setAwards(nullptr);
        report->setLosses(nullptr);
        report->setChanges(nullptr);
        // Runs after the figures and changes have been applied, so the refill starts from the
        // values this battle left.
        if (ZQAI::getAI()->ai_isAutoBattle() && FunctionUtil::checkAutoRefill()) {
            if (RoleInfoController* character = ViewManager::getInstance()->getRoleInfoController()) {
                character->refill();
            }
        }
    }
    // Winning closes the battle at once. Otherwise the result dialog opens and the battle counts
    // as on until removeBattleView() or a new start ends it.
    if (victory) {
        ZQPublicCtrl::getInstance()->doShowTipsViewByType(kBattleWonTip);
        removeBattleView();
    } else if (BattleReportController* result = ViewManager::getInstance()->getBattleReportController()) {
        BattleReportView* view = result->getView();
        // A view that already has a parent is on screen and is not opened a second time.
        if (view && !view->getParent()) {
            const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
            // Not animated while the novice guide runs.
            showDialog(view, !actor || actor->getNovice() < 1);
        }
    }
    // Balances the retain at the start; a null report is fine for both.
    engine::safeRelease(report);
}

void BattleManager::refreshActor() {
    if (!report_) return;
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (FigureVO* figure = report_->getActor()) {
        // Without a leading actor the reported figure is passed over, while the mercenaries are
        // still updated.
        if (actor) takeFigure(actor, figure);
    }
    forEachLeading<FigureVO>(report_->getMercenaries(), [](FigureVO* figure) {
        // Matched by id; a mercenary the player does not have is skipped.
        if (ActorMercenaryVO* mercenary = LeadingActorUtil::getActorMercenaryById(figure->getId())) {
            takeFigure(mercenary, figure);
        }
    });
}

void BattleManager::removeBattleView() {
    // The flag is cleared before listeners are told and the scene is ended, so a call that comes
    // back here from one of them returns at once and nothing is announced twice.
    if (!getBattling()) return;
    setBattling(false);
    BattleReportController* result = ViewManager::getInstance()->cachedBattleReportController();
    BattleReportView* view = result ? result->getView() : nullptr;
    // A result view that is not on screen has no parent and needs no removal.
    if (view && view->getParent()) view->removeFromParent();
    postViewRemoved(isWin());
    endBattleScene();
    if (report_ && report_->getDefeatHome()) {
        ZQPublicCtrl::getInstance()->doChangeMapByMapID(LeadingActorUtil::getMyMainCityMapId2(), -1, -1, false);
    }
}

void BattleManager::removeActorFightStatus() {
    if (!report_) return;
    // The outcome does not wait for the answer: both handlers only write a log line, so a refusal
    // or a fault leaves the playback and the result untouched.
    listenFor(SERVICE_FN(BattleManager::removeFightStatusResult), SERVICE_FN(BattleManager::removeFightStatusFault))
        ->removeActorFightStatus(report_->getBattleId());
}

void BattleManager::removeFightStatusResult(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!envelope || envelope->getStatus() != 0) {
        engine::warn("BattleManager: removeActorFightStatus was refused with status %d",
                     envelope ? envelope->getStatus() : -1);
    }
}

void BattleManager::removeFightStatusFault(engine::Object* fault) {
    const char* text = faultText(fault);
    engine::warn("BattleManager: removeActorFightStatus failed: %s", text ? text : "unknown");
}

// Without a report this is false, so a battle that never got one counts as not won.
bool BattleManager::isWin() const { return report_ && report_->getVictory(); }

bool BattleManager::isGroupBattle() const { return report_ && (report_->getType() == 3 || report_->getType() == 4); }

// ---- cards of the fighters

void BattleManager::showActorInfo(int actorId) {
    ce::showLoading();
    listenFor(SERVICE_FN(BattleManager::actorInfoResult), SERVICE_FN(BattleManager::invokeServerFalut2))
        ->getActorInfoById(actorId);
}

void BattleManager::actorInfoResult(engine::Object* reply) {
    // Taken off before the status is checked, so that a refused request does not leave the loading
    // display up.
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        engine::log("%d - Get actorInfo data failed!", envelope ? envelope->getStatus() : -1);
    }
}

void BattleManager::showMonsterInfo(int monsterId) {
    ce::showLoading();
    listenFor(SERVICE_FN(BattleManager::monsterInfoResult), SERVICE_FN(BattleManager::invokeServerFalut2))
        ->monsterInfo(monsterId);
}

void BattleManager::monsterInfoResult(engine::Object*) {
    // The card has no screen yet; the wait ends all the same.
    ce::removeLoading();
}

void BattleManager::invokeServerFalut2(engine::Object* fault) {
    GameUtil::getInstance()->alertViewForNetworkError(faultText(fault));
}

// ---- the roster

void BattleManager::setupBattleReport() {
    // Each fight gets fresh dictionaries, so no fighter or hit points carry over from the fight
    // before. The setters retain them at once, which keeps the two local pointers usable below.
    Dictionary* attackers = Dictionary::create();
    Dictionary* defenders = Dictionary::create();
    setAttackRoles(attackers);
    setDefenseRoles(defenders);

    int attackerCount = 0, defenderCount = 0;
    FightResultVO* fight = currentFight();
    forEachLeading<FightRoleVO>(fight ? fight->getRoles() : nullptr, [&](FightRoleVO* fighter) {
        const int type = fighter->getRoleType();
        const std::string key = roleKey(type, fighter->getRoleId());
        // Each side has its own counter: an attacker, a defender and another attacker get 1000,
        // 2000 and 1001. A fighter whose type belongs to neither side is left out and uses up no
        // number.
        if (RoleVO::isAttackingType(type)) {
            attackers->setObject(RoleVO::create(kFirstAttackerId + attackerCount++, fighter), key);
        } else if (RoleVO::isDefendingType(type)) {
            defenders->setObject(RoleVO::create(kFirstDefenderId + defenderCount++, fighter), key);
        }
    });

    logSide(attackers);
    engine::log("-------------------------------------");
    logSide(defenders);

    // On devices with little memory, controllers and cached data are dropped at each fight's
    // set-up, before its first step is handed out.
    if (PlatformUtil::memoryLimited()) {
        ViewManager::getInstance()->purgeControllers(true);
        engine::Director::getInstance()->purgeCachedData();
    }
}

RoleVO* BattleManager::getRole(int roleId, int roleType) const {
    const Dictionary* side = RoleVO::isAttackingType(roleType)   ? attackRoles_
                             : RoleVO::isDefendingType(roleType) ? defenseRoles_
                                                                 : nullptr;
    // Null for a type of neither side, for a side not yet set up and for a fighter who is not
    // listed, so callers need a single test.
    return side ? dynamic_cast<RoleVO*>(side->objectForKey(roleKey(roleType, roleId))) : nullptr;
}

// Brings the role in the roster up to the reported state and returns that same object, so later
// look-ups through getRole() see the new values.
RoleVO* BattleManager::getBattlingRole(FightRoleStatusVO* status) {
    RoleVO* role = status ? getRole(status->getRoleId(), status->getRoleType()) : nullptr;
    if (!role) return nullptr;
    role->setCurrentHp(status->getHp());
    role->setCurrentMp(status->getMp());
    role->setMaxHp(status->getMaxHp());
    role->setMaxMp(status->getMaxMp());
    // A place off the field, such as column 9, leaves the role where it was, while its points and
    // buffs are still taken over.
    if (BattleField::accepts(status->getX(), status->getY(), "fighter")) {
        role->setMapX(status->getX());
        role->setMapY(status->getY());
    }
    role->setBuffs(status->getBuffs());
    return role;
}

// Writes the battle-wide ids into an action in place, so that the scene can find the fighters
// without the roster's keys. The result is the object passed in; a null or an action of another
// kind comes back unchanged.
FightActionVO* BattleManager::setupFightAction(FightActionVO* action) {
    auto zqIdOf = [this](int roleId, int roleType) {
        const RoleVO* role = getRole(roleId, roleType);
        // 0 lies outside both id ranges, so it marks a fighter who was not found.
        return role ? role->getZQId() : 0;
    };
    auto resolveTakers = [&zqIdOf](Array* effects) {
        forEachLeading<FightEffectVO>(effects, [&zqIdOf](FightEffectVO* effect) {
            // Resolved for each effect on its own, since one action can touch several fighters on
            // both sides.
            effect->setTakerZQId(zqIdOf(effect->getTakerId(), effect->getTakerType()));
        });
    };

    if (auto* skill = dynamic_cast<FightActionSkillVO*>(action)) {
        skill->setActorZQId(zqIdOf(skill->getActorId(), skill->getActorType()));
        skill->setTargetZQId(zqIdOf(skill->getTargetId(), skill->getTargetType()));
        // A fighter not in the roster makes no sound.
        const RoleVO* actor = getRole(skill->getActorId(), skill->getActorType());
        if (BDSkill* presentation = actor ? skill->getSkill() : nullptr) {
            // Player characters sound by their profession's element, other fighters by model.
            const std::string model = RoleVO::isPlayerCharacterType(actor->getRoleType())
                                          ? GameUtil::getFiveElementCode(actor->getProfessionId())
                                          : actor->getResource();
            BDSkillSound* sound = BattleDB::getInstance()->getBDSkillSound(model, skill->getSkillCode());
            // An empty string is written when no sound is listed, so the presentation does not
            // keep the sound of an earlier fighter.
            presentation->setSoundSfx(sound ? sound->getSound() : std::string());
        }
        resolveTakers(skill->getEffects());
    } else if (auto* status = dynamic_cast<FightActionStatusVO*>(action)) {
        resolveTakers(status->getEffects());
    } else if (auto* article = dynamic_cast<FightActionArticleVO*>(action)) {
        article->setActorZQId(zqIdOf(article->getActorId(), article->getActorType()));
        article->setTargetZQId(zqIdOf(article->getTargetId(), article->getTargetType()));
        resolveTakers(article->getEffects());
    } else if (auto* move = dynamic_cast<FightActionMoveVO*>(action)) {
        const bool onField = BattleField::accepts(move->getX(), move->getY(), "move target");
        // A target off the field gives actor id 0, the same mark as an unknown fighter, so the
        // move names nobody.
        move->setActorZQId(onField ? zqIdOf(move->getActorId(), move->getActorType()) : 0);
    } else if (auto* defense = dynamic_cast<FightActionDefenseVO*>(action)) {
        defense->setActorZQId(zqIdOf(defense->getActorId(), defense->getActorType()));
    }
    return action;
}
