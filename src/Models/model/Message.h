#pragma once
// One message of the push channel: where it goes (its topic), the routing filters
// that say for whom it is ("actor", "fightGroup"; none when the message has none)
// and the body that the topic's subscriber receives.

#include <json/value.h>

#include "Models/JsonRecord.h"
#include "Models/model/MessageTopic.h"
#include "Models/model/ModelForward.h"

#define MESSAGE_FIELDS(F)                                         \
    F(Int64, Id, "id")                                            \
    F(Record<MessageTopic>, Topic, "topic")                       \
    F(WhenPresent<field::TextMap>, Properties, "properties")

class Message : public JsonObject {
    JSON_RECORD(Message, JsonObject, MESSAGE_FIELDS)

    // A copy of the message's "body" (JSON null when it has none).
    virtual const Json::Value& getBody() const { return body_; }
    virtual void setBody(const Json::Value& body) { body_ = body; }

private:
    Json::Value body_;
};
