#pragma once
// The master server's list of game servers, in display order.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MS_SERVER_LIST_VO_FIELDS(F)            \
    F(Record<MSSourceVO>, Source, "source")    \
    F(Record<MSGameVO>, Game, "game")          \
    F(Records<MSServerVO>, Servers, "servers")

class MSServerListVO : public JsonObject {
    JSON_RECORD(MSServerListVO, JsonObject, MS_SERVER_LIST_VO_FIELDS)
};
