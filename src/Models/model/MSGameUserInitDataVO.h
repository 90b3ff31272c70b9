#pragma once
// The account session that the master server opens ("initData", also when
// switching roles): the game id (sent back as "g"), the role played last, the
// account, its roles on all servers and the session's request data.
//
// The session state keeps this record; the role list works on its very `players`
// array, so the kept record follows the list on screen.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define MS_REQUEST_DATA_BEAN_FIELDS(F)               \
    F(Int, Action, "action")                         \
    F(Record<MSPendingEventVO>, Event, "event")      \
    F(TextMap, OtherParams, "otherParams")

class MSRequestDataBean : public JsonObject {
    JSON_RECORD(MSRequestDataBean, JsonObject, MS_REQUEST_DATA_BEAN_FIELDS)
};

#define MS_GAME_USER_INIT_DATA_VO_FIELDS(F)           \
    F(Int, GameId, "gameId")                          \
    F(Int, LastPlayerId, "lastPlayerId")              \
    F(Record<MSGameUserVO>, GameUser, "gameUser")     \
    F(Records<MSPlayerVO>, Players, "players")        \
    F(Record<MSRequestDataBean>, Data, "data")

class MSGameUserInitDataVO : public JsonObject {
    JSON_RECORD(MSGameUserInitDataVO, JsonObject, MS_GAME_USER_INIT_DATA_VO_FIELDS)
};
