#pragma once
// One enhancement level: its values, its cost in money and in a material property,
// and the attack, defence and hit points of the next level. The local database
// fills it by level; it has no reader of its own.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EQUIPMENT_ENHANCEMENT_VO_FIELDS(F)      \
    F(Int, Level, "level")                      \
    F(Int, Star, "star")                        \
    F(Int, Grade, "grade")                      \
    F(Int, Hp, "hp")                            \
    F(Int, Attack, "attack")                    \
    F(Int, Defence, "defence")                  \
    F(Int, MoneyCost, "moneyCost")              \
    F(Record<PropertyVO>, Material, "material") \
    F(Int, MaterialAmount, "materialAmount")    \
    F(Int, Step, "step")                        \
    F(Int, NextAttack, "nextAttack")            \
    F(Int, NextDefence, "nextDefence")          \
    F(Int, NextHp, "nextHp")

class EquipmentEnhancementVO : public JsonObject {
    JSON_RECORD_NO_CREATE(EquipmentEnhancementVO, JsonObject, EQUIPMENT_ENHANCEMENT_VO_FIELDS)
};
