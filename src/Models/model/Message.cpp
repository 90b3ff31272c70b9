#include "Models/model/Message.h"

#include "Models/JsonRecordDefine.h"

JSON_RECORD_DEFINE_MEMBERS(Message, MESSAGE_FIELDS)

// The body is kept as JSON, for its subscriber to read into its own record.
void Message::initWithJsonValue(const Json::Value& value) {
    if (json::isNull(value)) return;
    RecordBase::initWithJsonValue(value);
    JSON_RECORD_READ_FIELDS(MESSAGE_FIELDS)
    setBody(json::member(value, "body"));
}
