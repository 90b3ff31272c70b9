/*
 * Decides whether the player may use a feature, an item or a piece of equipment, mostly as a pair
 * of a yes/no and a localized reason. The feature gates compare the leading actor's realm id with
 * a fixed minimum and give no reason. The mounting rules are split in three: the first check
 * covers who may wear a piece, the second the level and realm, the third the talismans that the
 * first two let through. Nothing is stored between calls, so the answers follow the actor's
 * present state.
 */
#include "game/util/FunctionUtil.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Profession.h"
#include "Models/model/Realm.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "platform/GameLocalize.h"

namespace {

// The realm ids that open the features.
const int kFitnessRealm = 2;
const int kFightGroupRealm = 2;
const int kActivityRealm = 2;
const int kArenaRealm = 3;
const int kFbzbyRealm = 4;
const int kRemakeRealm = 5;
const int kRefineRealm = 6;
const int kTransformRealm = 6;
// The monster level from which a mercenary transforms, and the grade from which it
// wears an ornament.
const int kTransformLevel = 8;
const int kOrnamentGrade = 5;

const CheckResult kAllowed{true, std::string()};

CheckResult refused(const char* key) { return {false, LOC_TEXT(key)}; }

// A missing actor or realm reads as realm 0, which lies below every minimum above, so the features
// stay closed until both are present.
int realmId() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const Realm* realm = actor ? actor->getRealm() : nullptr;
    return realm ? realm->getId() : 0;
}

int levelOf(const LeadingActorVO* actor) {
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

int professionOf(const LeadingActorVO* actor) {
    const Profession* profession = actor ? actor->getProfession() : nullptr;
    return profession ? profession->getId() : 0;
}

// The reason is empty even when the gate is closed, so a screen that wants to explain it needs its
// own text. Realm 3 passes a gate of 3 and fails one of 4.
CheckResult gate(int fromRealm) { return {realmId() >= fromRealm, std::string()}; }

// The monster body of a figure taken as a mercenary; none for any other figure.
const MonsterVO* mercenaryMonster(FigureVO* figure) {
    const auto* mercenary = dynamic_cast<const ActorMercenaryVO*>(figure);
    return mercenary ? mercenary->getMonster() : nullptr;
}

// One short pool is enough: full hit points with 9 of 10 magic points gives true.
bool lacksPoints(FigureVO* figure) {
    using namespace addition::role;
    return getCurrentHP(figure) < getMaxHP(figure) || getCurrentMP(figure) < getMaxMP(figure);
}

}  // namespace

bool FunctionUtil::fitnessOpenFlag() { return gate(kFitnessRealm).first; }

bool FunctionUtil::fightGroupOpenFlag() { return gate(kFightGroupRealm).first; }

CheckResult FunctionUtil::activityOpenFlag() { return gate(kActivityRealm); }

CheckResult FunctionUtil::arenaOpenFlag() { return gate(kArenaRealm); }

CheckResult FunctionUtil::fbzbyOpenFlag() { return gate(kFbzbyRealm); }

CheckResult FunctionUtil::remakeOpenFlag() { return gate(kRemakeRealm); }

CheckResult FunctionUtil::refineOpenFlag() { return gate(kRefineRealm); }

// Two different subjects are tested: the player's realm must be at least 6 and the mercenary's
// monster level at least 8. A null mercenary or one without a monster body is refused.
CheckResult FunctionUtil::mercenaryTransformFlag(ActorMercenaryVO* mercenary) {
    const MonsterVO* monster = mercenaryMonster(mercenary);
    const bool allowed = realmId() >= kTransformRealm && monster && monster->getLevel() >= kTransformLevel;
    return {allowed, std::string()};
}

CheckResult FunctionUtil::checkPropertyUseable(ActorPropertyVO* property) {
    if (!property) {
        engine::warn("FunctionUtil::checkPropertyUseable: no item");
        return {false, std::string()};
    }
    // Only the first failing rule is reported, so a frozen item that also needs a higher level
    // gives the frozen refusal.
    if (property->getFrozen()) return refused("U_FUNCTIONOPTION_001");
    const ArticleVO* definition = property->getArticle();
    // An item without a definition has no minimum level and passes. Without a leading actor the
    // level reads 0, so a minimum of 1 or more refuses.
    if (definition && levelOf(LeadingActorUtil::getLeadingActor()) < definition->getMinActorLevel()) {
        return refused("U_FUNCTIONOPTION_002");
    }
    return kAllowed;
}

CheckResult FunctionUtil::checkMountEquipment1(ActorEquipmentVO* equipment, FigureVO* figure) {
    EquipmentVO* definition = equipment ? equipment->getEquipment() : nullptr;
    // Talismans skip the wearer rules here because checkMountTrump holds theirs; a caller needs
    // that check as well.
    if (EquipmentUtil::isTrumpType(definition)) return kAllowed;
    int wearerProfession = 0;
    if (const auto* actor = dynamic_cast<const LeadingActorVO*>(figure)) {
        wearerProfession = professionOf(actor);
    } else {
        // A null figure, or one that is neither the player nor a mercenary, also lands here. It
        // counts as profession 0 and grade 0, so ornaments are refused.
        const MonsterVO* monster = mercenaryMonster(figure);
        // The monster's attack type takes the place of a profession and is compared with the same
        // ids below.
        wearerProfession = monster ? monster->getAttackType() : 0;
        if (EquipmentUtil::isOrnamentType(definition) && (monster ? monster->getGrade() : 0) < kOrnamentGrade) {
            return refused("U_FUNCTIONOPTION_004");
        }
        if (EquipmentUtil::isFingerRing(definition)) return refused("U_FUNCTIONOPTION_004");
        // Realm-bound pieces are the player's alone.
        if (definition && definition->getMinRealm() >= 1) return refused("U_FUNCTIONOPTION_005");
    }
    const int madeFor = addition::article::equipmentPro(definition);
    // A piece made for 0 fits everyone; one made for 2 is refused to a wearer of 1.
    if (madeFor != 0 && madeFor != wearerProfession) return refused("U_FUNCTIONOPTION_007");
    return kAllowed;
}

CheckResult FunctionUtil::checkMountEquipment2(ActorEquipmentVO* equipment, FigureVO* figure) {
    const EquipmentVO* definition = equipment ? equipment->getEquipment() : nullptr;
    if (EquipmentUtil::isTrumpType(definition) || !definition) return kAllowed;
    const auto* actor = dynamic_cast<const LeadingActorVO*>(figure);
    int wearerLevel = 0;
    if (actor) {
        wearerLevel = levelOf(actor);
    } else if (const MonsterVO* monster = mercenaryMonster(figure)) {
        wearerLevel = monster->getLevel();
    }
    if (wearerLevel < definition->getMinActorLevel()) return refused("U_FUNCTIONOPTION_009");
    // Mercenaries are not tested here, since the first check already refuses them realm-bound
    // pieces. The realm is read from the session's leading actor, not from the figure passed in.
    if (actor && definition->getMinRealm() >= 1 && realmId() < definition->getMinRealm()) {
        return refused("U_FUNCTIONOPTION_010");
    }
    return kAllowed;
}

CheckResult FunctionUtil::checkMountTrump(ActorEquipmentVO* equipment, FigureVO* figure) {
    EquipmentVO* definition = equipment ? equipment->getEquipment() : nullptr;
    if (!EquipmentUtil::isTrumpType(definition)) return kAllowed;
    const auto* actor = dynamic_cast<const LeadingActorVO*>(figure);
    if (!actor) return refused("U_FUNCTIONOPTION_003");
    if (levelOf(actor) < definition->getMinActorLevel()) {
        return refused("U_FUNCTIONOPTION_009");
    }
    // Asked last, so a talisman above the wearer's level reports the level first.
    if (LeadingActorUtil::hasMountedSameTypeTrump(definition)) return refused("U_FUNCTIONOPTION_008");
    return kAllowed;
}

bool FunctionUtil::checkAutoRefill() {
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (!actor) return false;
    // The player comes first, so the mercenaries are walked only when the player's own points are
    // full.
    if (lacksPoints(actor)) return true;
    const engine::Array* mercenaries = actor->getMercenaries();
    if (!mercenaries) return false;
    for (engine::Object* entry : *mercenaries) {
        auto* figure = dynamic_cast<FigureVO*>(entry);
        if (!figure) return false;
        if (lacksPoints(figure)) return true;
    }
    return false;
}
