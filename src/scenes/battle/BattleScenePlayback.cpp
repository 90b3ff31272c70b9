// The battle scene's playback of the manager's steps: the fight's start, the
// round's start, the actions of the report and the end-of-action protocol.

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Models/BattleLookups.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightEffectVO.h"
#include "Models/model/FightRoleStatusVO.h"
#include "database/BDBuff.h"
#include "database/BDEquipment.h"
#include "database/BDRoleAction.h"
#include "database/BDSfx.h"
#include "database/BDSkill.h"
#include "database/BattleDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/sprite/Sprite.h"
#include "engine/tilemap/TileLayer.h"
#include "game/util/GameUtil.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/BattleViewLayer.h"
#include "scenes/battle/FindPath.h"
#include "scenes/battle/RoleVO.h"
#include "utils/ZQUtils.h"

using engine::Array;
using engine::Point;

namespace {

// Effect-data types of a taker (FightEffectDataVO::getType).
enum EffectData {
    // The entries from 0 to 5 are bare markers whose value is not used; from 10 on
    // bm_action_skill_data works with the entry's value.
    kDodgeWord = 0,
    kBlockWord = 1,
    kInjured = 2,
    kDies = 3,
    kRevives = 4,
    kShakes = 5,
    kHpChange = 10,
    kHpGain = 11,
    kMpChange = 12,
    kMpGain = 13,
    kSmallHpChange = 14,
    kSmallMpChange = 15,
    // The types from 16 to 19 write their value straight into the role, unlike 10 to 15, which add
    // to the taker's pending changes and show a tip.
    kSetHp = 16,
    kSetMp = 17,
    kSetMaxHp = 18,
    kSetMaxMp = 19,
    kKnockBack = 20,
};

// The number-tip character maps and the words drawn by their glyph cells 2 to 4
// (the characters with codes 34 to 36) and 26 to 27 (":;").
constexpr const char* kLossFont = "reduceFont.png";
constexpr const char* kGainFont = "addFont.png";
constexpr const char* kMagicFont = "recmp.png";
// A glyph's cell is its character code less 32, the code of the space: the quotation mark, code
// 34, draws cell 2, and the colon, code 58, draws cell 26.
constexpr const char* kDodgeText = "\"#$";
constexpr const char* kBlockText = ":;";
constexpr float kTipScale = 0.3f;
constexpr float kSmallTipScale = 0.4f;
// A tip starts this far under the middle of its taker's figure (points, halved).
constexpr float kTipDrop = 16;
// A name floats this far over the middle of its actor's figure (points, halved).
constexpr float kNameLift = 20;
const engine::Rgb kNameColour(255, 210, 90);

const engine::Rgb kTileColour(255, 255, 255);
const engine::Rgb kPathColour(0, 255, 0);
const engine::Rgb kMoverColour(255, 255, 0);

// An attack's action number below this plays no attack animation.
constexpr int kFirstAttackAction = 2;

// The side of a role type at a round start: 1 for the attacking types, 2 for the
// defending ones; any other keeps the side of the role before it.
int sideOf(int roleType, int previous) {
    // The caller feeds each result back in as `previous`, starting from 0, so the order of the
    // roles matters: a role of neither kind joins the side of the role listed before it, or side 0
    // when it comes first.
    if (RoleVO::isAttackingType(roleType)) return 1;
    if (RoleVO::isDefendingType(roleType)) return 2;
    return previous;
}

// A pending change and a report's value added without overflow.
int plus(int pending, int value) {
    // The sum is formed in 64 bits, where two ints cannot overflow, and only then cut to the int
    // range: INT_MAX plus 5 stays INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(pending) + value, INT_MIN, INT_MAX));
}

// How the effects on a taker face its actor: "R" and unmirrored without an actor;
// towards the actor's column; in the actor's column mirrored, by row.
struct Facing {
    const char* direction;
    int mirror;
};

// With the actor in column 5, a taker in column 3 gets "R" and one in column 7 gets "L", both with
// 1. In column 5 itself the row decides, with -1: a taker in row 2 against an actor in row 4 gets
// "R", while an equal or higher row gets "L". An actor that is its own taker therefore gets "L"
// and -1.
Facing takerFacing(const FightPlayer* actor, const FightPlayer* taker) {
    if (!actor) return {"R", 1};
    if (taker->getMapx() < actor->getMapx()) return {"R", 1};
    if (taker->getMapx() > actor->getMapx()) return {"L", 1};
    return {taker->getMapy() < actor->getMapy() ? "R" : "L", -1};
}

// The lift is halved together with the figure's height: a figure 100 high with a lift of 20 gives
// a point 60 above the fighter's position.
Point raised(const FightPlayer* fighter, float lift) {
    return fighter->getPosition() + Point(0, (fighter->getContentSize().height + lift) * 0.5f);
}

void setStatusOf(FightPlayer* fighter, int status) {
    if (RoleVO* role = fighter->getBattleRole()) role->setStatus(status);
}

// Either sign is enough: the fighter's own death flag, or a role with current HP below 1. A
// fighter without a role is judged by the flag alone.
bool fallen(const FightPlayer* fighter) {
    const RoleVO* role = fighter->getBattleRole();
    return fighter->getIsDeath() || (role && role->getCurrentHp() < 1);
}

}  // namespace

// ---- the step being played

void BattleScene::openStep(BattleManager* manager) {
    // A step still open is reported and then replaced by the new one; the fields below hold one
    // step at a time.
    if (stepOpen_) engine::warn("BattleScene: a step begins while the last one is unanswered");
    stepManager_ = manager;
    stepOpen_ = true;
    // Clearing these flags shuts out latecomers of the previous action: without attackPending_ its
    // attack notifications do nothing, and without endsByWait_ its ending effects cannot start a
    // wait.
    endsByWait_ = false;
    attackPending_ = false;
    hitResolved_ = false;
    attackCall_ = false;
    engine::safeRelease(attacker_);
    // A wait left running from the previous step would otherwise go on ticking and answer the new
    // step.
    unschedule(SCHEDULE_FN(BattleScene::attackPlayerback));
    waiting_ = false;
}

// The paths that end a step, such as the wait, a finished walk, a step with nothing to show and
// the fight's end, come together here, so the stepOpen_ test alone keeps the manager to one
// callback per step.
void BattleScene::answerStep() {
    if (!stepOpen_) {
        engine::warn("BattleScene: the step has been answered already");
        return;
    }
    stepOpen_ = false;
    endsByWait_ = false;
    attackPending_ = false;
    waiting_ = false;
    unschedule(SCHEDULE_FN(BattleScene::attackPlayerback));
    engine::safeRelease(attacker_);
    // The manager is copied out and the step closed before the call, because callback() may begin
    // the next step before it returns; clearing the fields afterwards would wipe that new step's
    // state.
    BattleManager* manager = stepManager_;
    stepManager_ = nullptr;
    if (manager) manager->callback();
}

// Fighters are found as children by their tag. The cast turns a missing child, or a child that is
// no fighter, into none, so callers need only the one null test.
FightPlayer* BattleScene::fighterOf(int zqId) const {
    if (zqId == 0) return nullptr;
    return dynamic_cast<FightPlayer*>(getChildByTag(zqId));
}

void BattleScene::post(const char* notification) {
    engine::NotificationCenter::getInstance()->postNotification(notification);
}

// ---- the manager's delegate

void BattleScene::bm_battleStart(BattleManager* manager, const std::string& attackerName,
                                 const std::string& defenderName) {
    playDeath_ = false;
    isSkip_ = false;
    sfxCount_ = 0;
    if (grid_.empty()) {
        // The battle has ended already: nothing to play on.
        removeFromParent();
        // Leaving the parent may release the last reference to the scene, so no member is touched
        // after it. The step has not been opened at this point.
        return;
    }
    openStep(manager);
    // The next round's start places the fighters anew and marks their cells; marks left from the
    // last fight would block paths.
    doSetMapPoint();
    for (FightPlayer* fighter : engine::each<FightPlayer>(playList_)) {
        fighter->unscheduleAllSelectors();
        fighter->removeFromParent();
    }
    // The list is emptied after the loop, not inside it, since the loop is still walking it.
    playList_->removeAllObjects();
    defPList_->removeAllObjects();
    hfPList_->removeAllObjects();
    tipsList_->removeAllObjects();
    lastWaitFrame_ = kWaitLastFrame;
    minimumWait_ = kHitWait;
    shakePending_ = false;
    attackers_->removeAllObjects();
    defensers_->removeAllObjects();
    if (battleView_) battleView_->doSetName(attackerName, defenderName);
    answerStep();
}

// Fighters are matched by playback id. One already on the field takes over the new role data and
// its position, while one not yet there is placed and remembered in `appearing`. Only new fighters
// can hold the round back; with none of them the step is answered at once.
void BattleScene::bm_roundStart(BattleManager* manager, Array* roles, int round) {
    openStep(manager);
    firstActionMarker_ = round;
    std::vector<FightPlayer*> appearing;
    int side = 0;
    for (RoleVO* role : engine::each<RoleVO>(roles)) {
        const int type = role->getRoleType();
        side = sideOf(type, side);
        if (FightPlayer* fighter = fighterOf(role->getZQId())) {
            fighter->setBattleRole(role);
            fighter->setPosition(getRolePositionByTilePoint(role->getMapX(), role->getMapY()));
            fighter->updateHpValue();
        } else if (FightPlayer* added = doAddRoleToMap(RoleVO::isPlayerCharacterType(type), side, role, true)) {
            appearing.push_back(added);
        }
    }
    // The looping state effects the round's buffs keep on.
    for (RoleVO* role : engine::each<RoleVO>(roles)) {
        // This is a second pass over the roles, so the fighters placed by the first one are found
        // too. A role that could not be placed is passed over.
        FightPlayer* fighter = fighterOf(role->getZQId());
        if (!fighter) continue;
        Array* looping = Array::create();
        if (const engine::Dictionary* buffs = role->getBuffs()) {
            for (const auto& entry : *buffs) {
                auto* buff = dynamic_cast<BDBuff*>(entry.object);
                if (!buff || !buff->getLoopSfx()) continue;
                // The sheet is loaded before the buff is handed to the fighter below, so that its
                // frames are there when the loop is set up.
                doAddSpriteFrames(buff->getLoopSfx()->getSfx());
                looping->addObject(buff);
            }
        }
        fighter->doCheckStateSFX(looping);
    }
    if (battleView_) {
        // The lists are filled only now, because doAddRoleToMap has added this round's new roles
        // to attackers_ and defensers_ above.
        battleView_->doSetBoutName(round);
        if (BattleListView* left = battleView_->getBattleList1()) left->setData(attackers_);
        if (BattleListView* right = battleView_->getBattleList2()) right->setData(defensers_);
    }
    if (appearing.empty()) {
        answerStep();
        return;
    }
    // The round goes on once the appearance effects are over; without a counted
    // one (its frames are missing) there is nothing to wait for.
    endsByWait_ = true;
    // endsByWait_ has to be set before this loop: an effect that ends inside the call asks for the
    // wait at once, and the request would be dropped without the flag.
    for (FightPlayer* fighter : appearing) fighter->doPlaySFX(0);
    // The count alone does not tell enough: startWait sets it to 0, so a wait already started by
    // an effect would look like no effect at all, and the step would be answered before the wait
    // is over.
    if (sfxCount_ < 1 && !waiting_) answerStep();
}

void BattleScene::bm_action(BattleManager* manager, FightActionVO* action) {
    openStep(manager);
    playDeath_ = false;
    // The marker holds the number of the last round started, so this branch runs only when that
    // number was below 1 or no round has started yet. Setting it to 1 keeps the call to one per
    // such round.
    if (firstActionMarker_ < 1) {
        if (battleView_) battleView_->doSetQuickBattle();
        firstActionMarker_ = 1;
    }
    minimumWait_ = kHitWait;
    // These lists belong to one action. Takers left in them would be refreshed, struck and given
    // effects again when this action's hit lands.
    defPList_->removeAllObjects();
    hfPList_->removeAllObjects();
    tipsList_->removeAllObjects();
    // The kind of action is found by casting. An action that is none casts to none in each test
    // and ends in the last branch, so it is answered as well.
    if (auto* skill = dynamic_cast<FightActionSkillVO*>(action)) {
        playSkill(skill);
    } else if (auto* status = dynamic_cast<FightActionStatusVO*>(action)) {
        playStatus(status);
    } else if (auto* article = dynamic_cast<FightActionArticleVO*>(action)) {
        playArticle(article);
    } else if (auto* move = dynamic_cast<FightActionMoveVO*>(action)) {
        playMove(move);
    } else {
        // A defence, and any action the report should not hold.
        answerStep();
    }
}

void BattleScene::bm_roundEnd(BattleManager* manager, int) {
    openStep(manager);
    answerStep();
}

void BattleScene::bm_battleEnd(BattleManager* manager, bool) {
    openStep(manager);
    post(kStateNotification);
    // The step stays open during the 0.2 s. endsByWait_ is false, so an effect that ends meanwhile
    // cannot answer it early.
    scheduleOnce(SCHEDULE_FN(BattleScene::bm_BattleEndCall), 0.2f);
}

void BattleScene::bm_BattleEndCall(float) {
    unschedule(SCHEDULE_FN(BattleScene::bm_BattleEndCall));
    answerStep();
}

// ---- actions

int BattleScene::actionNumberOf(FightPlayer* actor, const std::string& action) const {
    // Player characters share one set of actions per profession, while other fighters are looked
    // up by name. A model without an entry yields 1, which is below kFirstAttackAction, so its hit
    // is resolved without an animation and the step still ends.
    const RoleVO* role = actor->getBattleRole();
    const std::string model = role && RoleVO::isPlayerCharacterType(role->getRoleType())
                                  ? GameUtil::getFiveElementCode(role->getProfessionId())
                                  : actor->getPlayerName();
    const BDRoleAction* actions = BattleDB::getInstance()->getBDRoleActionByModel(model);
    return actions ? actions->getValueByAction(action) : 1;
}

void BattleScene::attackOrResolve(FightPlayer* actor, int actionNumber, FightPlayer* target, int hitFrame) {
    // This comes first because resolveAtOnce can reach doCallAttackPlayerBack within this very
    // call, and that ignores steps without the flag.
    endsByWait_ = true;
    engine::assignRetained(attacker_, actor);
    if (actionNumber < kFirstAttackAction) {
        resolveAtOnce();
        return;
    }
    // It must be set before the attack starts: "AttackPlayer" and "Attackframe" notifications are
    // ignored while it is false, and the step would then never end.
    attackPending_ = true;
    actor->doPlayAttackAction(actionNumber, target, hitFrame);
}

// This follows the path of a real attack in one go. The flag is raised although nothing is
// animated, because playAttackFrame returns at once without it. The hit comes before the last
// frame, so that playAttackFrame finds hitResolved_ set and does not resolve it again.
void BattleScene::resolveAtOnce() {
    attackPending_ = true;
    doAttackPlayerNotification(nullptr);
    playAttackFrame(kLastAttackFrame);
}

void BattleScene::playSkill(FightActionSkillVO* action) {
    FightPlayer* actor = fighterOf(action->getActorZQId());
    if (!actor) {
        engine::log("BattleScene: a skill of fighter %d, who is not on the field, shows nothing",
                    action->getActorZQId());
        answerStep();
        return;
    }
    FightPlayer* target = fighterOf(action->getTargetZQId());
    BDSkill* skill = action->getSkill();
    // The effects and the takers' data are prepared before the attack begins, since its frames
    // start the effects and its hit works on the lists filled here.
    if (skill) bm_action_skill_effect(actor, target, skill, action->getEffects());
    const int actionNumber = actionNumberOf(actor, skill ? skill->getAction() : std::string());
    // The skill's cost is taken from the actor's magic points.
    actor->setDnyMp(plus(actor->getDnyMp(), -action->getMpCost()));
    actor->updateHpValue();
    // Without an animation there is no hit to linger on. The 0 lasts, as resolveAtOnce calls
    // doAttackPlayerNotification directly, and only attackPlayerNotification and the earlier
    // frames set 0.2 again. Running effects are still waited for.
    if (actionNumber < kFirstAttackAction) minimumWait_ = 0;
    attackOrResolve(actor, actionNumber, target, skill ? skill->getGap() : BDSkill::kDefaultGap);
    if (skill) ZQUtils::doPlayEffectMusic(skill->getSoundSfx());
    onPlayerTextEffect(skill ? skill->getName() : std::string(), raised(actor, kNameLift), kNameColour);
}

void BattleScene::playStatus(FightActionStatusVO* action) {
    Array* effects = action->getEffects();
    if (!effects || effects->count() == 0) {
        answerStep();
        return;
    }
    endsByWait_ = true;
    minimumWait_ = 0;
    BDBuff* buff = action->getBuff();
    BDSfx* activation = buff ? buff->getActiveSfx() : nullptr;
    // A buff's sheets go to the common sheets in prvSrc_, a skill's or an item's to prvSfxSrc_;
    // only the latter are dropped by doRemoveSFXSpriteFrames.
    if (activation) doAddSpriteFrames(activation->getSfx());
    // With no actor every taker lands in hfPList_, whose fighters only have their bars refreshed
    // at the hit; the death and injury actions are played from defPList_.
    bm_action_skill_taker(nullptr, effects, activation);
    // A buff's tick does not wait for the deaths it causes.
    playDeath_ = false;
    resolveAtOnce();
}

void BattleScene::playArticle(FightActionArticleVO* action) {
    FightPlayer* actor = fighterOf(action->getActorZQId());
    if (!actor) {
        engine::log("BattleScene: an item of fighter %d, who is not on the field, shows nothing",
                    action->getActorZQId());
        answerStep();
        return;
    }
    BDEquipment* article = action->getArticle();
    if (BDSfx* effect = article ? article->getSfx() : nullptr) {
        doAddSFXSpriteFrames(effect->getSfx());
        bm_action_skill_taker(actor, action->getEffects(), effect);
    }
    const int actionNumber = actionNumberOf(actor, article ? article->getAction() : std::string());
    onPlayerTextEffect(article ? article->getName() : std::string(), raised(actor, kNameLift), kNameColour);
    // Unlike a skill without an animation, an item keeps the 0.2 s set in bm_action, even when its
    // hit is resolved at once.
    attackOrResolve(actor, actionNumber, nullptr, BDSkill::kDefaultGap);
}

void BattleScene::playMove(FightActionMoveVO* action) {
    FightPlayer* mover = fighterOf(action->getActorZQId());
    if (!mover) {
        // Also a move the roster refused for its cell off the field.
        engine::log("BattleScene: a move of fighter %d, who is not on the field, shows nothing",
                    action->getActorZQId());
        answerStep();
        return;
    }
    engine::assignRetained(attPlayer_, mover);
    setStatusOf(mover, kActingStatus);
    // The starting cell is kept now, because moveOnGrid overwrites the mover's cell at the end,
    // while the search, the colouring and the fallback position need the old one.
    const int fromX = mover->getMapx(), fromY = mover->getMapy();
    const int toX = action->getX(), toY = action->getY();
    // The roster keeps off-field targets from reaching here; the grid is indexed
    // with it all the same.
    if (!BattleField::accepts(toX, toY, "move target")) {
        answerStep();
        return;
    }
    const std::vector<Point> path = leadFindPath_->searchPath(leadFindPath_->cellIndex(fromX, fromY),
                                                              leadFindPath_->cellIndex(toX, toY), getGrid());
    // The path is a vector of its own, so the finder can be released before the path is used.
    leadFindPath_->doRelease();
    colourTiles(path, fromX, fromY);
    if (path.empty()) {
        engine::log("BattleScene: fighter %d finds no way from (%d, %d) to (%d, %d) and stays where it stood",
                    action->getActorZQId(), fromX, fromY, toX, toY);
        doReorderChild(mover, fromX + fromY);
        mover->setPosition(getRolePositionByTilePoint(fromX, fromY));
        doStopMoveCall();
    } else if (mover->getIsDeath()) {
        doStopMoveCall();
    } else {
        // The walk starts from the cell the fighter stands on, before the grid moves on.
        mover->doStartMoveToPoint(path);
    }
    // The grid and the cells follow the report whether the walk could be shown or not.
    moveOnGrid(mover, toX, toY);
    post(kStateNotification);
}

// All 63 tiles are reset first, which removes the last move's path. The mover's tile is coloured
// last, so it keeps its own colour even when the path contains it.
void BattleScene::colourTiles(const std::vector<Point>& path, int moverX, int moverY) {
    if (!ly_) return;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            if (engine::Sprite* tile = ly_->tileAt(x, y)) tile->setColor(kTileColour);
        }
    }
    for (const Point& cell : path) {
        if (engine::Sprite* tile = ly_->tileAt(static_cast<int>(cell.x), static_cast<int>(cell.y))) {
            tile->setColor(kPathColour);
        }
    }
    if (engine::Sprite* tile = ly_->tileAt(moverX, moverY)) tile->setColor(kMoverColour);
}

void BattleScene::moveOnGrid(FightPlayer* fighter, int x, int y) {
    const int fromX = fighter->getMapx(), fromY = fighter->getMapy();
    fighter->setPrvMapx(fromX);
    fighter->setPrvMapy(fromY);
    fighter->setMapx(x);
    fighter->setMapy(y);
    // The old cell is freed before the new one is taken. When both are the same, say (3, 2), the
    // opposite order would leave an occupied cell marked free.
    occupy(fromX, fromY, 0);
    occupy(x, y, 1);
}

// ---- skills, their takers and their data

void BattleScene::bm_action_skill_effect(FightPlayer* actor, FightPlayer* target, BDSkill* skill, Array* effects) {
    if (actor) {
        if (BDSfx* effect = skill->getAttackerSfx()) {
            doAddSFXSpriteFrames(effect->getSfx());
            actor->doSetSFX(effect, "L", 0);
        }
        // The actor is listed even without an effect of its own, because the hit refreshes the
        // bars of the fighters in this list.
        hfPList_->addObject(actor);
    }
    if (target) {
        if (BDSfx* effect = skill->getTargetSfx()) {
            doAddSFXSpriteFrames(effect->getSfx());
            target->doSetSFX(effect, "R", 1);
        }
        hfPList_->addObject(target);
    }
    BDSfx* takerEffect = skill->getTakerSfx();
    if (takerEffect) doAddSFXSpriteFrames(takerEffect->getSfx());
    if (actor && actor->getBattleRole() && actor->getBattleRole()->getStatus() != kActingStatus) {
        setStatusOf(actor, kActingStatus);
    }
    if (effects && effects->count() > 0) bm_action_skill_taker(actor, effects, takerEffect);
    // Posted last, when the actor and the takers have their new statuses, so that observers read
    // the finished state.
    post(kStateNotification);
}

void BattleScene::bm_action_skill_taker(FightPlayer* actor, Array* effects, BDSfx* takerEffect) {
    // The takers of one action mostly change the same few buffs: each is asked of
    // the database once.
    BattleLookups::Scope lookups;
    for (FightEffectVO* effect : engine::each<FightEffectVO>(effects)) {
        // The summon is handled before the taker is looked up, so an effect whose taker is the
        // summoned fighter itself finds it on the field.
        if (FightRoleStatusVO* summon = effect->getSummon()) {
            RoleVO* role = stepManager_ ? stepManager_->getBattlingRole(summon) : nullptr;
            if (!role) {
                engine::warn("BattleScene: fighter %d-%d, summoned but not in the roster, does not appear",
                             summon->getRoleType(), summon->getRoleId());
            } else if (fighterOf(role->getZQId())) {
                // Placed twice, the field would hold two figures of one fighter.
                engine::warn("BattleScene: fighter %d, summoned again, is on the field already", role->getZQId());
            } else {
                const int type = role->getRoleType();
                const int side = type == 2 ? 1 : type == 4 ? 2 : 0;
                if (FightPlayer* summoned = doAddRoleToMap(false, side, role, false)) summoned->setIsAddRold(true);
            }
        }
        FightPlayer* taker = fighterOf(effect->getTakerZQId());
        // This skips only the data, buffs and effects of the missing taker; a summon of the same
        // entry has already been placed.
        if (!taker) continue;
        const Facing facing = takerFacing(actor, taker);
        bm_action_skill_data(taker, effect->getData());
        if (const engine::Dictionary* changes = effect->getBuffChanges()) {
            for (const auto& change : *changes) {
                BDBuff* buff = BattleLookups::buff(change.key);
                if (!buff) continue;
                // Only a String that reads as true means the buff was gained. Any other object, or
                // none, counts as lost and switches the buff's loop off.
                const auto* flag = dynamic_cast<const engine::String*>(change.object);
                BDSfx* loop = buff->getLoopSfx();
                if (!flag || !flag->boolValue()) {
                    if (loop) taker->doSetStateSFX(buff, false);
                } else if (buff->getActiveSfx() && !takerEffect) {
                    // A gained buff shows its activation effect, and this branch leaves the loop
                    // unset. With a taker effect, or without an activation effect, the loop is
                    // switched on instead, and it is also prepared as a one-time effect only when
                    // there is no taker effect.
                    doAddSpriteFrames(buff->getActiveSfx()->getSfx());
                    taker->doSetSFX(buff->getActiveSfx(), facing.direction, facing.mirror);
                } else if (loop) {
                    doAddSpriteFrames(loop->getSfx());
                    taker->doSetStateSFX(buff, true);
                    if (!takerEffect) taker->doSetSFX(loop, facing.direction, facing.mirror);
                }
            }
        }
        taker->doSetSFX(takerEffect, facing.direction, facing.mirror);
        if (!actor || taker == actor) {
            hfPList_->addObject(taker);
        } else {
            // Only takers other than the actor get a status here, so an actor that affects itself
            // keeps the acting one. Equal getDefeType values mean the same side.
            setStatusOf(taker, taker->getDefeType() == actor->getDefeType() ? kOwnSideStatus : kStruckStatus);
            defPList_->addObject(taker);
        }
    }
}

// This mostly records what the hit is to do: deaths, injuries and knock-backs are left as flags
// and cells on the taker for doAttackPlayerNotification. Entries are taken in the report's order,
// which matters, as a later gain clears an injury flagged before it.
void BattleScene::bm_action_skill_data(FightPlayer* taker, Array* data) {
    const Point at = taker->getPosition() + Point(0, (taker->getContentSize().height - kTipDrop) * 0.5f);
    float scale = kTipScale;
    // -1 in either coordinate means no knock-back; without the reset a cell left from an earlier
    // action would move the taker again.
    taker->setJtx(-1);
    taker->setJty(-1);
    taker->setIsInjured(false);
    RoleVO* role = taker->getBattleRole();
    Array* tips = Array::create();
    for (FightEffectDataVO* entry : engine::each<FightEffectDataVO>(data)) {
        const int value = entry->getValue();
        switch (entry->getType()) {
        case kDodgeWord: addTip(tips, kDodgeText, scale, at, kLossFont); break;
        case kBlockWord: addTip(tips, kBlockText, scale, at, kLossFont); break;
        case kInjured: taker->setIsInjured(true); break;
        case kDies:
            playDeath_ = true;
            taker->setIsCheckDeath(true);
            break;
        case kRevives:
            taker->setIsDeath(false);
            taker->setIsCheckDeath(false);
            taker->setIsReviveRole(true);
            break;
        case kShakes:
            shakePending_ = true;
            taker->setIsInjured(true);
            break;
        // The larger scale is kept for the rest of this taker's entries, so the tips added after a
        // small change are drawn at 0.4 too.
        case kSmallHpChange: scale = kSmallTipScale; [[fallthrough]];
        case kHpChange:
            // Several changes add up while each keeps its own tip: -120 and then -30 leave -150
            // pending and show "-120" and "-30". A loss brings its own minus sign; the gains below
            // put the plus in front.
            taker->setDnyHp(plus(taker->getDnyHp(), value));
            addTip(tips, std::to_string(value), scale, at, kLossFont);
            break;
        case kHpGain:
            taker->setDnyHp(plus(taker->getDnyHp(), value));
            taker->setIsInjured(false);
            addTip(tips, "+" + std::to_string(value), scale, at, kGainFont);
            break;
        case kSmallMpChange: scale = kSmallTipScale; [[fallthrough]];
        case kMpChange:
            taker->setDnyMp(plus(taker->getDnyMp(), value));
            addTip(tips, std::to_string(value), scale, at, kMagicFont);
            break;
        case kMpGain:
            taker->setDnyMp(plus(taker->getDnyMp(), value));
            taker->setIsInjured(false);
            addTip(tips, "+" + std::to_string(value), scale, at, kMagicFont);
            break;
        case kSetHp:
        case kSetMp:
        case kSetMaxHp:
        case kSetMaxMp:
            taker->setIsInjured(false);
            if (!role) break;
            if (entry->getType() == kSetHp) role->setCurrentHp(value);
            if (entry->getType() == kSetMp) role->setCurrentMp(value);
            if (entry->getType() == kSetMaxHp) role->setMaxHp(value);
            if (entry->getType() == kSetMaxMp) role->setMaxMp(value);
            break;
        case kKnockBack: {
            int column = 0, row = 0;
            // A cell off the field is refused (and logged): the taker stays.
            if (BattleField::knockBackCell(value, column, row)) {
                // The cell is only noted here; the taker jumps to it when the hit is resolved.
                taker->setJtx(column);
                taker->setJty(row);
            }
            break;
        }
        default: break;
        }
    }
    // Each taker's tips form one group, as doPushTips works through the list group by group; an
    // empty group is never queued.
    if (tips->count() > 0) tipsList_->addObject(tips);
}

// ---- the end-of-action protocol

void BattleScene::attackPlayerNotification(engine::Object* fighter) {
    // Only the attack of the action being played lands, and only once.
    if (!attackPending_ || hitResolved_) return;
    minimumWait_ = kHitWait;
    doAttackPlayerNotification(dynamic_cast<FightPlayer*>(fighter));
}

void BattleScene::doAttackPlayerNotification(FightPlayer* attacker) {
    // Set before anything is played, so that a notification raised by the deaths or injuries below
    // cannot resolve the same hit a second time.
    hitResolved_ = true;
    if (attacker) {
        attacker->updateHpValue();
        if (fallen(attacker)) {
            // Living fighters draw at x + y, so depth 0 puts the fallen one behind them, and
            // freeing its cell lets later paths cross it.
            doReorderChild(attacker, 0);
            occupy(attacker->getMapx(), attacker->getMapy(), 0);
        }
    }
    for (FightPlayer* fighter : engine::each<FightPlayer>(hfPList_)) fighter->updateHpValue();
    for (FightPlayer* fighter : engine::each<FightPlayer>(defPList_)) {
        fighter->updateHpValue();
        // Death goes before injury: a taker marked as both plays only its death.
        if (fighter->getIsCheckDeath() || fallen(fighter)) {
            doReorderChild(fighter, 0);
            occupy(fighter->getMapx(), fighter->getMapy(), 0);
            fighter->doPlayDeathAction();
        } else if (fighter->getIsInjured()) {
            fighter->doPlayInjuredAction();
        }
        if (fighter->getJtx() >= 0 && fighter->getJty() >= 0) {
            // The cell is copied and the request cleared before the move, so a knock-back is
            // carried out once. Grid, depth and position change together: cell (4, 3) gives depth
            // 7.
            const int x = fighter->getJtx(), y = fighter->getJty();
            fighter->setJtx(-1);
            fighter->setJty(-1);
            moveOnGrid(fighter, x, y);
            doReorderChild(fighter, x + y);
            fighter->setPosition(getRolePositionByTilePoint(x, y));
        }
    }
    if (tipsList_->count() > 0) doPushTips(0);
    post(kRoleHpNotification);
}

void BattleScene::doAttackFramesNotification(engine::Object* frame) {
    const auto* value = dynamic_cast<const engine::Integer*>(frame);
    if (!value) {
        engine::warn("BattleScene: an attack frame without its number is ignored");
        return;
    }
    playAttackFrame(value->getValue());
}

void BattleScene::playAttackFrame(int frame) {
    // Frames of attacks that are not the action's own (a step cut short, a death
    // that ends an attack after it ended) start nothing.
    if (!attackPending_) return;
    for (FightPlayer* fighter : engine::each<FightPlayer>(hfPList_)) fighter->doPlaySFX(frame);
    for (FightPlayer* fighter : engine::each<FightPlayer>(defPList_)) fighter->doPlaySFX(frame);
    // Frames below 4 only start effects and put the minimum wait back to 0.2 s; frame 4 goes on to
    // end the attack.
    if (frame < kLastAttackFrame) {
        minimumWait_ = kHitWait;
        return;
    }
    // Cleared before the hit may be resolved below, so that a last frame reported again by a death
    // played there returns at the top instead of ending the attack twice.
    attackPending_ = false;
    // An attack that ended without landing its hit (its figure died first) still
    // does what the report says, once.
    if (!hitResolved_) doAttackPlayerNotification(attacker_);
    if (sfxCount_ < 1) {
        // With no counted effect running nobody else would ask for the wait, so it is started
        // here. Otherwise attackCall_ records that the attack is over, and the fighter whose
        // effect ends last makes the request.
        doCallAttackPlayerBack(WaitCause::kAttackEnded);
    } else {
        attackCall_ = true;
    }
}

void BattleScene::doCallAttackPlayerBack(WaitCause cause) {
    // The waiting_ test makes a second request harmless: it would otherwise set the elapsed time
    // back to 0 and lengthen the wait.
    if (!stepOpen_ || !endsByWait_ || waiting_) return;
    if (cause == WaitCause::kEffectsEnded && attackPending_) return;
    startWait();
}

void BattleScene::startWait() {
    attackCall_ = false;
    // openStep does not touch the count, so what is left of it is dropped here and the next action
    // starts from 0.
    sfxCount_ = 0;
    waiting_ = true;
    waitLastTick_ = ZQUtils::getCCTime();
    waitElapsed_ = 0;
    schedule(SCHEDULE_FN(BattleScene::attackPlayerback));
}

void BattleScene::attackPlayerback(float) {
    // The time is summed from the engine's clock in milliseconds, not from the frame's own step:
    // 250 ms add 0.25 s.
    waitElapsed_ += static_cast<float>(ZQUtils::takeElapsedMs(waitLastTick_)) / 1000.0f;
    // Without a pending death the first tick at or past the minimum answers, which for a minimum
    // of 0 is the very first tick. With one, nothing is answered until the flag falls, by
    // setPlayDeath or by the limit below; the following tick then finds 0.6 s elapsed, more than
    // the 0.2 s minimum, and answers.
    if (!playDeath_) {
        if (waitElapsed_ >= minimumWait_) answerStep();
        return;
    }
    // A death that does not end by itself holds the step no longer than this.
    if (waitElapsed_ >= kDeathHold) playDeath_ = false;
}
