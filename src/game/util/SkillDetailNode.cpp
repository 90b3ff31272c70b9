/*
 * Builds the column of labels that describes one skill, whichever record class it comes in.
 * createWithSkillData finds out the class of the record and hands it to one of the two typed
 * factories, whose init methods meet in the template initWithRecord. For a skill slot,
 * __addSkillDetailNode then appends the needs of the next level to the finished node. It reads the
 * leading actor's level and money at that moment, so the colours show the state at creation.
 */
#include "game/util/SkillDetailNode.h"

#include "Models/model/ActorLevel.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/util/GameData.h"
#include "game/view/control/RTLabel.h"
#include "platform/GameLocalize.h"

using engine::Node;
using engine::Rgb;

namespace {

const char* const kTag = "SkillDetailNode";
const Rgb kSkillNameColour{230, 122, 154};
const char* const kConsumptionMarkup = "0x446afa";
constexpr int kActiveSkill = 1;
constexpr int kPassiveSkill = 2;
constexpr int kUltimateSkill = 3;

// Level 12 gives the caption, " 12" and the text of "S_LEVEL" right behind the number; a space
// wanted there has to be in that text.
std::string levelLine(const char* captionKey, int level) {
    return LOC_TEXT(captionKey) + " " + std::to_string(level) + LOC_TEXT("S_LEVEL");
}

}  // namespace

SkillDetailNode* SkillDetailNode::createWithSkill(Skill* skill, float width) {
    auto* node = new SkillDetailNode();
    return engine::autoreleased(node, node->initWithSkill(skill, width));
}

SkillDetailNode* SkillDetailNode::createWithSkillVO(SkillVO* skill, float width) {
    auto* node = new SkillDetailNode();
    return engine::autoreleased(node, node->initWithSkillVO(skill, width));
}

bool SkillDetailNode::initWithSkill(Skill* skill, float width) { return initWithRecord(skill, width); }

bool SkillDetailNode::initWithSkillVO(SkillVO* skill, float width) { return initWithRecord(skill, width); }

// Skill and SkillVO share this body by the names of their getters, not by a common base. A record
// class fits when it has getType, getName, getLevel, getDescription, getConsume and getAiCooldown.
template <class Record>
bool SkillDetailNode::initWithRecord(Record* skill, float width) {
    // The base is set up before any child is added; when that fails, the record is not even looked
    // at.
    if (!initDetailNode(width)) return false;
    ENGINE_ASSERT(skill, "no skill to describe");
    if (!skill) return false;
    // The type picks the caption and the extra lines: 1 shows consumption and cooldown, 2 the
    // cooldown alone, 3 neither. Any other value gets the cooldown and the same caption as 1 and
    // 3.
    const int type = skill->getType();
    ce::CENodeLayouter* header = createColumn();
    header->addChildren(
        createSpanNodeWithString(skill->getName(), kSkillNameColour,
                                 LOC_TEXT(type == kPassiveSkill ? "U_DETAIL_020" : "U_DETAIL_021"), kSkillNameColour),
        createLine(levelLine("U_DETAIL_032", skill->getLevel()), kValueColour),
        createDescriptionNodeWithString(skill->getDescription(), kValueColour), nullptr);
    addChild(header);
    if (type == kActiveSkill) {
        addChild(RTLabel::create(fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_034") + "  ") +
                                 fontRun(kConsumptionMarkup, LOC_TEXT("U_DETAIL_033") + skill->getConsume())));
    }
    if (type != kUltimateSkill) {
        addChild(
            RTLabel::create(fontRun(kCaptionMarkup, LOC_TEXT("U_DETAIL_035") + "  ") +
                            fontRun(kValueMarkup, std::to_string(skill->getAiCooldown()) + LOC_TEXT("U_DETAIL_036"))));
    }
    return true;
}

SkillDetailNode* SkillDetailNode::createWithSkillData(engine::Object* data, float width) {
    if (!data) {
        engine::androidLog(engine::kLogError, kTag, "no skill to describe");
        return nullptr;
    }
    // Bare skill records end here, without the next level's needs; only a slot knows its next
    // level.
    if (auto* skill = dynamic_cast<Skill*>(data)) return createWithSkill(skill, width);
    if (auto* skill = dynamic_cast<SkillVO*>(data)) return createWithSkillVO(skill, width);
    auto* slot = dynamic_cast<ActorSkillVO*>(data);
    if (!slot) {
        engine::androidLog(engine::kLogError, kTag, "not a skill record");
        return nullptr;
    }
    SkillVO* current = slot->getSkill();
    SkillVO* next = slot->getNextSkill();
    if (!current && !next) {
        engine::androidLog(engine::kLogError, kTag, "a skill slot %d without a level", slot->getId());
        return nullptr;
    }
    // For a skill not yet learned, `next` serves twice: the column describes it, and the block
    // below it lists what it needs.
    SkillDetailNode* node = createWithSkillVO(current ? current : next, width);
    // The check belongs here, as __addSkillDetailNode uses the node without testing it.
    if (node) __addSkillDetailNode(node, next, current != nullptr);
    return node;
}

void SkillDetailNode::__addSkillDetailNode(SkillDetailNode* node, SkillVO* next, bool hasCurrent) {
    if (!next) {
        node->addChild(createLine(LOC_TEXT("U_DETAIL_030"), kCaptionColour));
        return;
    }
    const LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    // A missing actor or level record counts as level 0, so any requirement above 0 turns red.
    const int actorLevel = level ? level->getLevel() : 0;
    const long long money = actor ? actor->getMoney() : 0;
    const int minLevel = next->getMinActorLevel();
    const int cost = next->getStudyCost();
    // Reaching the bound exactly is enough: with a minimum of 12, level 12 is green and 11 is red.
    // The money test below works the same way.
    Node* levelValue =
        createLine(levelLine("U_DETAIL_031", minLevel), actorLevel >= minLevel ? kGoodColour : kBadColour);
    // The cost is markup rather than a plain line because the money icon follows the number in the
    // same label; hence the markup colours here and the colour values above.
    Node* costValue = RTLabel::create(fontRun(money >= cost ? kGoodMarkup : kBadMarkup, std::to_string(cost) + " ") +
                                      kMoneyIconMarkup);
    node->addChild(createBlock(LOC_TEXT(hasCurrent ? "U_DETAIL_037" : "U_DETAIL_038"), {levelValue, costValue}));
}
