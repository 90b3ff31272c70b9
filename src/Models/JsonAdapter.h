#pragma once
// The one door through which records read JSON.
//
// jsoncpp 1.9.5 throws on conversions it does not accept and counts a null value
// as neither an array nor an object. The records are written against older rules,
// which this layer gives on top of it:
//  - a null value counts as an empty array and as an empty object;
//  - booleans count as integral values;
//  - nothing throws: a kind that a conversion does not accept reads as a missing
//    member reads (0, false, empty text), and a number outside the target's range
//    saturates at the range's limit;
//  - a text that jsoncpp refuses (nesting too deep included) is a failed parse.

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace json {

// Kind tests.
bool isNull(const Json::Value& value);
bool isArray(const Json::Value& value);     // true for null as well
bool isObject(const Json::Value& value);    // true for null as well
bool isString(const Json::Value& value);
bool isReal(const Json::Value& value);      // held as a real: the integer 7 is not one
bool isIntegral(const Json::Value& value);  // a signed or unsigned integer, or a boolean

// Elements of an array, members of an object; 0 for anything else.
unsigned size(const Json::Value& value);
// The member under `key`; null when it is missing, when `key` is none or when the
// value is not an object.
const Json::Value& member(const Json::Value& object, const char* key);
// The element at `index`; null when out of range or when the value is not an array.
const Json::Value& element(const Json::Value& array, unsigned index);
// A parsed value's members and elements, their names and what they hold lie one
// after the other in memory, in the order in which a walk over the value meets
// them. A walk calls this with where it stands (a member's name or value): the
// lines a little way ahead are fetched while it works, so that it finds them at
// hand rather than waiting for each in turn. Only addresses are formed; nothing
// is read there, and a value laid out otherwise merely fetches in vain.
inline void fetchAhead(const void* at) {
    constexpr std::uintptr_t kAhead = 2048;
    const std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(at) + kAhead;
    __builtin_prefetch(reinterpret_cast<const void*>(ahead));
    __builtin_prefetch(reinterpret_cast<const void*>(ahead + 64));
}

// Calls `visit(name, value)` for each member, in ascending byte order of the names.
template <class Visit>
void forEachMember(const Json::Value& object, Visit&& visit) {
    if (!object.isObject()) return;
    auto it = object.begin();
    for (Json::ArrayIndex left = object.size(); left > 0; --left, ++it) {
        const Json::Value& member = *it;
        fetchAhead(&member);
        visit(it.name(), member);
    }
}
// Calls `visit(value)` for each element of an array in order, as `element` gives
// them (a null for an index the array holds no value at), in one walk: jsoncpp
// keeps an array's elements in a map, which each look-up by index descends. An
// array read from text holds every index; one built in code may skip some. The
// array's size is one past its last element's index, so the walk ends with it.
template <class Visit>
void forEachElement(const Json::Value& array, Visit&& visit) {
    if (!array.isArray()) return;
    const Json::ArrayIndex size = array.size();
    Json::ArrayIndex next = 0;
    for (auto it = array.begin(); next < size; ++it) {
        const Json::Value& element = *it;
        fetchAhead(&element);
        const Json::ArrayIndex index = it.index();
        for (; next < index; ++next) visit(Json::Value::nullSingleton());
        visit(element);
        next = index + 1;
    }
}

// Conversions. Accepted besides their own kind: integers from reals (cut toward
// zero) and from booleans (1, 0); reals from integers and booleans; a boolean from
// a number (not 0), a text, array or object (not empty); a text from a boolean
// ("true", "false").
int asInt(const Json::Value& value);
long long asInt64(const Json::Value& value);
bool asBool(const Json::Value& value);
float asFloat(const Json::Value& value);
double asDouble(const Json::Value& value);
std::string asString(const Json::Value& value);

// A plain value as text: a text unchanged, a real with "%lf", an integral value
// (booleans included) with "%lld"; nothing for null, arrays and objects.
std::optional<std::string> plainText(const Json::Value& value);

// Parses with comments kept, reading the text where it lies. On failure `value`
// keeps what the parser left in it.
bool parse(std::string_view text, Json::Value& value);

// The writers. Bytes of a text or member name that form no UTF-8 character are
// written as U+FFFD; every valid character is kept.
//
// The classic styled text: three-space indentation, members in ascending byte order
// of their keys, short arrays of plain values on one line, a final line end.
std::string styledText(const Json::Value& value);
// The text with no white space between its tokens; the texts inside keep theirs.
std::string compactText(const Json::Value& value);

}  // namespace json
