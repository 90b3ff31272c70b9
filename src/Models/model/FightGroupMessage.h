/*
 * Declares a flat record: one macro lists each field's kind, accessor name and JSON key, and both
 * the class and its source file expand that list.
 */
#pragma once
// One line of a fight group's message list.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIGHT_GROUP_MESSAGE_FIELDS(F)  \
    F(Int, ActorId, "actorId")         \
    F(Text, ActorName, "actorName")    \
    F(Int, GroupId, "groupId")         \
    F(Int, Type, "type")               \
    F(Int64, Time, "time")

class FightGroupMessage : public JsonObject {
    JSON_RECORD(FightGroupMessage, JsonObject, FIGHT_GROUP_MESSAGE_FIELDS)
};
