#pragma once
// How a reply of a server becomes its envelope. Every server answers with one JSON
// object; `readDocument` is the one test of that for all of them.
//
// A reply of the master server or the user server: the
// text is parsed, the `ServiceVO` is read from the whole document ("ok", "error")
// and its payload is made from the member "message" by a reader that the command
// chooses. A text that does not parse, or is not a JSON object, gives no envelope,
// so the request road hands the caller's fault handler a failure instead.
//
// The readers below serve every server's envelope: the game server's result is
// made from "resultData" by the same kind of reader (GameService::convertReply).

#include <json/value.h>

#include "Models/JsonAdapter.h"
#include "Models/JsonObject.h"

namespace engine {
class Object;
}
class ServiceVO;

namespace ServiceReply {

// Parses `text` into `document`; false when it does not parse or is not a JSON
// object (a bare null parses, and counts as an object for the records: not here).
bool readDocument(const char* text, Json::Value& document);

// Makes the payload from the reply's member that carries it (null when the reply
// has none); none leaves the payload empty.
typedef engine::Object* (*MemberReader)(const Json::Value& member);

// The envelope of `text`, its payload made by `readMessage` from "message";
// without a reader the envelope has no payload whatever "message" holds. None for
// a text that is not a JSON object.
ServiceVO* convert(const char* text, MemberReader readMessage);

// ---- readers

// A JsonValue holding a copy of the member (JSON null when it is absent).
engine::Object* jsonValue(const Json::Value& member);

// The record T made from the member by its own factory: none for null.
template <class T>
engine::Object* record(const Json::Value& member) {
    return T::createWithJsonValue(member);
}

// An array or a map of T. An absent member gives no collection here, although the
// record rules read a null as an empty one: a handler must tell "nothing sent"
// from "none".
template <class T>
engine::Object* recordArray(const Json::Value& member) {
    return json::isNull(member) ? nullptr : JsonObject::getJsonArrayWithJsonValues<T>(member);
}
template <class T>
engine::Object* recordMap(const Json::Value& member) {
    return json::isNull(member) ? nullptr : JsonObject::getJsonMapWithJsonValues<T>(member);
}

}  // namespace ServiceReply
