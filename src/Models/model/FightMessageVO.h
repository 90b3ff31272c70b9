#pragma once
// A fight message of the data model that no reply or push carries. Its `message`
// is an object that the reading clears.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIGHT_MESSAGE_VO_FIELDS(F)          \
    F(Text, MessageType, "messageType")     \
    F(Int, FightId, "fightId")              \
    F(Int, FightType, "fightType")          \
    F(Payload, Message, nullptr)            \
    F(Texts, Defensers, "defensers")        \
    F(Texts, Excludes, "excludes")

class FightMessageVO : public JsonObject {
    JSON_RECORD(FightMessageVO, JsonObject, FIGHT_MESSAGE_VO_FIELDS)
};
