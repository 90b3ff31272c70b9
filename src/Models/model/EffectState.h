/*
 * Declares a JSON record whose fields are listed once in a table macro, which the class expands
 * for its declarations and the .cpp for its definitions.
 */
#pragma once
// One effect in force. "erval" and "effectPo" are this record's own member names,
// not the "interval" and "effectPoint" of an Attribute. `remain` counts down in
// milliseconds.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EFFECT_STATE_FIELDS(F)                                    \
    F(Int, Id, "id")                                              \
    F(Int, AttributeId, "attributeId")                            \
    F(Int, FightId, "fightId")                                    \
    F(Text, Effect, "effect")                                     \
    F(Int, Priority, "priority")                                  \
    F(Bool, StaticFlag, "staticFlag")                             \
    F(Int, DurationType, "durationType")                          \
    F(Int, Remain, "remain")                                      \
    F(Int, GroupId, "groupId")                                    \
    F(Int, Erval, "erval")                                        \
    F(Int, EffectPo, "effectPo")                                  \
    F(Int64, StartTime, "startTime")                              \
    F(Int64, LastCheckTime, "lastCheckTime")                      \
    F(Text, Initiator, "initiator")                               \
    F(Text, Image, "image")                                       \
    F(Record<Attribute>, GenerateAttribute, "generateAttribute")  \
    F(Int, Duration, "duration")                                  \
    F(Text, Description, "description")

class EffectState : public JsonObject {
    JSON_RECORD(EffectState, JsonObject, EFFECT_STATE_FIELDS)
};
