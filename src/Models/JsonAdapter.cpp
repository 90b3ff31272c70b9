#include "Models/JsonAdapter.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/StringFormat.h"
#include "engine/text/Utf8.h"

namespace json {

namespace {

template <class T>
T fromSigned(Json::LargestInt v) {
    if constexpr (sizeof(T) < sizeof(Json::LargestInt)) {
        if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
        if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    }
    return static_cast<T>(v);
}

template <class T>
T fromUnsigned(Json::LargestUInt v) {
    const auto max = static_cast<Json::LargestUInt>(std::numeric_limits<T>::max());
    return v > max ? std::numeric_limits<T>::max() : static_cast<T>(v);
}

// Cut toward zero; the limits of T are exact in a double or round up to a power
// of two, so the comparisons keep the cast in range.
template <class T>
T fromReal(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

template <class T>
T toInteger(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue:
        return fromSigned<T>(value.asLargestInt());
    case Json::uintValue:
        return fromUnsigned<T>(value.asLargestUInt());
    case Json::realValue:
        return fromReal<T>(value.asDouble());
    case Json::booleanValue:
        return value.asBool() ? 1 : 0;
    default:
        return 0;
    }
}

}  // namespace

bool isNull(const Json::Value& value) {
    return value.isNull();
}

bool isArray(const Json::Value& value) {
    return value.isNull() || value.isArray();
}

bool isObject(const Json::Value& value) {
    return value.isNull() || value.isObject();
}

bool isString(const Json::Value& value) {
    return value.isString();
}

bool isReal(const Json::Value& value) {
    return value.type() == Json::realValue;
}

bool isIntegral(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::booleanValue:
        return true;
    default:
        return false;
    }
}

unsigned size(const Json::Value& value) {
    return value.isArray() || value.isObject() ? value.size() : 0;
}

const Json::Value& member(const Json::Value& object, const char* key) {
    if (!key || !object.isObject()) return Json::Value::nullSingleton();
    const Json::Value* found = object.find(key, key + std::strlen(key));
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& element(const Json::Value& array, unsigned index) {
    if (!array.isArray() || index >= array.size()) return Json::Value::nullSingleton();
    return array[index];
}

int asInt(const Json::Value& value) {
    return toInteger<int>(value);
}

long long asInt64(const Json::Value& value) {
    return toInteger<long long>(value);
}

bool asBool(const Json::Value& value) {
    switch (value.type()) {
    case Json::booleanValue:
        return value.asBool();
    case Json::intValue:
        return value.asLargestInt() != 0;
    case Json::uintValue:
        return value.asLargestUInt() != 0;
    case Json::realValue:
        return value.asDouble() != 0.0;
    case Json::stringValue: {
        const char* begin = nullptr;
        const char* end = nullptr;
        return value.getString(&begin, &end) && begin != end;
    }
    case Json::arrayValue:
    case Json::objectValue:
        return value.size() > 0;
    default:
        return false;
    }
}

double asDouble(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue:
        return static_cast<double>(value.asLargestInt());
    case Json::uintValue:
        return static_cast<double>(value.asLargestUInt());
    case Json::realValue:
        return value.asDouble();
    case Json::booleanValue:
        return value.asBool() ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

float asFloat(const Json::Value& value) {
    const double v = asDouble(value);
    const double max = std::numeric_limits<float>::max();
    if (v > max) return std::numeric_limits<float>::max();
    if (v < -max) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

std::string asString(const Json::Value& value) {
    switch (value.type()) {
    case Json::stringValue:
        return value.asString();
    case Json::booleanValue:
        return value.asBool() ? "true" : "false";
    default:
        return std::string();
    }
}

std::optional<std::string> plainText(const Json::Value& value) {
    if (isString(value)) return value.asString();
    if (isReal(value)) return engine::formatString("%lf", value.asDouble());
    if (isIntegral(value)) {
        // As "%lld" writes it, without the formatter's cost.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, asInt64(value));
        return std::string(digits, written.ptr);
    }
    return std::nullopt;
}

bool parse(std::string_view text, Json::Value& value) {
    try {
        // The range form: the string form would first copy the whole text.
        Json::Reader reader;
        return reader.parse(text.data(), text.data() + text.size(), value, true);
    } catch (const std::exception&) {
        // jsoncpp throws when the nesting is deeper than it allows.
        return false;
    }
}

namespace {

// jsoncpp's writers decode texts as UTF-8 to escape them, without looking at the
// continuation bytes: a broken sequence comes out as a character that was never
// there and swallows the valid characters after it. So before a value is written,
// each byte that starts no character becomes U+FFFD, the way labels show it.

// Calls `visit(bytes, valid)` for each character of `text` and each byte that is none.
template <class Visit>
void forEachUtf8Piece(std::string_view text, Visit&& visit) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        engine::decodeUtf8(text, pos);
        const std::string_view piece = text.substr(start, pos - start);
        visit(piece, piece.size() > 1 || static_cast<unsigned char>(piece[0]) < 0x80);
    }
}

bool isValidUtf8(std::string_view text) {
    bool valid = true;
    forEachUtf8Piece(text, [&valid](std::string_view, bool character) { valid = valid && character; });
    return valid;
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    forEachUtf8Piece(text, [&out](std::string_view piece, bool character) {
        if (character) {
            out.append(piece);
        } else {
            out.append("\xEF\xBF\xBD");
        }
    });
    return out;
}

std::string_view textOf(const Json::Value& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    return value.getString(&begin, &end) ? std::string_view(begin, static_cast<size_t>(end - begin))
                                         : std::string_view();
}

bool hasBrokenUtf8(const Json::Value& value) {
    switch (value.type()) {
    case Json::stringValue:
        return !isValidUtf8(textOf(value));
    case Json::arrayValue:
    case Json::objectValue:
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (hasBrokenUtf8(*it) || (value.isObject() && !isValidUtf8(it.name()))) return true;
        }
        return false;
    default:
        return false;
    }
}

// Repairs texts and member names in place; comments stay where they are.
void repairUtf8(Json::Value& value) {
    switch (value.type()) {
    case Json::stringValue: {
        Json::Value repaired(validUtf8(textOf(value)));
        value.swapPayload(repaired);
        return;
    }
    case Json::arrayValue:
        for (Json::Value& element : value) repairUtf8(element);
        return;
    case Json::objectValue: {
        std::vector<std::string> brokenNames;
        for (auto it = value.begin(); it != value.end(); ++it) {
            repairUtf8(*it);
            if (!isValidUtf8(it.name())) brokenNames.push_back(it.name());
        }
        for (const std::string& name : brokenNames) {
            Json::Value member;
            value.removeMember(name, &member);
            value[validUtf8(name)] = std::move(member);
        }
        return;
    }
    default:
        return;
    }
}

// `value` when it is fit to write, else a repaired copy of it kept in `repaired`.
const Json::Value& writable(const Json::Value& value, Json::Value& repaired) {
    if (!hasBrokenUtf8(value)) return value;
    repaired = value;
    repairUtf8(repaired);
    return repaired;
}

}  // namespace

std::string styledText(const Json::Value& value) {
    Json::Value repaired;
    Json::StyledWriter writer;
    return writer.write(writable(value, repaired));
}

std::string compactText(const Json::Value& value) {
    Json::Value repaired;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, writable(value, repaired));
}

}  // namespace json
