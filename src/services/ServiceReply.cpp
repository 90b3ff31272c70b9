/*
 * Parses the reply text once and gives the same document to the envelope's factory and, for the
 * payload, to the reader the command chose.
 */
#include "services/ServiceReply.h"

#include "Models/JsonValue.h"
#include "Models/model/ServiceVO.h"

namespace ServiceReply {

bool readDocument(const char* text, Json::Value& document) {
    return JsonObject::JsonToValue(text, document) && !json::isNull(document) && json::isObject(document);
}

ServiceVO* convert(const char* text, MemberReader readMessage) {
    Json::Value document;
    if (!readDocument(text, document)) return nullptr;
    ServiceVO* envelope = ServiceVO::createWithJsonValue(document);
    // An absent "message" still reaches the reader, as a JSON null.
    if (envelope && readMessage) envelope->setMessage(readMessage(json::member(document, "message")));
    return envelope;
}

engine::Object* jsonValue(const Json::Value& member) {
    return JsonValue::create(member);
}

}  // namespace ServiceReply
