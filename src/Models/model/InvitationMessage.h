#pragma once
// An invitation from another player. `type` 2 invites into the inviter's fight
// group, 3 into a master-and-apprentice relation; the bell does not show type 1.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define INVITATION_MESSAGE_FIELDS(F)     \
    F(Int, InviterId, "inviterId")       \
    F(Text, InviterName, "inviterName")  \
    F(Int, TargetId, "targetId")         \
    F(Text, TargetName, "targetName")    \
    F(Int, Type, "type")                 \
    F(Int64, Time, "time")

class InvitationMessage : public JsonObject {
    JSON_RECORD(InvitationMessage, JsonObject, INVITATION_MESSAGE_FIELDS)
};
