#include "scenes/battle/BattleManager.h"

#include "Models/model/BattleReportVO.h"
#include "Models/model/FightActionVO.h"
#include "Models/model/FightEffectVO.h"
#include "Models/model/FightResultVO.h"
#include "Models/model/FightRoleStatusVO.h"
#include "database/BDSkill.h"
#include "database/BDSkillSound.h"
#include "database/BattleDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Director.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/PlatformUtil.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/RoleVO.h"

using engine::Array;
using engine::Dictionary;

namespace {

constexpr int kFirstAttackerId = 1000;
constexpr int kFirstDefenderId = 2000;

bool isAttacker(int roleType) { return roleType == 1 || roleType == 2; }
bool isDefender(int roleType) { return roleType == 3 || roleType == 4; }
// Player characters sound by their profession's element, other fighters by model.
bool isPlayerCharacter(int roleType) { return roleType == 1 || roleType == 3; }

std::string roleKey(int roleType, int roleId) { return engine::formatString("%d-%d", roleType, roleId); }

// Calls `visit` for the elements of `array` in order, up to the first one that is
// not a T (a null placeholder ends the walk).
template <class T, class Visit>
void forEachLeading(const Array* array, Visit&& visit) {
    if (!array) return;
    for (unsigned i = 0; i < array->count(); ++i) {
        T* element = dynamic_cast<T*>(array->objectAtIndex(i));
        if (!element) return;
        visit(element);
    }
}

void logSide(const Dictionary* side) {
    for (const auto& entry : *side) {
        const auto* role = static_cast<const RoleVO*>(entry.object);
        engine::log("%s\t\t\t%d:%s", entry.key.c_str(), role->getZQId(), role->getRoleName().c_str());
    }
}

}  // namespace

BattleManager* BattleManager::create() {
    BattleManager* manager = new BattleManager();
    manager->autorelease();
    return manager;
}

BattleManager::~BattleManager() {
    engine::safeRelease(report_);
    engine::safeRelease(attackRoles_);
    engine::safeRelease(defenseRoles_);
}

void BattleManager::setAttackRoles(Dictionary* roles) { engine::assignRetained(attackRoles_, roles); }

void BattleManager::setDefenseRoles(Dictionary* roles) { engine::assignRetained(defenseRoles_, roles); }

void BattleManager::setBattleReport(BattleReportVO* report) { engine::assignRetained(report_, report); }

FightResultVO* BattleManager::currentFight() const {
    Array* fights = report_ ? report_->getFights() : nullptr;
    if (!fights || fightIndex_ < 0 || static_cast<unsigned>(fightIndex_) >= fights->count()) return nullptr;
    return dynamic_cast<FightResultVO*>(fights->objectAtIndex(static_cast<unsigned>(fightIndex_)));
}

// ---- the roster

void BattleManager::setupBattleReport() {
    Dictionary* attackers = Dictionary::create();
    Dictionary* defenders = Dictionary::create();
    setAttackRoles(attackers);
    setDefenseRoles(defenders);

    int attackerCount = 0, defenderCount = 0;
    FightResultVO* fight = currentFight();
    forEachLeading<FightRoleVO>(fight ? fight->getRoles() : nullptr, [&](FightRoleVO* fighter) {
        const int type = fighter->getRoleType();
        const std::string key = roleKey(type, fighter->getRoleId());
        if (isAttacker(type)) {
            attackers->setObject(RoleVO::create(kFirstAttackerId + attackerCount++, fighter), key);
        } else if (isDefender(type)) {
            defenders->setObject(RoleVO::create(kFirstDefenderId + defenderCount++, fighter), key);
        }
    });

    logSide(attackers);
    engine::log("-------------------------------------");
    logSide(defenders);

    if (PlatformUtil::memoryLimited()) {
        ViewManager::getInstance()->purgeControllers(true);
        engine::Director::getInstance()->purgeCachedData();
    }
}

RoleVO* BattleManager::getRole(int roleId, int roleType) const {
    const Dictionary* side = isAttacker(roleType) ? attackRoles_ : isDefender(roleType) ? defenseRoles_ : nullptr;
    return side ? dynamic_cast<RoleVO*>(side->objectForKey(roleKey(roleType, roleId))) : nullptr;
}

RoleVO* BattleManager::getBattlingRole(FightRoleStatusVO* status) {
    RoleVO* role = status ? getRole(status->getRoleId(), status->getRoleType()) : nullptr;
    if (!role) return nullptr;
    role->setCurrentHp(status->getHp());
    role->setCurrentMp(status->getMp());
    role->setMaxHp(status->getMaxHp());
    role->setMaxMp(status->getMaxMp());
    if (BattleField::accepts(status->getX(), status->getY(), "fighter")) {
        role->setMapX(status->getX());
        role->setMapY(status->getY());
    }
    role->setBuffs(status->getBuffs());
    return role;
}

FightActionVO* BattleManager::setupFightAction(FightActionVO* action) {
    auto zqIdOf = [this](int roleId, int roleType) {
        const RoleVO* role = getRole(roleId, roleType);
        return role ? role->getZQId() : 0;
    };
    auto resolveTakers = [&zqIdOf](Array* effects) {
        forEachLeading<FightEffectVO>(effects, [&zqIdOf](FightEffectVO* effect) {
            effect->setTakerZQId(zqIdOf(effect->getTakerId(), effect->getTakerType()));
        });
    };

    if (auto* skill = dynamic_cast<FightActionSkillVO*>(action)) {
        skill->setActorZQId(zqIdOf(skill->getActorId(), skill->getActorType()));
        skill->setTargetZQId(zqIdOf(skill->getTargetId(), skill->getTargetType()));
        // A fighter not in the roster makes no sound.
        const RoleVO* actor = getRole(skill->getActorId(), skill->getActorType());
        if (BDSkill* presentation = actor ? skill->getSkill() : nullptr) {
            const std::string model = isPlayerCharacter(actor->getRoleType())
                                          ? GameUtil::getFiveElementCode(actor->getProfessionId())
                                          : actor->getResource();
            BDSkillSound* sound = BattleDB::getInstance()->getBDSkillSound(model, skill->getSkillCode());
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
        move->setActorZQId(onField ? zqIdOf(move->getActorId(), move->getActorType()) : 0);
    } else if (auto* defense = dynamic_cast<FightActionDefenseVO*>(action)) {
        defense->setActorZQId(zqIdOf(defense->getActorId(), defense->getActorType()));
    }
    return action;
}
