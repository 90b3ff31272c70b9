/*
 * Describes a pending event as a single field table, from which the record macro builds the class.
 */
#pragma once
// An event pending for the account, sent by another role (an invitation or a
// gift toward a target).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// The sender is a whole nested player record, while the target is described by plain texts alone.
// The three times are 64-bit; the amounts are Int.
#define MS_PENDING_EVENT_VO_FIELDS(F)               \
    F(Int, Id, "id")                                \
    F(Record<MSPlayerVO>, Sender, "sender")         \
    F(Text, FriendUid, "friendUid")                 \
    F(Bool, Invitation, "invitation")               \
    F(Int, EventType, "eventType")                  \
    F(Text, TargetType, "targetType")               \
    F(Text, TargetCode, "targetCode")               \
    F(Text, TargetName, "targetName")               \
    F(Text, TargetDesc, "targetDesc")               \
    F(Text, TargetImage, "targetImage")             \
    F(Int, Amount, "amount")                        \
    F(Int, ProcessedAmount, "processedAmount")      \
    F(Int64, ProcessedTime, "processedTime")        \
    F(Int64, SentTime, "sentTime")                  \
    F(Int64, ExpireTime, "expireTime")

// MSPlayerVO's header is not included here but in the .cpp, ahead of the macro that defines this
// record.
class MSPendingEventVO : public JsonObject {
    JSON_RECORD(MSPendingEventVO, JsonObject, MS_PENDING_EVENT_VO_FIELDS)
};
