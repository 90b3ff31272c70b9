#pragma once
// The game's text toolbox: numbers and durations in the game's own units (unit
// words from the localization file, "U_MYUTILITIES_001" to "U_MYUTILITIES_006"),
// dates, number parsing, splitting, case, white space, URL encoding, and two views
// of dictionaries.
//
// Amounts and durations are 64-bit signed; "/" and "%" truncate toward zero, so a
// negative duration gives negative parts. Results are never cut to a fixed length.

#include <cstdint>
#include <string>

namespace engine {
class Array;
class Dictionary;
class Object;
}  // namespace engine

class CalendarDate;

// The character of a value 0 to 15: digits, then capital A to F.
char ToHex(unsigned char value);
// The value of a hexadecimal digit: "0" to "9", then "A" to "Z" (and "a" to "z") as
// 10 to 35; any other character comes back unchanged.
unsigned char FromHex(unsigned char character);

class MyUtilities {
public:
    MyUtilities() = delete;

    // ---- numbers and texts
    static std::string int2string(int64_t value);
    // The leading integer of the text, as a "%d" scan reads it (white space and a
    // sign first); 0 when there is none. Beyond the type's range it saturates.
    static int string2int(const std::string& text);
    static int64_t string2int64(const std::string& text);
    // A whole decimal number (a sign allowed) that fits the type, the whole text
    // without white space; false, and `value` untouched, for anything else ("12abc",
    // " 12", "").
    static bool readInt(const std::string& text, int& value);
    static bool readInt64(const std::string& text, int64_t& value);
    // Below 10000 the digits; below 100000000 the ten-thousands and their word; above,
    // the hundred-millions and their word.
    static std::string toCNString(int64_t value);
    // As toCNString, with the ten-thousands form starting at 100000.
    static std::string toCNString2(int64_t value);

    // The pieces between occurrences of the separator, always with the piece after
    // the last one (maybe empty), as engine String objects in a new autoreleased
    // array. The search goes on one character after the start of an occurrence, so
    // with a longer separator its later characters begin the next piece. An empty
    // separator splits nothing.
    static engine::Array* split(const std::string& text, const std::string& separator);
    // ASCII letters only; every other byte (UTF-8 included) stays.
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    // Removes blanks, tabs, line feeds, vertical tabs, form feeds and carriage returns
    // from `text` itself and gives a copy of the result.
    static std::string removeWhiteSpaces(std::string& text);
    // A copy without the blanks, tabs, line feeds and carriage returns at its start
    // and end; those inside stay.
    static std::string trimWhiteSpaces(const std::string& text);

    // Letters, digits, "-", ".", "_" and "~" stay; a blank becomes "+"; every other
    // byte becomes "%" and two capital hexadecimal digits.
    static std::string UrlEncode(const std::string& text);
    // "%" and two characters become one byte, "+" a blank. A "%" with fewer than two
    // characters after it, at the end, stays as it is.
    static std::string UrlDecode(const std::string& text);

    // ---- durations (seconds) and dates
    // Hours (not wrapped at 24), minutes, seconds, two digits at least, with
    // `separator` between them.
    static std::string toTimeString(int64_t seconds, const std::string& separator);
    static std::string toTime_HMS_String(int64_t seconds);
    // Minutes (not wrapped at 60) and seconds.
    static std::string toTime_MS_String(int64_t seconds);
    // "hh:mm:ss" below a day; from a day on, the days and their word before it.
    static std::string toTimeCNStringSeconds(int64_t seconds);
    // The two largest units among days, hours, minutes and seconds that apply, each
    // with its word: days and hours, hours and minutes, minutes and seconds, or the
    // seconds alone (also 0). A second unit of 0 is left out.
    static std::string toTimeCNString(int64_t seconds);
    // A new autoreleased date at that time (seconds since the epoch).
    static CalendarDate* getDateFromSeconds(int64_t seconds);
    // The localized "S_DATE_YMD" pattern with the local year, month (1 to 12) and day.
    static std::string toDateCN_YMD_String(int64_t seconds);

    // ---- dictionaries
    // A new autoreleased array of the values in the dictionary's order; empty for none.
    static engine::Array* allValueFromDictionary(const engine::Dictionary* dictionary);
    // None for no dictionary or an empty one.
    static engine::Object* dictionaryFirstValue(const engine::Dictionary* dictionary);
};
