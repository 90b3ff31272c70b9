/*
 * Builds the text column that describes one item, either from a catalogue definition or from a
 * record the player owns. Both create functions allocate a node and run the matching init, which
 * sets up the column, resolves the record into a definition and an optional `owned` pointer, and
 * then appends blocks. The order of the `addChild` calls is the order on screen. Names, prices and
 * requirements come from the definition, while stars, energy, enhancement and enchantments need
 * `owned` and are left out when it is null.
 */
#include "game/util/ArticleDetailNode.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentEnhancementVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"

using engine::Node;
using engine::Rgb;

namespace {

const char* const kTag = "ArticleDetailNode";
// A property type whose owned stacks carry a level and an energy (talisman food).
constexpr int kLevelledPropertyType = 15;
constexpr unsigned kStarCount = 10;

// The number comes first and the localised suffix follows without a space, so level 12 reads as
// "12" plus the text of S_LEVEL.
std::string levelText(int level) { return std::to_string(level) + LOC_TEXT("S_LEVEL"); }

// Falls back to 0 when there is no leading actor or the actor has no level record. Requirement
// lines start at level 1, so such a requirement is then coloured as not met.
int leadingActorLevel() {
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

// The untradable note, or none for a tradable item.
Node* untradableNote(const ArticleVO* article) {
    // Callers test the result before adding it, because a tradable item gives a null node.
    if (article->getTradable()) return nullptr;
    return DetailNode::createLine(LOC_TEXT("U_DETAIL_008"), DetailNode::kBadColour);
}

// The definition an item record stands for: an owned item's (then `owned` is set),
// or the record itself when it is a definition of that kind; none otherwise.
template <class Owned, class Definition>
Definition* definitionOf(engine::Object* data, Definition* (Owned::*definition)() const, Owned*& owned) {
    // The cast also writes `owned` when it fails, so it is null for a definition, for a foreign
    // record and for a null one. An owned record whose getter gives no definition returns null at
    // once; it does not go on to the second cast.
    owned = dynamic_cast<Owned*>(data);
    return owned ? (owned->*definition)() : dynamic_cast<Definition*>(data);
}

}  // namespace

ArticleDetailNode* ArticleDetailNode::createWithEquipmentData(engine::Object* data, float width) {
    auto* node = new ArticleDetailNode();
    // The init runs while the arguments are evaluated, so the column is already complete, or has
    // already failed, when its result reaches `autoreleased`.
    return engine::autoreleased(node, node->initWithEquipmentData(data, width));
}

ArticleDetailNode* ArticleDetailNode::createWithPropertyData(engine::Object* data, float width) {
    auto* node = new ArticleDetailNode();
    return engine::autoreleased(node, node->initWithPropertyData(data, width));
}

// ---- equipment

bool ArticleDetailNode::initWithEquipmentData(engine::Object* data, float width) {
    // This has to come before any line is made: it stores the width that the span and description
    // helpers measure with.
    if (!initDetailNode(width)) return false;
    ENGINE_ASSERT(data, "no equipment to describe");
    // Refuses the null record wherever the assertion lets execution continue.
    if (!data) return false;
    ActorEquipmentVO* owned = nullptr;
    EquipmentVO* equipment = definitionOf(data, &ActorEquipmentVO::getEquipment, owned);
    if (!equipment) {
        engine::androidLog(engine::kLogError, kTag, "no equipment definition to describe");
        return false;
    }
    // The layout is chosen by the definition, so a catalogue entry and an owned piece of the same
    // kind share one layout and differ only in the owned extras.
    if (EquipmentUtil::isTrumpType(equipment)) {
        addTrumpLines(equipment, owned);
    } else {
        addEquipmentLines(equipment, owned);
    }
    return true;
}

void ArticleDetailNode::addTrumpLines(EquipmentVO* equipment, ActorEquipmentVO* owned) {
    ce::CENodeLayouter* header = createColumn();
    header->addChild(createLine(equipment->getName(), addition::article::getColor(equipment)));
    __createProType(equipment, header);
    addChild(header);
    addChild(createInnerLayouterWithString(LOC_TEXT("U_DETAIL_029"), equipment->getDescription(), kValueColour));
    if (owned) {
        const long long value = equipment->getValue();
        // A value of 0 offers no total to show the energy against, so a fixed text stands in for
        // the fraction. Energy 30 with value 100 gives "  30/100"; the two leading spaces set it
        // apart from the caption.
        const std::string energy =
            value != 0 ? engine::formatString("  %lld/%lld", static_cast<long long>(owned->getEnergy()), value)
                       : "  " + LOC_TEXT("U_DETAIL_030");
        addChild(RTLabel::create(fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_002")) + fontRun(kGoodMarkup, energy)));
    }
    addChild(__createEndDescNode(equipment));
}

// Each optional block tests its own data, so a catalogue definition ends up with the header, the
// base values and the closing price column only.
void ArticleDetailNode::addEquipmentLines(EquipmentVO* equipment, ActorEquipmentVO* owned) {
    ce::CENodeLayouter* header = createColumn();
    header->addChild(createLine(equipment->getName() + " " + levelText(equipment->getLevel()),
                                addition::article::getColor(equipment)));
    if (owned) {
        // A star row that cannot be created is skipped, and the rest of the header is still built.
        if (ce::CEStarLevel* stars = ce::createWithStarAmount(kStarCount)) {
            stars->setNextVisible(false);
            GameUtil::setStarLevelWithAE(stars, owned);
            header->addChild(stars);
        }
    }
    __createProType(equipment, header);
    addChild(header);

    // These captions serve the base values and the enhancement bonuses alike, so both blocks name
    // an attribute the same way.
    const std::string attack = LOC_TEXT("C_RICONTROL_003");
    const std::string defence = LOC_TEXT("C_RICONTROL_004");
    const std::string hp = LOC_TEXT("C_RICONTROL_001");
    // The caption and the number are joined without a space, so any separator has to be in the
    // localised text. A minimum of 10 and a maximum of 15 give the attack caption followed by "10
    // - 15".
    addChild(createBlock(
        LOC_TEXT("U_DETAIL_026"),
        {createLine(engine::formatString("%s%d - %d", attack.c_str(), equipment->getMinMagicAttack(),
                                         equipment->getMaxMagicAttack()),
                    kValueColour),
         createLine(defence + std::to_string(equipment->getMagicDefense()), kValueColour),
         createLine(hp + std::to_string(equipment->getHP()), kValueColour)}));

    // Level 0 means not enhanced and gives no block. Above that, the percentages come from a
    // looked-up enhancement record; without one the block is dropped and the remaining lines still
    // follow.
    if (owned && owned->getEnhancementLevel() > 0) {
        EquipmentEnhancementVO* enhancement = addition::article::getEnhancement(owned);
        ENGINE_ASSERT(enhancement, engine::formatString("no enhancement record of level %d",
                                                        owned->getEnhancementLevel()));
        if (enhancement) {
            // A percent of 15 is written as the caption, a space and "+15%"; the doubled percent
            // sign in the format prints one.
            auto bonus = [](const std::string& caption, int percent) {
                return createLine(engine::formatString("%s +%d%%", caption.c_str(), percent), kGoodColour);
            };
            addChild(createBlock(LOC_TEXT("U_DETAIL_027"), {bonus(attack, enhancement->getAttack()),
                                                            bonus(defence, enhancement->getDefence()),
                                                            bonus(hp, enhancement->getHp())}));
        }
    }
    engine::Array* enchantments = owned ? owned->getEnchantAttributes() : nullptr;
    // Both a null and an empty list are ruled out here, since the block would otherwise show its
    // caption with nothing under it.
    if (enchantments && enchantments->count() > 0) {
        std::vector<Node*> lines;
        for (AdditionAttribute* attribute : engine::each<AdditionAttribute>(enchantments)) {
            // The colour follows the grade of the single enchantment, so lines of one block can
            // differ in colour.
            lines.push_back(createLine(attribute->getLabel(), GameUtil::getGradeColor(attribute->getGrade())));
        }
        addChild(createBlock(LOC_TEXT("U_DETAIL_028"), lines));
    }
    addChild(__createEndDescNode(equipment));
}

// Profession 0 leaves the right-hand text empty, but the span is still added so that the type name
// keeps its place. Otherwise the right side reads "profession(element)", with the element derived
// from the profession id.
void ArticleDetailNode::__createProType(EquipmentVO* equipment, Node* node) {
    const int profession = addition::article::equipmentPro(equipment);
    std::string right;
    if (profession != 0) {
        right = engine::formatString(
            "%s(%s)", GameUtil::getEquipmentProfessionNameById(profession).c_str(),
            GameUtil::getFiveElementNameByCode(GameUtil::getFiveElementCode(profession)).c_str());
    }
    node->addChild(createSpanNodeWithString(addition::article::getBaseName(equipment), kValueColour, right,
                                            GameUtil::getProfessionColor(profession)));
}

// Returns a column even without a definition, so callers can add the result without testing it.
Node* ArticleDetailNode::__createEndDescNode(EquipmentVO* equipment) {
    ce::CENodeLayouter* end = createColumn();
    ENGINE_ASSERT(equipment, "no equipment for its sale price");
    if (!equipment) return end;
    // The icon markup is appended outside `fontRun`, because that helper escapes its text and
    // would turn the icon into visible characters.
    end->addChild(RTLabel::create(
        fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_009")) +
        fontRun(kGoodMarkup, engine::formatString("  %lld ", static_cast<long long>(equipment->getReturnValue()))) +
        kMoneyIconMarkup));
    if (Node* note = untradableNote(equipment)) end->addChild(note);
    return end;
}

// ---- property

bool ArticleDetailNode::initWithPropertyData(engine::Object* data, float width) {
    if (!initDetailNode(width)) return false;
    ENGINE_ASSERT(data, "no property to describe");
    if (!data) return false;
    ActorPropertyVO* owned = nullptr;
    PropertyVO* property = definitionOf(data, &ActorPropertyVO::getProperty, owned);
    ENGINE_ASSERT(property, "no property definition to describe");
    if (!property) return false;

    ce::CENodeLayouter* header = createColumn();
    // The closing null ends the variable argument list and must stay last when a line is added.
    header->addChildren(createLine(property->getName(), addition::article::getColor(property)),
                        createLine(addition::article::getBaseName(property), kValueColour),
                        createDescriptionNodeWithString(property->getDescription(), kValueColour), nullptr);
    addChild(header);

    // Level and energy belong to the owned stack, not to the definition, so a catalogue entry of
    // this type shows neither.
    if (owned && property->getType() == kLevelledPropertyType) {
        addChild(RTLabel::create(fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_003") + " ") +
                                 fontRun(kValueMarkup, levelText(owned->getLevel()))));
        addChild(RTLabel::create(fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_004") + " ") +
                                 fontRun(kValueMarkup, std::to_string(owned->getEnergy()) + " ")));
    }
    const int minLevel = property->getMinActorLevel();
    // A minimum of 0 or less counts as no requirement. With a minimum of 15, a leading actor of
    // level 20 gets the good colour and one of level 10 the bad colour; equality is enough.
    if (minLevel >= 1) {
        addChild(createInnerLayouterWithString(LOC_TEXT("U_DETAIL_006"), LOC_FORMAT("U_DETAIL_005", minLevel),
                                               leadingActorLevel() >= minLevel ? kGoodColour : kBadColour));
    }
    if (!property->getLocality().empty()) {
        addChild(createInnerLayouterWithString(LOC_TEXT("U_DETAIL_007"), property->getLocality(), kValueColour));
    }
    // The untradable note does not depend on the price: it goes under the price in the same column
    // for a sellable property, and directly into the node for one that cannot be sold.
    if (property->getSellable()) {
        ce::CENodeLayouter* end = createColumn();
        end->addChild(RTLabel::create(
            fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_009") + " ") +
            fontRun(kValueMarkup, std::to_string(property->getReturnValue()) + " ") + kMoneyIconMarkup));
        if (Node* note = untradableNote(property)) end->addChild(note);
        addChild(end);
    } else if (Node* note = untradableNote(property)) {
        addChild(note);
    }
    return true;
}
