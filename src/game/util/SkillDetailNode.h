#pragma once
// The detail column of a skill: its name and kind (passive or not), level and
// description; the consumption of an active skill; the cooldown of every skill but
// an ultimate one. A figure's skill slot (ActorSkillVO) adds what the next level
// needs: the actor level in green (reached) or red, and the study cost in green
// (the leading actor has the money) or red; at the top level, one line saying so.

#include "game/util/DetailNode.h"

class Skill;
class SkillVO;
namespace engine {
class Object;
}

class SkillDetailNode : public DetailNode {
public:
    // A Skill, a SkillVO or an ActorSkillVO (its learned level, or the next one
    // when it is not learned yet); none (logged) for none, another record, or a slot
    // without either level.
    static SkillDetailNode* createWithSkillData(engine::Object* data, float width);
    static SkillDetailNode* createWithSkill(Skill* skill, float width);
    static SkillDetailNode* createWithSkillVO(SkillVO* skill, float width);

    virtual bool initWithSkill(Skill* skill, float width);
    virtual bool initWithSkillVO(SkillVO* skill, float width);

private:
    SkillDetailNode() = default;

    template <class Record>
    bool initWithRecord(Record* skill, float width);
    // The next level's requirements under the title of "U_DETAIL_037" (after a
    // learned level) or "U_DETAIL_038"; the top-level line without a next level.
    static void __addSkillDetailNode(SkillDetailNode* node, SkillVO* next, bool hasCurrent);
};
