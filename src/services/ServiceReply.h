#pragma once
// How a reply of a server becomes its envelope. Every server answers with one JSON
// object; `readDocument` is the one test of that for all of them.
//
// A reply of the master server or the user server: the
// text is parsed, the `ServiceVO` is read from the whole document ("ok", "error")
// and its payload is made from the member "message" by a reader that the command
// chooses. A text that does not parse, or is not a JSON object, gives no envelope,
// so the request road hands the caller's fault handler a failure instead.

#include <json/value.h>

namespace engine {
class Object;
}
class ServiceVO;

namespace ServiceReply {

// Parses `text` into `document`; false when it does not parse or is not a JSON
// object (a bare null parses, and counts as an object for the records: not here).
bool readDocument(const char* text, Json::Value& document);

// Makes the payload from the reply's "message" (null when the reply has none);
// none leaves the payload empty.
typedef engine::Object* (*MessageReader)(const Json::Value& message);

// The envelope of `text`, its payload made by `readMessage`; without a reader the
// envelope has no payload whatever "message" holds. None for a text that is not a
// JSON object.
ServiceVO* convert(const char* text, MessageReader readMessage);

// The record T made from the message by its own factory: none for null.
template <class T>
engine::Object* record(const Json::Value& message) {
    return T::createWithJsonValue(message);
}

}  // namespace ServiceReply
