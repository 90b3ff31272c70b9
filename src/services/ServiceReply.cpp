#include "services/ServiceReply.h"

#include "Models/JsonAdapter.h"
#include "Models/JsonObject.h"
#include "Models/model/ServiceVO.h"

namespace ServiceReply {

ServiceVO* convert(const char* text, MessageReader readMessage) {
    Json::Value document;
    // A null document parses, and counts as an object for the records: not here.
    if (!JsonObject::JsonToValue(text, document) || json::isNull(document) || !json::isObject(document)) {
        return nullptr;
    }
    ServiceVO* envelope = ServiceVO::createWithJsonValue(document);
    if (envelope && readMessage) envelope->setMessage(readMessage(json::member(document, "message")));
    return envelope;
}

}  // namespace ServiceReply
