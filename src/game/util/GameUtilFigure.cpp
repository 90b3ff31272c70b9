// The figure queries of GameUtil: the two figure values that the server caps
// (damage relief and dodge, by the limits of the session's initial data), and what
// the player's own figures are and wear.

#include <algorithm>
#include <climits>
#include <cmath>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorSkill.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Skill.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/RoleInfoController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/FigureAddition.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/FunctionUtil.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"

namespace {

// The session's initial data, or none with a warning naming the value that goes
// uncapped for want of it.
const InitialBean* limitsFor(const char* value) {
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    if (!bean) engine::warn("GameUtil: no initial data, so the %s is not capped", value);
    return bean;
}

}  // namespace

// Relief is defense / (defense + 320 * level + 480) as a percentage, cut to a whole number and
// then capped. With defense 800 at level 1 the denominator is 1600, so the relief is 50; an
// initial limit of 45 would bring that to 45. The cap works from above only, so a negative relief
// passes through.
double GameUtil::getDefenseReliefFinalValue(int defense, int level) {
    // Formed in 64 bits: a level from the server may be large enough to leave the
    // 32-bit range before the conversion to single precision.
    const long long denominator = static_cast<long long>(defense) + static_cast<long long>(level) * 320 + 480;
    float relief = 0.0f;
    // A denominator of zero or less leaves the relief at 0, which avoids a division by zero and a
    // quotient with its sign turned. Truncation drops the fraction toward zero: 49.9 becomes 49,
    // and -14.3 becomes -14.
    if (denominator > 0) {
        relief = std::trunc(static_cast<float>(defense) / static_cast<float>(denominator) * 100.0f);
    }
    // Compared in double precision, which holds every 32-bit limit exactly.
    double result = relief;
    if (const InitialBean* bean = limitsFor("damage relief")) {
        result = std::min(result, static_cast<double>(bean->getDefenseDamageReduceLimit()));
    }
    return result;
}

// With a limit of 40, a value of 55 gives 40 and a value of 30 stays 30. Without initial data the
// value comes back as it is, after the warning from limitsFor. There is no lower bound here.
int GameUtil::getJoukFinalValue(int value) {
    const InitialBean* bean = limitsFor("dodge");
    return bean ? std::min(bean->getJoukLimit(), value) : value;
}

// ---- the player's own figures and what they wear

namespace {

// The slots of a talisman; a talisman definition's position names none of them.
const char* const kTrumpSlots[] = {"11", "12", "13", "14"};
// Must stay the number of the first entry in kTrumpSlots, and those entries must stay consecutive:
// getMountPositionByEquipment counts up from here while it walks the names, and returns the count
// rather than the name.
const int kFirstTrumpSlot = 11;
// From 1 to 6 the definition's position is itself the slot, and its decimal text is the key in the
// mounted dictionary. Both bounds are inclusive.
const int kFirstSingleSlot = 1;
const int kLastSingleSlot = 6;
// The bag of the novice gift and its effect key.
const int kGiftPackType = 3;
const char* const kGiftEffect = "newbiegift";

bool isSingleSlot(int position) { return position >= kFirstSingleSlot && position <= kLastSingleSlot; }

// A missing figure and a figure without a dictionary give the same null, so callers need one check
// for both.
engine::Dictionary* mountedOf(FigureVO* figure) { return figure ? figure->getMountedEquipments() : nullptr; }

// The piece at a slot, or none.
ActorEquipmentVO* wornAt(const engine::Dictionary* mounted, const std::string& slot) {
    // An empty slot and an entry of some other type both read as none, because the cast turns
    // either into null.
    return mounted ? dynamic_cast<ActorEquipmentVO*>(mounted->objectForKey(slot)) : nullptr;
}

// Matches the id of the player's own piece, not of its definition, so two pieces made from one
// definition stay apart. Entries of another type are passed over and don't end the search.
bool wears(FigureVO* figure, int actorEquipmentId) {
    const engine::Dictionary* mounted = mountedOf(figure);
    if (!mounted) return false;
    for (const auto& entry : *mounted) {
        const auto* piece = dynamic_cast<const ActorEquipmentVO*>(entry.object);
        if (piece && piece->getId() == actorEquipmentId) return true;
    }
    return false;
}

// The first skill of a list with that code, at `level` or higher; the walk ends at
// an entry that is no skill.
Skill* skillOf(const engine::Array* skills, const std::string& code, int level) {
    if (!skills) return nullptr;
    for (engine::Object* entry : *skills) {
        auto* skill = dynamic_cast<Skill*>(entry);
        // Unlike the dictionary walk in checkRoleHasSkill, which skips what it can't use, this
        // gives up here: a match behind a foreign entry is not found.
        if (!skill) return nullptr;
        if (skill->getCode() == code && skill->getLevel() >= level) return skill;
    }
    return nullptr;
}

bool hasAny(const engine::Array* array) { return array && array->count() > 0; }

}  // namespace

// Compares ids, not pointers, so another object that describes the same actor also counts as the
// player. A mercenary, a null figure or a session without a leading actor gives false.
bool GameUtil::isMyself(FigureVO* figure) {
    const auto* actor = dynamic_cast<const LeadingActorVO*>(figure);
    const LeadingActorVO* leading = LeadingActorUtil::getLeadingActor();
    return actor && leading && actor->getId() == leading->getId();
}

bool GameUtil::isMyMercenary(int mercenaryId) {
    return LeadingActorUtil::getActorMercenaryById(mercenaryId) != nullptr;
}

// The leading actor is searched first and then the mercenaries in list order; the first wearer is
// the answer. Null means that nobody wears the piece, and also that there is no leading actor or
// that the list held a foreign entry before a wearer was met.
FigureVO* GameUtil::getActorEquipmentMaster(int actorEquipmentId) {
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (!actor) return nullptr;
    if (wears(actor, actorEquipmentId)) return actor;
    const engine::Array* mercenaries = actor->getMercenaries();
    if (!mercenaries) return nullptr;
    for (engine::Object* entry : *mercenaries) {
        auto* mercenary = dynamic_cast<ActorMercenaryVO*>(entry);
        if (!mercenary) return nullptr;
        if (wears(mercenary, actorEquipmentId)) return mercenary;
    }
    return nullptr;
}

// Gives the slot number a piece belongs in, or -1 for no piece or a position with no slot. Only
// talismans have a choice: firstTaken asks for the first occupied slot, otherwise for the first
// free one. With 11 and 12 worn and 13 empty, true gives 11 and false gives 13.
int GameUtil::getMountPositionByEquipment(EquipmentVO* equipment, bool firstTaken, FigureVO* figure) {
    if (!equipment) return -1;
    const int position = equipment->getPosition();
    if (isSingleSlot(position)) return position;
    if (position != EquipmentUtil::kTrumpPosition) return -1;
    const engine::Dictionary* mounted = mountedOf(figure);
    int slot = kFirstTrumpSlot;
    for (const char* name : kTrumpSlots) {
        // Both sides are booleans, so the one comparison serves both searches. Without a figure
        // each slot counts as free.
        if ((wornAt(mounted, name) != nullptr) == firstTaken) return slot;
        ++slot;
    }
    // Reached when no slot fits the request, such as a free one wanted while all four are worn, or
    // a worn one while all are empty. The first slot is then the answer, so a caller can't tell
    // this case from a real match on 11.
    return kFirstTrumpSlot;
}

// The result is an array in each case, empty when nothing is worn, the figure is missing or the
// position has no slot. A single slot adds at most one piece; the talisman position gathers up to
// four, in slot order 11 to 14.
engine::Array* GameUtil::getMountedEquipmnetsByPosition(int position, FigureVO* figure) {
    engine::Array* worn = engine::Array::create();
    const engine::Dictionary* mounted = mountedOf(figure);
    if (isSingleSlot(position)) {
        if (ActorEquipmentVO* piece = wornAt(mounted, std::to_string(position))) worn->addObject(piece);
    } else if (position == EquipmentUtil::kTrumpPosition) {
        for (const char* slot : kTrumpSlots) {
            if (ActorEquipmentVO* piece = wornAt(mounted, slot)) worn->addObject(piece);
        }
    }
    return worn;
}

// Type 1 needs a grade up to 3 and a positive getUpNeidan. Types 2 and 3 need that value to be
// exactly -1, with a grade below 5 or equal to 5. Anything else is 0: grade 4 with a value of 7
// gives 0, and so does grade 6 with -1.
int GameUtil::getMercenaryEvolveType(ActorMercenaryVO* mercenary) {
    const MercenaryVO* definition = mercenary ? mercenary->getMercenary() : nullptr;
    const MonsterVO* monster = mercenary ? mercenary->getMonster() : nullptr;
    // A missing monster counts as grade 0 and a missing definition as value 0. Without a
    // definition the answer is therefore 0, but a definition with -1 and no monster still gives
    // type 2.
    const int grade = monster ? monster->getGrade() : 0;
    const int up = definition ? definition->getUpNeidan() : 0;
    if (grade <= 3 && up > 0) return 1;
    if (up != -1) return 0;
    if (grade < 5) return 2;
    if (grade == 5) return 3;
    return 0;
}

// The level is a minimum: asking for level 3 is met by level 5. The leading actor's skills are
// looked up in the actor's own dictionary, a mercenary's in the list of its monster; other kinds
// of figure have none here.
bool GameUtil::checkRoleHasSkill(FigureVO* figure, const std::string& code, int level) {
    if (const auto* actor = dynamic_cast<const LeadingActorVO*>(figure)) {
        const engine::Dictionary* skills = actor->getSkills();
        if (!skills) return false;
        for (const auto& entry : *skills) {
            const auto* owned = dynamic_cast<const ActorSkill*>(entry.object);
            const Skill* skill = owned ? owned->getSkill() : nullptr;
            if (skill && skill->getCode() == code && skill->getLevel() >= level) return true;
        }
        return false;
    }
    if (const auto* mercenary = dynamic_cast<const ActorMercenaryVO*>(figure)) {
        const MonsterVO* monster = mercenary->getMonster();
        return monster && skillOf(monster->getSkills(), code, level);
    }
    return false;
}

Skill* GameUtil::getMonsterSkillByCode(MonsterVO* monster, const std::string& code) {
    // INT_MIN lets each level pass, so the code alone decides and the first entry with it wins.
    return monster ? skillOf(monster->getSkills(), code, INT_MIN) : nullptr;
}

// The piece is handed to the role controller only when all three checks agree and the controller
// exists. A refusal shows its own text and leaves the figure unchanged.
void GameUtil::checkAndMountEquipment(ActorEquipmentVO* equipment, FigureVO* figure) {
    if (!equipment || !figure) return;
    // All three are asked before deciding; the first refusal is the one shown.
    const CheckResult checks[] = {
        FunctionUtil::checkMountEquipment1(equipment, figure),
        FunctionUtil::checkMountEquipment2(equipment, figure),
        FunctionUtil::checkMountTrump(equipment, figure),
    };
    for (const CheckResult& check : checks) {
        if (!check.first) {
            ce::showFailMsg(check.second, 1.0f);
            return;
        }
    }
    RoleInfoController* roleInfo = ViewManager::getInstance()->getRoleInfoController();
    if (!roleInfo) return;
    // The mercenary has to be named to the controller; any other figure goes through the overload
    // without a target.
    if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure)) {
        roleInfo->mountEquipment(equipment, mercenary);
    } else {
        roleInfo->mountEquipment(equipment);
    }
}

// Three cases, tested in this order: step 0 shows ten stars of the grade; fewer than ten stars are
// drawn over the grade below; ten or more show as an empty row of the next grade over the present
// one. For grade 3, four stars mean four of grade 3 over grade 2, and ten mean none of grade 4
// over grade 3.
void GameUtil::setStarLevelWithAE(ce::CEStarLevel* stars, ActorEquipmentVO* equipment) {
    if (!stars || !equipment) return;
    const EquipmentEnhancementVO* enhancement = addition::article::getEnhancement(equipment);
    ENGINE_ASSERT(enhancement, "no enhancement record for the piece's stars");
    if (!enhancement) return;
    const int grade = enhancement->getGrade();
    const int star = enhancement->getStar();
    auto starFrame = [](int ofGrade) {
        engine::SpriteFrame* frame = getEquipmentEnhancementStarSF(ofGrade);
        ENGINE_ASSERT(frame, engine::formatString("no star picture of grade %d", ofGrade));
        return frame;
    };
    if (enhancement->getStep() == 0) {
        stars->setStarFrame(starFrame(grade));
        // This branch sets no background, since the full row of ten covers it. It also comes
        // before the star count is looked at, so the count has no effect at step 0.
        stars->setCurAmount(10);
    } else if (star < 10) {
        stars->setStarFrame(starFrame(grade));
        // A negative count is raised to 0 before the cast, which would otherwise turn it into a
        // huge unsigned number.
        stars->setCurAmount(static_cast<unsigned>(std::max(star, 0)));
        // Looked up without starFrame on purpose of its null result: a missing picture for the
        // grade below raises no assert here and is replaced by the empty star.
        engine::SpriteFrame* background = getEquipmentEnhancementStarSF(grade - 1);
        if (!background) {
            background = engine::SpriteFrameCache::getInstance()->spriteFrameByName("icon_star_001_none.png");
        }
        stars->setBgFrame(background);
    } else {
        stars->setStarFrame(starFrame(grade + 1));
        stars->setCurAmount(0);
        stars->setBgFrame(starFrame(grade));
    }
}

ActorPropertyVO* GameUtil::getCurrentGiftBag() {
    const ActorPackVO* pack = LeadingActorUtil::getActorPackByType(kGiftPackType);
    const engine::Dictionary* properties = pack ? pack->getProperties() : nullptr;
    if (!properties) return nullptr;
    for (const auto& entry : *properties) {
        auto* stack = dynamic_cast<ActorPropertyVO*>(entry.object);
        const PropertyVO* definition = stack ? stack->getProperty() : nullptr;
        // The first stack whose definition carries the gift effect is returned, in the
        // dictionary's order. Null covers a missing bag, an empty one and one without such a
        // stack.
        if (definition && definition->getSfx() == kGiftEffect) return stack;
    }
    return nullptr;
}

// Despite its name this answers with one of three states, not a yes or no. When the group has no
// leader or there is no leading actor, the player counts as a member.
int GameUtil::isStartBattle() {
    const FightGroupVO* group = GameData::getInstance()->getFightGroup();
    if (!group) return kNoGroup;
    const ActorBean* leader = group->getLeader();
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    return leader && actor && leader->getId() == actor->getId() ? kGroupLeader : kGroupMember;
}

bool GameUtil::isFightGroup() { return GameData::getInstance()->getFightGroup() != nullptr; }

// True together with a message means that at least one worn piece has been improved: enhanced
// above 0, given an enchant attribute, or of a definition level above 1. One such piece settles
// it. In the false case the text is empty.
std::pair<bool, std::string> GameUtil::checkActorMercenaryEquipment(ActorMercenaryVO* mercenary) {
    if (!mercenary || !addition::role::hasMountedEquipment(mercenary)) return {false, std::string()};
    for (const auto& entry : *mercenary->getMountedEquipments()) {
        const auto* piece = dynamic_cast<const ActorEquipmentVO*>(entry.object);
        if (!piece) continue;
        const EquipmentVO* definition = piece->getEquipment();
        if (piece->getEnhancementLevel() > 0 || hasAny(piece->getEnchantAttributes()) ||
            (definition && definition->getLevel() > 1)) {
            return {true, LOC_TEXT("VC_EVOLVE_025")};
        }
    }
    return {false, std::string()};
}

void GameUtil::changeFollowingMercenary(int mercenaryId) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor) return;
    MultiLayerScene* map = MultiLayerScene::instance();
    if (map && map->isRunning() && map->getGameLayer()) {
        // Must run before the new id is stored below, because it takes the old and the new
        // follower; the other way round both arguments would be the same id. Without a running map
        // only the stored id changes.
        map->getGameLayer()->doFollowPlayer(actor->getShowMercenary(), mercenaryId);
    }
    actor->setShowMercenary(mercenaryId);
}
