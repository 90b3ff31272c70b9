#include "Models/JsonAdapter.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <sstream>
#include <string>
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

namespace {

// The JSON that servers write (no comments, nothing after the value), read into
// the value that jsoncpp's Reader makes of it, offsets of each value in the text
// included, at a fraction of its cost: members and texts are taken where they lie
// in the text, without the reader's tokens, stack and copies. Whatever it does
// not take (a comment, an error of any kind, a surrogate pair, deep nesting, text
// after the value) it refuses, and the text goes to jsoncpp's Reader, which has
// the last word on all of these.
class PlainReader {
public:
    PlainReader(const char* begin, const char* end) : begin_(begin), end_(end), at_(begin) {}

    // Into `value` only when the whole text is read; its comments are kept.
    bool read(Json::Value& value) {
        Json::Value read;
        if (!readValue(read, 0)) return false;
        skipBlanks();
        if (at_ != end_) return false;
        value.swapPayload(read);
        value.setOffsetStart(read.getOffsetStart());
        value.setOffsetLimit(read.getOffsetLimit());
        return true;
    }

private:
    // Well below the depth at which jsoncpp gives up.
    static constexpr int kMostDepth = 256;

    void skipBlanks() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n')) ++at_;
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // The value's payload in place of `slot`'s, as jsoncpp's Reader puts each
    // value, and where it lies in the text.
    void place(Json::Value& slot, Json::Value&& payload, const char* start) {
        slot.swapPayload(payload);
        slot.setOffsetStart(start - begin_);
        slot.setOffsetLimit(at_ - begin_);
    }

    bool readValue(Json::Value& slot, int depth) {
        skipBlanks();
        if (at_ == end_) return false;
        const char* start = at_;
        switch (*at_) {
            case '{': return depth < kMostDepth && readObject(slot, depth + 1);
            case '[': return depth < kMostDepth && readArray(slot, depth + 1);
            case '"': {
                const char* from;
                const char* to;
                if (!readText(from, to)) return false;
                place(slot, decoded_.empty() ? Json::Value(from, to) : Json::Value(decoded_), start);
                return true;
            }
            case 't': return readWord("true", Json::Value(true), slot);
            case 'f': return readWord("false", Json::Value(false), slot);
            case 'n': return readWord("null", Json::Value(), slot);
            default:
                if (*at_ == '-' || isDigit(*at_)) return readNumber(slot);
                return false;
        }
    }

    bool readWord(std::string_view word, Json::Value&& payload, Json::Value& slot) {
        if (static_cast<size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) return false;
        const char* start = at_;
        at_ += word.size();
        place(slot, std::move(payload), start);
        return true;
    }

    bool readObject(Json::Value& slot, int depth) {
        return readContainer(slot, Json::objectValue, '}', [&](Json::ArrayIndex) {
            skipBlanks();
            if (at_ == end_ || *at_ != '"') return false;
            const char* from;
            const char* to;
            if (!readText(from, to)) return false;
            // A member is filled where it stands, as the Reader fills it; of one
            // name given twice, the last value stays.
            Json::Value* member =
                decoded_.empty() ? slot.demand(from, to) : slot.demand(decoded_.data(), decoded_.data() + decoded_.size());
            skipBlanks();
            if (at_ == end_ || *at_ != ':') return false;
            ++at_;
            return readValue(*member, depth);
        });
    }

    bool readArray(Json::Value& slot, int depth) {
        return readContainer(slot, Json::arrayValue, ']',
                             [&](Json::ArrayIndex index) { return readValue(slot[index], depth); });
    }

    // An object or an array from its opening bracket on: `slot` becomes one of
    // `type`, and readElement(index) reads each of its members or elements up to
    // the comma or the `close` after it.
    template <class ReadElement>
    bool readContainer(Json::Value& slot, Json::ValueType type, char close, ReadElement readElement) {
        const char* start = at_++;
        Json::Value container(type);
        slot.swapPayload(container);
        slot.setOffsetStart(start - begin_);
        skipBlanks();
        if (at_ != end_ && *at_ == close) {
            ++at_;
        } else {
            for (Json::ArrayIndex index = 0;; ++index) {
                if (!readElement(index)) return false;
                skipBlanks();
                if (at_ == end_) return false;
                if (*at_ == close) {
                    ++at_;
                    break;
                }
                if (*at_ != ',') return false;
                ++at_;
            }
        }
        slot.setOffsetLimit(at_ - begin_);
        return true;
    }

    // A text from its opening quote on: its characters [from, to) in the text
    // when it has no escape (decoded_ left empty), else decoded into decoded_.
    bool readText(const char*& from, const char*& to) {
        decoded_.clear();
        from = ++at_;
        const char* p = at_;
        while (p != end_ && *p != '"' && *p != '\\') ++p;
        if (p == end_) return false;
        if (*p == '"') {
            to = p;
            at_ = p + 1;
            return true;
        }
        // Escapes: decoded as the Reader decodes them.
        decoded_.assign(from, p);
        while (p != end_) {
            const char c = *p++;
            if (c == '"') {
                // Never empty: an escape decodes to at least one character.
                at_ = p;
                return true;
            }
            if (c != '\\') {
                decoded_ += c;
                continue;
            }
            if (p == end_) return false;
            switch (*p++) {
                case '"': decoded_ += '"'; break;
                case '/': decoded_ += '/'; break;
                case '\\': decoded_ += '\\'; break;
                case 'b': decoded_ += '\b'; break;
                case 'f': decoded_ += '\f'; break;
                case 'n': decoded_ += '\n'; break;
                case 'r': decoded_ += '\r'; break;
                case 't': decoded_ += '\t'; break;
                case 'u': {
                    unsigned code = 0;
                    for (int i = 0; i < 4; ++i, ++p) {
                        if (p == end_) return false;
                        const char h = *p;
                        const int digit = isDigit(h) ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                                             : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                        if (digit < 0) return false;
                        code = code * 16 + static_cast<unsigned>(digit);
                    }
                    // The first half of a pair is left to the Reader.
                    if (code >= 0xD800 && code <= 0xDBFF) return false;
                    appendUtf8(code);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    // A code point below 0x10000 as UTF-8, as the Reader writes it.
    void appendUtf8(unsigned code) {
        if (code <= 0x7F) {
            decoded_ += static_cast<char>(code);
        } else if (code <= 0x7FF) {
            decoded_ += static_cast<char>(0xC0 | (0x1F & (code >> 6)));
            decoded_ += static_cast<char>(0x80 | (0x3F & code));
        } else {
            decoded_ += static_cast<char>(0xE0 | (0xF & (code >> 12)));
            decoded_ += static_cast<char>(0x80 | (0x3F & (code >> 6)));
            decoded_ += static_cast<char>(0x80 | (0x3F & code));
        }
    }

    // A number as the Reader takes it: a minus or a digit, digits, a fraction and
    // an exponent; a whole number that fits 64 bits as an integer (unsigned only
    // past the int range or the signed 64-bit one), anything else as a double
    // read by a stream.
    bool readNumber(Json::Value& slot) {
        const char* start = at_;
        const char* p = at_ + 1;
        auto digits = [this](const char* q) {
            while (q != end_ && isDigit(*q)) ++q;
            return q;
        };
        p = digits(p);
        if (p != end_ && *p == '.') p = digits(p + 1);
        if (p != end_ && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p != end_ && (*p == '+' || *p == '-')) ++p;
            p = digits(p);
        }
        at_ = p;

        const char* current = start;
        const bool negative = *current == '-';
        if (negative) ++current;
        const Json::LargestUInt most =
            negative ? Json::LargestUInt(Json::Value::maxLargestInt) + 1 : Json::Value::maxLargestUInt;
        const Json::LargestUInt threshold = most / 10;
        Json::LargestUInt number = 0;
        bool whole = true;
        while (current < p) {
            const char c = *current++;
            if (!isDigit(c)) {
                whole = false;
                break;
            }
            const auto digit = static_cast<unsigned>(c - '0');
            if (number >= threshold && (number > threshold || current != p || digit > most % 10)) {
                whole = false;
                break;
            }
            number = number * 10 + digit;
        }
        if (!whole) {
            double real = 0;
            std::istringstream stream(std::string(start, p));
            if (!(stream >> real)) return false;
            place(slot, Json::Value(real), start);
        } else if (negative && number == most) {
            place(slot, Json::Value(Json::Value::minLargestInt), start);
        } else if (negative) {
            place(slot, Json::Value(-static_cast<Json::LargestInt>(number)), start);
        } else if (number <= static_cast<Json::LargestUInt>(Json::Value::maxInt)) {
            place(slot, Json::Value(static_cast<Json::LargestInt>(number)), start);
        } else {
            place(slot, Json::Value(number), start);
        }
        return true;
    }

    const char* begin_;
    const char* end_;
    const char* at_;
    std::string decoded_;
};

}  // namespace

bool parse(std::string_view text, Json::Value& value) {
    try {
        if (PlainReader(text.data(), text.data() + text.size()).read(value)) return true;
    } catch (const std::exception&) {
        // Left to the Reader, which meets the same.
    }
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
