#pragma once
// One step of cultivation of one attribute; `type` names the attribute as the
// upgrade request sends it ("ATTACK", "DEFENCE", "HP" or "MP").

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define CULTIVATION_VO_FIELDS(F)                     \
    F(Int, Level, "level")                           \
    F(Int, Value, "value")                           \
    F(Int, MoneyCost, "moneyCost")                   \
    F(Int, HonorCost, "honorCost")                   \
    F(Int, NectarCost, "nectarCost")                 \
    F(Int64, Cooldown, "cooldown")                   \
    F(Int, NextActorRealm, "nextActorRealm")         \
    F(Text, Type, "type")

class CultivationVO : public JsonObject {
    JSON_RECORD(CultivationVO, JsonObject, CULTIVATION_VO_FIELDS)
};
