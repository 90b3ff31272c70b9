/*
 * Builds a form body in one string, field by field. The typed add methods turn their value into
 * text and hand it to append, while addFields splits text that the caller has already joined. Both
 * ways put "&" in front only when something is already written.
 */
#include "services/CommandBody.h"

#include <json/value.h>

#include <algorithm>

#include "Models/JsonAdapter.h"
#include "Models/JsonObject.h"
#include "platform/MyUtilities.h"
#include "services/JsonUtil.h"

// Only the value is encoded. The name goes in as it stands, so it must hold no "&" or "=".
CommandBody& CommandBody::append(const char* name, const std::string& value) {
    if (!text_.empty()) text_ += '&';
    text_ += name;
    text_ += '=';
    text_ += MyUtilities::UrlEncode(value);
    return *this;
}

CommandBody& CommandBody::add(const char* name, const std::string& value) {
    return append(name, value);
}

// Without this overload a char pointer would convert to bool and be sent as "true".
CommandBody& CommandBody::add(const char* name, const char* value) {
    return append(name, value ? value : "");
}

CommandBody& CommandBody::add(const char* name, int value) {
    return append(name, std::to_string(value));
}

CommandBody& CommandBody::add(const char* name, long value) {
    return append(name, std::to_string(value));
}

CommandBody& CommandBody::add(const char* name, long long value) {
    return append(name, std::to_string(value));
}

CommandBody& CommandBody::add(const char* name, bool value) {
    return append(name, value ? "true" : "false");
}

CommandBody& CommandBody::addIds(const char* name, const std::vector<int>& ids) {
    return append(name, ids.empty() ? std::string("[]") : json::styledText(JsonUtil::arrayToJsonValue(ids)));
}

CommandBody& CommandBody::addIdsOrNull(const char* name, const std::vector<int>& ids) {
    return append(name, json::styledText(JsonUtil::arrayToJsonValue(ids)));
}

CommandBody& CommandBody::addRecord(const char* name, JsonObject* record) {
    return append(name, recordText(record));
}

std::string CommandBody::recordText(JsonObject* record) {
    return record ? record->toJsonString() : json::styledText(Json::Value());
}

CommandBody& CommandBody::addFields(const char* fields) {
    const std::string text = fields ? fields : "";
    size_t start = 0;
    for (;;) {
        // The clamp turns "not found" into the end of the text, so "a=1&b" gives "a=1", then "b",
        // and stops.
        const size_t end = std::min(text.find('&', start), text.size());
        appendWrittenField(text.substr(start, end - start));
        if (end == text.size()) return *this;
        start = end + 1;
    }
}

void CommandBody::appendWrittenField(const std::string& field) {
    if (!text_.empty()) text_ += '&';
    // Only the first "=" splits: "a=b=c" is the name "a" with the value "b=c".
    const size_t equals = field.find('=');
    if (equals == std::string::npos) {
        text_ += MyUtilities::UrlEncode(field);
        return;
    }
    text_ += MyUtilities::UrlEncode(field.substr(0, equals));
    text_ += '=';
    text_ += MyUtilities::UrlEncode(field.substr(equals + 1));
}
