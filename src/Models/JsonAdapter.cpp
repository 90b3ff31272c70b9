#include "Models/JsonAdapter.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

#include "engine/base/StringFormat.h"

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
        Json::Reader reader;
        return reader.parse(text.data(), text.data() + text.size(), value, true);
    } catch (const std::exception&) {
        // jsoncpp throws when the nesting is deeper than it allows.
        return false;
    }
}

std::string styledText(const Json::Value& value) {
    Json::StyledWriter writer;
    return writer.write(value);
}

}  // namespace json
