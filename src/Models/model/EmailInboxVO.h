#pragma once
// The inbox: a line of the inbox list (status 2 marks a read mail) and an opened
// mail with its attachment flags. `id` is the inbox entry's id.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EMAIL_INBOX_LINE_VO_FIELDS(F)            \
    F(Int, Id, "id")                             \
    F(Record<EmailLineVO>, Email, "email")       \
    F(Int64, ReceiveTime, "receiveTime")         \
    F(Int, Status, "status")

class EmailInboxLineVO : public JsonObject {
    JSON_RECORD(EmailInboxLineVO, JsonObject, EMAIL_INBOX_LINE_VO_FIELDS)
};

#define EMAIL_INBOX_VO_FIELDS(F)                 \
    F(Int, Id, "id")                             \
    F(Record<EmailVO>, Email, "email")           \
    F(Int, ReceiverId, "receiverId")             \
    F(Text, ReceiverName, "receiverName")        \
    F(Int64, ReceiveTime, "receiveTime")         \
    F(Int, Status, "status")                     \
    F(Bool, Attachment, "attachment")            \
    F(Bool, Picked, "picked")

class EmailInboxVO : public JsonObject {
    JSON_RECORD(EmailInboxVO, JsonObject, EMAIL_INBOX_VO_FIELDS)
};
