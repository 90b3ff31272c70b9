#pragma once
// An application to join a clan, or an invitation into one. `id` is sent as
// "cwlid" to approve, decline or accept it; the applicant's id as "applicantId".

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define CLAN_WAITING_LIST_VO_FIELDS(F)        \
    F(Int, Id, "id")                          \
    F(Record<ClanVO>, Clan, "clan")           \
    F(Record<ActorBean>, Actor, "actor")      \
    F(Record<ActorBean>, Member, "member")    \
    F(Int, Type, "type")                      \
    F(Int64, CreateTime, "createTime")        \
    F(Int64, ProcessTime, "processTime")      \
    F(Int, Status, "status")

class ClanWaitingListVO : public JsonObject {
    JSON_RECORD(ClanWaitingListVO, JsonObject, CLAN_WAITING_LIST_VO_FIELDS)
};
