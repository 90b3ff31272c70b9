/*
 * Describes the master-server account as a single field table, from which the record macro builds
 * the class.
 */
#pragma once
// The account on the master server. Its `sessionId` is sent as "msid" and its
// `sourceId` as "src" in later master-server commands.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Each row gives the value kind, the name used in the getter and setter, and the JSON key, so
// changing the key changes what is read from the server's reply. The two times are the only 64-bit
// rows.
#define MS_GAME_USER_VO_FIELDS(F)                  \
    F(Int, Id, "id")                               \
    F(Int, SourceId, "sourceId")                   \
    F(Int, Sex, "sex")                             \
    F(Text, UserId, "userId")                      \
    F(Text, Name, "name")                          \
    F(Text, Image, "image")                        \
    F(Text, Language, "language")                  \
    F(Text, LastLoginIp, "lastLoginIp")            \
    F(Text, SessionId, "sessionId")                \
    F(Text, SourceToken, "sourceToken")            \
    F(Text, Channel, "channel")                    \
    F(Text, PaymentChannel, "paymentChannel")      \
    F(Int64, CreateTime, "createTime")             \
    F(Int64, LastLoginTime, "lastLoginTime")       \
    F(Bool, Banned, "banned")                      \
    F(Int, Money, "money")

class MSGameUserVO : public JsonObject {
    JSON_RECORD(MSGameUserVO, JsonObject, MS_GAME_USER_VO_FIELDS)
};
