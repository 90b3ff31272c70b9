/*
 * Makes topics from dotted text, writes them as JSON and passes message bodies to their one
 * subscriber.
 */
#include "Models/model/MessageTopic.h"

#include "Models/JsonRecordDefine.h"
#include "engine/base/Log.h"
#include "platform/MyUtilities.h"
#include "services/JsonUtil.h"

JSON_RECORD_DEFINE(MessageTopic, MESSAGE_TOPIC_FIELDS)

MessageTopic* MessageTopic::createWithStringTopic(const std::string& topic) {
    MessageTopic* made = createEmpty<MessageTopic>();
    made->setSTTopic(topic);
    // "chat.world.world" gives the pieces "chat", "world" and "world".
    made->setATopic(MyUtilities::split(topic, "."));
    return made;
}

Json::Value MessageTopic::proxyForJson() {
    Json::Value object(Json::objectValue);
    object["ATopic"] = JsonUtil::stringArrayToJsonValue(getATopic());
    object["stTopic"] = getSTTopic();
    return object;
}

void MessageTopic::addCallback(engine::Object* target, MessageFn handler) {
    // Target and handler are stored as a pair or not at all, so half a subscriber also clears the
    // previous one.
    const bool complete = target && handler;
    callbackTarget_ = complete ? target : nullptr;
    callbackHandler_ = complete ? handler : nullptr;
}

// The target is called through a raw pointer, so it must still be alive here.
void MessageTopic::call(engine::Object* body) {
    if (!hasCallback()) {
        engine::androidLog(engine::kLogDebug, "MessageTopic", "topic %s has no subscriber: message dropped",
                           getSTTopic().c_str());
        return;
    }
    (callbackTarget_->*callbackHandler_)(body);
}
