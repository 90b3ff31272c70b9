#pragma once
// The envelope of every game-server reply. The reply's convertor builds it from
// the whole reply, then converts "resultData" by the command's kind of result and
// stores it with setResultData; reading the envelope leaves the result empty.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define GAME_SERVICE_VO_FIELDS(F)        \
    F(Text, Name, "name")                \
    F(Payload, ResultData, nullptr)      \
    F(Int, Status, "status")             \
    F(Int, type, "type")

class GameServiceVO : public JsonObject {
    JSON_RECORD(GameServiceVO, JsonObject, GAME_SERVICE_VO_FIELDS)
};
