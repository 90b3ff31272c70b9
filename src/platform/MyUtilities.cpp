#include "platform/MyUtilities.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>

#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "platform/GameLocalize.h"

namespace {

constexpr int64_t kTenThousand = 10000;
constexpr int64_t kHundredMillion = 100000000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

const char* const kHundredMillionsWord = "U_MYUTILITIES_001";
const char* const kTenThousandsWord = "U_MYUTILITIES_002";
const char* const kDaysWord = "U_MYUTILITIES_003";
const char* const kHoursWord = "U_MYUTILITIES_004";
const char* const kMinutesWord = "U_MYUTILITIES_005";
const char* const kSecondsWord = "U_MYUTILITIES_006";

// As "%02lld" writes it: at least two characters, zeros in front.
std::string twoDigits(int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

// A count followed by its localized unit word.
std::string withUnit(int64_t count, const char* wordKey) { return std::to_string(count) + LOC_TEXT(wordKey); }

std::string hoursMinutesSeconds(int64_t hours, int64_t minutes, int64_t seconds, const std::string& separator) {
    return twoDigits(hours) + separator + twoDigits(minutes) + separator + twoDigits(seconds);
}

std::string cnAmount(int64_t value, int64_t tenThousandsFrom) {
    if (value < tenThousandsFrom) return std::to_string(value);
    if (value < kHundredMillion) return withUnit(value / kTenThousand, kTenThousandsWord);
    return withUnit(value / kHundredMillion, kHundredMillionsWord);
}

// The leading integer as strtoll reads it (white space, sign, digits), saturated;
// 0 when there is none.
long long leadingInteger(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <class Convert>
std::string mapBytes(const std::string& text, Convert convert) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), convert);
    return result;
}

}  // namespace

char ToHex(unsigned char value) {
    return static_cast<char>(value < 10 ? value + 48 : value + 55);
}

unsigned char FromHex(unsigned char character) {
    if (character >= 'A' && character <= 'Z') return character - 55;
    if (character >= 'a' && character <= 'z') return character - 87;
    if (character >= '0' && character <= '9') return character - 48;
    return character;
}

std::string MyUtilities::int2string(int64_t value) { return std::to_string(value); }

int MyUtilities::string2int(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(leadingInteger(text), INT_MIN, INT_MAX));
}

int64_t MyUtilities::string2int64(const std::string& text) { return leadingInteger(text); }

bool MyUtilities::readInt(const std::string& text, int& value) {
    int64_t read = 0;
    if (!readInt64(text, read) || read < INT_MIN || read > INT_MAX) return false;
    value = static_cast<int>(read);
    return true;
}

bool MyUtilities::readInt64(const std::string& text, int64_t& value) {
    // strtoll would skip leading white space; the whole text is the number.
    if (text.empty() || isWhiteSpace(text[0])) return false;
    char* end = nullptr;
    errno = 0;
    const long long read = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    value = read;
    return true;
}

std::string MyUtilities::toCNString(int64_t value) { return cnAmount(value, kTenThousand); }

std::string MyUtilities::toCNString2(int64_t value) { return cnAmount(value, 10 * kTenThousand); }

engine::Array* MyUtilities::split(const std::string& text, const std::string& separator) {
    engine::Array* pieces = engine::Array::create();
    if (separator.empty()) {
        engine::warn("MyUtilities::split: an empty separator splits nothing");
        pieces->addObject(engine::String::create(text));
        return pieces;
    }
    size_t position = 0;
    for (size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, position)) {
        pieces->addObject(engine::String::create(text.substr(position, found - position)));
        position = found + 1;
    }
    pieces->addObject(engine::String::create(text.substr(position)));
    return pieces;
}

std::string MyUtilities::toUpper(const std::string& text) {
    return mapBytes(text, [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
}

std::string MyUtilities::toLower(const std::string& text) {
    return mapBytes(text, [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

std::string MyUtilities::removeWhiteSpaces(std::string& text) {
    text.erase(std::remove_if(text.begin(), text.end(), isWhiteSpace), text.end());
    return text;
}

std::string MyUtilities::trimWhiteSpaces(const std::string& text) {
    static const char* const kEnds = " \t\n\r";
    const size_t first = text.find_first_not_of(kEnds);
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(kEnds) - first + 1);
}

std::string MyUtilities::UrlEncode(const std::string& text) {
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += ToHex(c >> 4);
            encoded += ToHex(c & 0x0f);
        }
    }
    return encoded;
}

std::string MyUtilities::UrlDecode(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const unsigned high = FromHex(static_cast<unsigned char>(text[i + 1]));
            const unsigned low = FromHex(static_cast<unsigned char>(text[i + 2]));
            decoded += static_cast<char>((high * 16 + low) & 0xff);
            i += 2;
        } else if (c == '+') {
            decoded += ' ';
        } else {
            decoded += c;
        }
    }
    return decoded;
}

std::string MyUtilities::toTimeString(int64_t seconds, const std::string& separator) {
    return hoursMinutesSeconds(seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                               seconds % kSecondsPerMinute, separator);
}

std::string MyUtilities::toTime_HMS_String(int64_t seconds) { return toTimeString(seconds, ":"); }

std::string MyUtilities::toTime_MS_String(int64_t seconds) {
    return twoDigits(seconds / kSecondsPerMinute) + ":" + twoDigits(seconds % kSecondsPerMinute);
}

std::string MyUtilities::toTimeCNStringSeconds(int64_t seconds) {
    const int64_t days = seconds / kSecondsPerDay;
    const std::string clock = toTimeString(seconds % kSecondsPerDay, ":");
    return days >= 1 ? withUnit(days, kDaysWord) + clock : clock;
}

std::string MyUtilities::toTimeCNString(int64_t seconds) {
    const int64_t days = seconds / kSecondsPerDay;
    const int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    const int64_t rest = seconds % kSecondsPerMinute;

    // The largest unit that applies, then the next one when it is not 0.
    struct Unit {
        int64_t count;
        const char* word;
    };
    const Unit units[] = {{days, kDaysWord}, {hours, kHoursWord}, {minutes, kMinutesWord}, {rest, kSecondsWord}};
    size_t first = 0;
    while (first + 1 < std::size(units) && units[first].count < 1) ++first;
    std::string text = withUnit(units[first].count, units[first].word);
    if (first + 1 < std::size(units) && units[first + 1].count >= 1) {
        text += withUnit(units[first + 1].count, units[first + 1].word);
    }
    return text;
}

CalendarDate* MyUtilities::getDateFromSeconds(int64_t seconds) {
    struct timeval time {};
    time.tv_sec = static_cast<time_t>(seconds);
    return CalendarDate::createWithTimevalWithLocaltime(time);
}

std::string MyUtilities::toDateCN_YMD_String(int64_t seconds) {
    const CalendarDate* date = getDateFromSeconds(seconds);
    return LOC_FORMAT("S_DATE_YMD", date->getYear(), date->getMonth() + 1, date->getDay());
}

engine::Array* MyUtilities::allValueFromDictionary(const engine::Dictionary* dictionary) {
    engine::Array* values = engine::Array::create();
    if (!dictionary) return values;
    for (const auto& entry : *dictionary) values->addObject(entry.object);
    return values;
}

engine::Object* MyUtilities::dictionaryFirstValue(const engine::Dictionary* dictionary) {
    if (!dictionary || dictionary->count() == 0) return nullptr;
    return dictionary->begin()->object;
}
