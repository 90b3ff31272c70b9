#pragma once
// The notice of one game in the server-status document, which names its members
// by game id in decimal.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define SERVER_STATUS_FIELDS(F)          \
    F(Text, Msg, "msg")                  \
    F(Text, DetailUrl, "detailUrl")

class ServerStatus : public JsonObject {
    JSON_RECORD(ServerStatus, JsonObject, SERVER_STATUS_FIELDS)
};
