#pragma once
// A topic of the push channel: its dotted text ("chat.world.world"), which is the
// key of the subscription, and the same text split at each ".", which the server
// reads beside it. It carries the one subscriber that hears the topic's messages;
// the subscriber is not retained, so one that goes away is forgotten first
// (MessageManager::removeSubscriber).

#include <string>

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// A subscriber's handler, called with each message body as a JsonValue.
typedef void (engine::Object::*MessageFn)(engine::Object* body);
#define MESSAGE_FN(f) static_cast<::MessageFn>(&f)

#define MESSAGE_TOPIC_FIELDS(F)    \
    F(Text, STTopic, "stTopic")    \
    F(Texts, ATopic, "ATopic")

class MessageTopic : public JsonObject {
    JSON_RECORD(MessageTopic, JsonObject, MESSAGE_TOPIC_FIELDS)

    // The topic of `topic`: the text and its pieces at each "." (empty pieces kept).
    static MessageTopic* createWithStringTopic(const std::string& topic);

    // {"ATopic": [the pieces], "stTopic": the text}, as the topic commands send it.
    Json::Value proxyForJson() override;

    // Replaces the one subscriber; a null target or handler leaves none.
    void addCallback(engine::Object* target, MessageFn handler);
    // Forgets the subscriber; the topic stays.
    void removeCallback() { addCallback(nullptr, nullptr); }
    engine::Object* getCallbackTarget() const { return callbackTarget_; }
    MessageFn getCallbackHandler() const { return callbackHandler_; }
    bool hasCallback() const { return callbackTarget_ && callbackHandler_; }
    // Hands `body` to the subscriber; without one, a debug line says so.
    void call(engine::Object* body);

private:
    engine::Object* callbackTarget_ = nullptr;  // not retained
    MessageFn callbackHandler_ = nullptr;
};
