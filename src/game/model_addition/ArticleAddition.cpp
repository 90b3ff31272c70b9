/*
 * Works out how articles, trade offers, gains and awards look on tiles: corner label, icon,
 * border, colour and name. Overloads let callers ask the same question of an owned article, its
 * definition or its basic record; the owned forms mostly pass on to the definition. Trade offers
 * share the owned label rules, and task awards borrow article or role images according to their
 * target type. Nothing is stored between calls. Missing input gives empty text, no frame or, for
 * colours, green.
 */
#include "game/model_addition/ArticleAddition.h"

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/TaskVO.h"
#include "Models/model/TradeItemVO.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/ArticleUtil.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/GameUtil.h"
#include "platform/GameLocalize.h"

using engine::Rgb;
using engine::SpriteFrame;

namespace addition {
namespace {

// The colour of talismans, and the answer where no graded definition is at hand.
const Rgb kGreen{0, 255, 0};
const char* const kFrozenKey = "U_ARTICLE+ADDITION_001";
const char* const kGenericPropertyKey = "U_ARTICLE+ADDITION_002";

// Target types of gains and awards.
const int kEquipmentTarget = 1;
const int kPropertyTarget = 2;
const int kMercenaryTarget = 6;

bool isItemTarget(int type) { return type == kEquipmentTarget || type == kPropertyTarget; }

// The star mark followed by a number, as the tiles' corner labels show counts.
std::string starLabel(int count) { return LOC_TEXT("CODE_001") + std::to_string(count); }

// The corner label of an owned equipment, with or without the frozen rule.
std::string equipmentLabel(ActorArticleVO* item, bool frozenFirst) {
    // The frozen text takes the place of the star or count; it is not added to it.
    if (frozenFirst && item->getFrozen()) return LOC_TEXT(kFrozenKey);
    const auto* definition = dynamic_cast<const EquipmentVO*>(item->getArticle());
    // Tested before the enhancement, because a talisman shows its definition's level: level 3
    // gives the star mark and 3.
    if (EquipmentUtil::isTrumpType(definition)) return starLabel(definition->getLevel());
    auto* equipment = dynamic_cast<ActorEquipmentVO*>(item);
    // An unenhanced piece has no label. Above that, the number shown is the star of the
    // enhancement record, not the enhancement level used to find it.
    if (!equipment || equipment->getEnhancementLevel() < 1) return std::string();
    const EquipmentEnhancementVO* enhancement = article::getEnhancement(equipment);
    ENGINE_ASSERT(enhancement, "no enhancement record for an enhanced piece");
    return enhancement ? starLabel(enhancement->getStar()) : std::string();
}

// The corner label of an owned property stack, with or without the frozen rule.
std::string propertyLabel(ActorArticleVO* item, bool frozenFirst) {
    if (frozenFirst && item->getFrozen()) return LOC_TEXT(kFrozenKey);
    const auto* stack = dynamic_cast<const ActorPropertyVO*>(item);
    // A single piece shows no number; a stack of 2 is the first to show one, without the star
    // mark.
    if (!stack || stack->getCount() < 2) return std::string();
    return std::to_string(stack->getCount());
}

// The definition's article type picks the rule. An article of another type, or one without a
// definition, has no label.
std::string ownedLabel(ActorArticleVO* item, bool frozenFirst) {
    const ArticleVO* definition = item ? item->getArticle() : nullptr;
    if (!definition) return std::string();
    switch (definition->getArticleType()) {
        case ArticleUtil::kEquipmentType:
            return equipmentLabel(item, frozenFirst);
        case ArticleUtil::kPropertyType:
            return propertyLabel(item, frozenFirst);
        default:
            return std::string();
    }
}

// Profession 0, which equipmentPro answers when a piece lists none, falls to the default and gives
// no name.
std::string weaponName(int profession) {
    switch (profession) {
        case 1: return LOC_TEXT("U_WEAPON_MEL");
        case 2: return LOC_TEXT("U_WEAPON_REM");
        case 3: return LOC_TEXT("U_WEAPON_MAG");
        case 4: return LOC_TEXT("U_WEAPON_MED");
        case 5: return LOC_TEXT("U_WEAPON_MAC");
        default: return std::string();
    }
}

std::string equipmentName(EquipmentVO* equipment) {
    switch (equipment->getPosition()) {
        // The weapon slot is the one slot whose name depends on the profession; the others have
        // one fixed name each.
        case 1: return weaponName(article::equipmentPro(equipment));
        case 2: return LOC_TEXT("U_EQUIP_TK");
        case 3: return LOC_TEXT("U_EQUIP_FZ");
        case 4: return LOC_TEXT("U_EQUIP_ST");
        case 5: return LOC_TEXT("U_EQUIP_XZ");
        case EquipmentUtil::kOrnamentPosition: return LOC_TEXT("U_EQUIP_XL");
        case EquipmentUtil::kTrumpPosition: return LOC_TEXT("U_EQUIP_TRUMP");
        default: return std::string();  // 7, 8, 9 and unknown slots
    }
}

std::string propertyName(const PropertyVO* property) {
    switch (property->getType()) {
        case 3: return LOC_TEXT("U_PROPERTY_007");
        case 4:
        case 12: return LOC_TEXT("U_PROPERTY_001");
        case 5: return LOC_TEXT("U_PROPERTY_002");
        case 8: return LOC_TEXT("U_PROPERTY_003");
        case 9: return LOC_TEXT("U_PROPERTY_004");
        case 10: return LOC_TEXT("U_PROPERTY_005");
        case 11: return LOC_TEXT("U_PROPERTY_006");
        // Types without a name of their own share the generic one, so a property is never left
        // without a text key.
        default: return LOC_TEXT(kGenericPropertyKey);
    }
}

}  // namespace

namespace article {

std::string getLabel(ActorArticleVO* item) { return ownedLabel(item, true); }

// Definitions and basic records get no corner label; the overloads let callers treat the three
// kinds alike.
std::string getLabel(ArticleVO*) { return std::string(); }

std::string getLabel(ArticleBasicVO*) { return std::string(); }

// The record is found by level alone, so two different pieces at the same level share it. It may
// be none, which callers handle.
EquipmentEnhancementVO* getEnhancement(ActorEquipmentVO* item) {
    return item ? GameDB::getInstance()->getEnhancementByLevel(item->getEnhancementLevel()) : nullptr;
}

SpriteFrame* getContentSF(ArticleVO* definition) {
    return definition ? GameUtil::getArticleSF(definition->getSmallIcon()) : nullptr;
}

SpriteFrame* getContentSF(ArticleBasicVO* basic) { return basic ? GameUtil::getArticleSF(basic->getIcon()) : nullptr; }

SpriteFrame* getContentSF(ActorArticleVO* item) { return item ? getContentSF(item->getArticle()) : nullptr; }

SpriteFrame* getBorderSF(ArticleVO* definition) {
    return definition ? GameUtil::getArticleBorderSF(definition) : nullptr;
}

SpriteFrame* getBorderSF(ArticleBasicVO* basic) {
    // A basic record supplies its own icon, but its border is taken from the full definition,
    // fetched by id.
    return basic ? GameUtil::getArticleBorderSF(GameDB::getInstance()->getArticleById(basic->getId())) : nullptr;
}

SpriteFrame* getBorderSF(ActorArticleVO* item) { return item ? getBorderSF(item->getArticle()) : nullptr; }

// Talismans are green whatever their singularity; other definitions are coloured by it.
Rgb getColor(ArticleVO* definition) {
    if (!definition) return kGreen;
    if (definition->getArticleType() == ArticleUtil::kEquipmentType &&
        EquipmentUtil::isTrumpType(dynamic_cast<const EquipmentVO*>(definition))) {
        return kGreen;
    }
    return GameUtil::getGradeColor(definition->getSingularity());
}

// An owned piece takes its colour from its enhancement grade, not from its definition's
// singularity. An owned article that is not equipment, such as a property stack, fails the cast
// and is green.
Rgb getColor(ActorArticleVO* item) {
    auto* equipment = dynamic_cast<ActorEquipmentVO*>(item);
    EquipmentVO* definition = equipment ? equipment->getEquipment() : nullptr;
    if (!definition || EquipmentUtil::isTrumpType(definition)) return kGreen;
    const EquipmentEnhancementVO* enhancement = getEnhancement(equipment);
    // A record is expected at level 0 too, unlike in equipmentLabel, which returns before the
    // lookup. If execution goes on without one, the definition's colour stands in.
    ENGINE_ASSERT(enhancement, "no enhancement record for an owned piece");
    return enhancement ? GameUtil::getGradeColor(enhancement->getGrade()) : getColor(definition);
}

std::string getBaseName(ArticleVO* definition) {
    if (!definition) return std::string();
    switch (definition->getArticleType()) {
        case ArticleUtil::kEquipmentType:
            // The cast guards against a type number that does not match the object; such an
            // article has no name.
            if (auto* equipment = dynamic_cast<EquipmentVO*>(definition)) return equipmentName(equipment);
            return std::string();
        case ArticleUtil::kPropertyType:
            if (const auto* property = dynamic_cast<const PropertyVO*>(definition)) return propertyName(property);
            return std::string();
        default:
            // A plain article has no type of its own to name.
            return std::string();
    }
}

// Only the first listed profession counts, read from text to a number: a list of 3 and 4 gives 3,
// which weaponName turns into U_WEAPON_MAG. An empty list gives 0.
int equipmentPro(EquipmentVO* definition) {
    const engine::Array* professions = definition ? definition->getProfession() : nullptr;
    if (!professions || professions->count() == 0) return 0;
    const auto* first = dynamic_cast<const engine::String*>(professions->objectAtIndex(0));
    return first ? first->intValue() : 0;
}

}  // namespace article

namespace tradeItem {

// Passes false for the frozen rule, so a frozen article on offer still shows its star or count.
std::string getLabel(TradeItemVO* offer) { return ownedLabel(offer ? offer->getActorArticle() : nullptr, false); }

}  // namespace tradeItem

namespace acquisition {

// The target type decides where the name comes from: the article, the mercenary, or a lookup by
// target id for the rest. A gain named Ore with an amount of 5 reads Orex5. Without a name the
// text is empty, but a missing amount is written as 0.
std::string getNameAndAmountDesc(AcquisitionVO* gain) {
    if (!gain) return std::string();
    std::string name;
    if (isItemTarget(gain->getTargetType())) {
        if (const ArticleBasicVO* basic = gain->getArticle()) name = basic->getName();
    } else if (gain->getTargetType() == kMercenaryTarget) {
        if (const MercenaryBasicVO* mercenary = gain->getMercenary()) name = mercenary->getName();
    } else {
        name = GameUtil::getTargetNameByTargetId(gain->getTargetId());
    }
    if (name.empty()) return std::string();
    const AcquisitionValueBean* amount = gain->getAmount();
    return name + "x" + std::to_string(amount ? amount->getBaseValue() : 0);
}

}  // namespace acquisition

namespace task {

std::string getLabel(TaskAwardVO* award) {
    const AcquisitionValueBean* amount = award ? award->getAmount() : nullptr;
    // An amount of 1 is left unsaid, as with property stacks, while getNameAndAmountDesc writes it
    // out.
    if (!amount || amount->getBaseValue() < 2) return std::string();
    return std::to_string(amount->getBaseValue());
}

// Awards that are neither an item nor a mercenary have no image here, so callers must expect none.
SpriteFrame* getContentSF(TaskAwardVO* award) {
    if (!award) return nullptr;
    if (isItemTarget(award->getTargetType())) return article::getContentSF(award->getArticle());
    if (award->getTargetType() == kMercenaryTarget) return role::getImage(award->getMercenary());
    return nullptr;
}

// Splits by target type just as getContentSF does; keep the two in step, or an icon could get a
// border from the wrong source.
SpriteFrame* getBorderSF(TaskAwardVO* award) {
    if (!award) return nullptr;
    if (isItemTarget(award->getTargetType())) return article::getBorderSF(award->getArticle());
    if (award->getTargetType() == kMercenaryTarget) return role::getBorderImage(award->getMercenary());
    return nullptr;
}

}  // namespace task
}  // namespace addition
