#pragma once
// Mails: a receiver, a whole mail (received, or sent as the styled text of its
// proxy) and the header of a mail in the inbox list. Times are milliseconds.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EMAIL_RECEIVER_BEAN_FIELDS(F)            \
    F(Text, Type, "type")                        \
    F(Text, IdentityType, "identityType")        \
    F(Text, Indentity, "indentity")

class EmailReceiverBean : public JsonObject {
    JSON_RECORD(EmailReceiverBean, JsonObject, EMAIL_RECEIVER_BEAN_FIELDS)

    // A player as receiver, identified by name.
    static EmailReceiverBean* createWithPlayerName(const char* name);
    bool initWithPlayerName(const char* name);

    Json::Value proxyForJson() override;
};

// A mail without receivers sends "receivers" as null.
#define EMAIL_VO_FIELDS(F)                               \
    F(Int, Id, "id")                                     \
    F(Int, Type, "type")                                 \
    F(Text, Title, "title")                              \
    F(Text, Content, "content")                          \
    F(Int, SenderId, "senderId")                         \
    F(Text, SenderName, "senderName")                    \
    F(Records<EmailReceiverBean>, Receivers, "receivers") \
    F(Int64, CreateTime, "createTime")

class EmailVO : public JsonObject {
    JSON_RECORD(EmailVO, JsonObject, EMAIL_VO_FIELDS)

    // An empty mail, filled by the writer before it is sent.
    static EmailVO* create() { return createEmpty<EmailVO>(); }

    Json::Value proxyForJson() override;
};

#define EMAIL_LINE_VO_FIELDS(F)                          \
    F(Int, Id, "id")                                     \
    F(Int, Type, "type")                                 \
    F(Text, Title, "title")                              \
    F(Int, SenderId, "senderId")                         \
    F(Text, SenderName, "senderName")                    \
    F(Records<EmailReceiverBean>, Receivers, "receivers") \
    F(Int64, CreateTime, "createTime")

class EmailLineVO : public JsonObject {
    JSON_RECORD(EmailLineVO, JsonObject, EMAIL_LINE_VO_FIELDS)
};
