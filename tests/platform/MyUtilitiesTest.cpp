/*
 * Pins the results of the amount, duration, date, number, split, URL and dictionary helpers,
 * mostly through tables. A table row holds an input with its expected result, and the loop below
 * the table calls the helper and adds the input or the expected text to a failure message, so a
 * new case usually needs just a new row. The fixture loads the localization before a test body
 * runs, because the expected amounts, durations and dates contain its unit words. Results that
 * come as engine arrays are first copied into plain string vectors, which can be compared whole.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "common/extensions/CalendarDate.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "support/EngineFixture.h"

namespace {

using Texts = std::vector<std::string>;

// The unit words of the fixture's localization file: 亿 万 天 小时 分 秒, and the
// date pattern "%d年%d月%d日". The harness runs in UTC+8.
class MyUtilitiesTest : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }
    // The std::string wrap makes the + a concatenation; two bare character pointers cannot be
    // added.
    std::string resourceRoot() const override { return std::string(TEST_FIXTURE_DIR) + "/common"; }
    // The base set-up goes first, then the localization. A fatal failure in SetUp makes gtest skip
    // the test body, so a failed load shows up here and not as a row of wrong unit words.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(GameLocalize::getInstance()->init());
    }

    // Copies the strings out in array order, so that one comparison covers count, order and
    // content.
    static Texts texts(const engine::Array* array) {
        Texts result;
        for (engine::String* s : engine::each<engine::String>(array)) result.push_back(s->str());
        return result;
    }
};

// Both helpers divide by the unit and drop the remainder: 99999 / 10000 gives 9, and 123456789 /
// 100000000 gives 1. They part in where 万 begins: at 10000 for toCNString, at 100000 for
// toCNString2. Negative amounts stay plain digits.
TEST_F(MyUtilitiesTest, AmountsInTenThousandsAndHundredMillions) {
    struct Case {
        int64_t value;
        const char* cn;
        const char* cn2;
    };
    const Case cases[] = {
        {0, "0", "0"},
        {-20000, "-20000", "-20000"},
        {9999, "9999", "9999"},
        {10000, "1万", "10000"},
        {99999, "9万", "99999"},
        {100000, "10万", "10万"},
        {99999999, "9999万", "9999万"},
        {100000000, "1亿", "1亿"},
        {123456789, "1亿", "1亿"},
        {INT64_MAX, "92233720368亿", "92233720368亿"},
    };
    // Both helpers get the same value; the rows for 10000 and 99999 are where their texts differ.
    for (const Case& c : cases) {
        EXPECT_EQ(MyUtilities::toCNString(c.value), c.cn) << c.value;
        EXPECT_EQ(MyUtilities::toCNString2(c.value), c.cn2) << c.value;
    }
}

TEST_F(MyUtilitiesTest, DurationsAsClockTexts) {
    EXPECT_EQ(MyUtilities::toTimeString(360000, ":"), "100:00:00");  // hours are not wrapped
    EXPECT_EQ(MyUtilities::toTimeString(3661, " - "), "01 - 01 - 01");
    EXPECT_EQ(MyUtilities::toTimeString(0, ":"), "00:00:00");
    // 2562047788015215 hours are 9223372036854774000 seconds; the 1807 left over are 30 minutes
    // and 7 seconds. A 32-bit hour count would fail here.
    EXPECT_EQ(MyUtilities::toTimeString(INT64_MAX, ":"), "2562047788015215:30:07");  // never cut
    EXPECT_EQ(MyUtilities::toTime_HMS_String(86399), "23:59:59");
    EXPECT_EQ(MyUtilities::toTime_MS_String(3600), "60:00");  // minutes are not wrapped
    EXPECT_EQ(MyUtilities::toTime_MS_String(59), "00:59");
    // Division and remainder round toward zero, so -61 gives -1 minute and -1 second. The sign
    // takes up one of the two places, hence no padding zero.
    EXPECT_EQ(MyUtilities::toTime_MS_String(-61), "-1:-1");

    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The day prefix starts at 86400, and hours then wrap at 24, unlike in toTimeString: 90061 is
    // 86400 + 3600 + 60 + 1.
    const Case withDays[] = {
        {0, "00:00:00"}, {86399, "23:59:59"}, {86400, "1天00:00:00"}, {90061, "1天01:01:01"}, {864000, "10天00:00:00"},
    };
    for (const Case& c : withDays) EXPECT_EQ(MyUtilities::toTimeCNStringSeconds(c.seconds), c.text) << c.seconds;
}

TEST_F(MyUtilitiesTest, DurationsInTheirTwoLargestUnits) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The second unit is the next smaller one, not the next that is above zero: 86460 is a day and
    // a minute, its hours are 0, so the text ends after the day. A second unit of zero is left
    // out, and smaller rests are dropped, as the last second of 3661.
    const Case cases[] = {
        {0, "0秒"},           {59, "59秒"},           {60, "1分"},        {61, "1分1秒"},
        {3599, "59分59秒"},   {3600, "1小时"},        {3660, "1小时1分"}, {3661, "1小时1分"},
        {86399, "23小时59分"}, {86400, "1天"},         {86460, "1天"},     {90061, "1天1小时"},
        {2 * 86400 + 23 * 3600, "2天23小时"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyUtilities::toTimeCNString(c.seconds), c.text) << c.seconds;
}

TEST_F(MyUtilitiesTest, DatesInTheLocalCalendarWithMonthsFromOne) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The rows sit on both sides of a local midnight, so another time zone or a day off by one
    // shows. The last value lies beyond the 32-bit range of seconds.
    const Case cases[] = {
        {0, "1970年1月1日"},
        {1767542399, "2026年1月4日"},  // 23:59:59 local
        {1767542400, "2026年1月5日"},  // local midnight, still the 4th in UTC
        {1767196799, "2025年12月31日"},
        {1767196800, "2026年1月1日"},
        {4102444800, "2100年1月1日"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyUtilities::toDateCN_YMD_String(c.seconds), c.text) << c.seconds;

    // The same kind of input as a calendar object: its month counts from zero, so 5 March 2013,
    // 09:07:03 local, reads 2013-2-5. The date texts above count months from one.
    const CalendarDate* date = MyUtilities::getDateFromSeconds(1362445623);
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->description(), "2013-2-5 9:7:3:0");
}

TEST_F(MyUtilitiesTest, NumbersFromAndToText) {
    struct Case {
        const char* text;
        int value;
        int64_t value64;
    };
    // The lenient readings skip leading blanks, take a sign and digits, and stop at the first
    // other character; without a digit the result is 0. Too large a number is clamped to the limit
    // of the type, not wrapped.
    const Case cases[] = {
        {"12abc", 12, 12},
        {"abc", 0, 0},
        {"", 0, 0},
        {"  -7x", -7, -7},
        {"+3", 3, 3},
        {"- 3", 0, 0},
        {"123456789012", INT_MAX, 123456789012LL},
        {"-123456789012", INT_MIN, -123456789012LL},
        {"99999999999999999999", INT_MAX, INT64_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyUtilities::string2int(c.text), c.value) << c.text;
        EXPECT_EQ(MyUtilities::string2int64(c.text), c.value64) << c.text;
    }
    // The magnitude of INT64_MIN has no positive int64_t, so a conversion that negates first would
    // overflow.
    EXPECT_EQ(MyUtilities::int2string(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(MyUtilities::int2string(42), "42");
}

// The strict readings take the whole text as one number or nothing.
TEST_F(MyUtilitiesTest, StrictNumbersAreTheWholeTextOrNothing) {
    struct Case {
        const char* text;
        bool isInt;  // read by readInt
        bool isInt64;
        int64_t value;
    };
    // 4294967297 is 2^32 + 1: cut to 32 bits it would pass as 1, so readInt has to check the range
    // before it narrows.
    const Case cases[] = {
        {"123", true, true, 123},
        {"-7", true, true, -7},
        {"+3", true, true, 3},
        {"2147483647", true, true, INT_MAX},
        {"2147483648", false, true, 2147483648LL},
        {"-2147483648", true, true, INT_MIN},
        {"4294967297", false, true, 4294967297LL},
        {"9223372036854775807", false, true, INT64_MAX},
        {"-9223372036854775808", false, true, INT64_MIN},
        {"9223372036854775808", false, false, 0},
        {"123abc", false, false, 0},
        {" 12", false, false, 0},
        {"12 ", false, false, 0},
        {"", false, false, 0},
        {"-", false, false, 0},
        {"1e3", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 99 is no row's value, so a write to a refused output would be seen.
        int narrow = 99;
        int64_t wide = 99;
        EXPECT_EQ(MyUtilities::readInt(c.text, narrow), c.isInt);
        EXPECT_EQ(narrow, c.isInt ? c.value : 99) << "untouched when refused";
        EXPECT_EQ(MyUtilities::readInt64(c.text, wide), c.isInt64);
        EXPECT_EQ(wide, c.isInt64 ? c.value : 99);
    }
}

TEST_F(MyUtilitiesTest, SplittingKeepsEmptyPiecesAndTheLastOne) {
    struct Case {
        const char* text;
        const char* separator;
        Texts pieces;
    };
    const Case cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {"a||b", "|", {"a", "", "b"}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {",", ",", {"", ""}},
        {"1/2/3", "/", {"1", "2", "3"}},
        // The search goes on one character after an occurrence's start.
        {"a::b", "::", {"a", ":b"}},
        {"a,b", "", {"a,b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(MyUtilities::split(c.text, c.separator)), c.pieces)
            << "\"" << c.text << "\" on \"" << c.separator << "\"";
    }
}

TEST_F(MyUtilitiesTest, CaseAndWhiteSpaceTouchOnlyAsciiBytes) {
    // The four signs are the ASCII neighbours of the two letter ranges, so a range one too wide
    // would change them.
    EXPECT_EQ(MyUtilities::toLower("AbZ中文@[`{"), "abz中文@[`{");
    EXPECT_EQ(MyUtilities::toUpper("azA中文@[`{"), "AZA中文@[`{");
    std::string text = " a\tb\nc\vd\fe\rf 中 ";
    // The argument is changed as well as returned, so both are compared.
    EXPECT_EQ(MyUtilities::removeWhiteSpaces(text), "abcdef中");
    EXPECT_EQ(text, "abcdef中");
}

TEST_F(MyUtilitiesTest, UrlEncodingKeepsUnreservedBytesOnly) {
    struct Case {
        // A std::string, since a row holds a zero byte: it passes its length 4, where a plain
        // character pointer would end at that byte.
        std::string text;
        const char* encoded;
    };
    const Case cases[] = {
        {"a b", "a+b"},
        {"&", "%26"},
        {"name=x&y", "name%3Dx%26y"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"/+%", "%2F%2B%25"},
        {"中", "%E4%B8%AD"},
        {std::string("\x00\x7f\x80\xff", 4), "%00%7F%80%FF"},
        {"", ""},
    };
    // A blank becomes a plus sign, so a real plus must be escaped as %2B to survive the way back.
    for (const Case& c : cases) {
        EXPECT_EQ(MyUtilities::UrlEncode(c.text), c.encoded) << c.encoded;
        EXPECT_EQ(MyUtilities::UrlDecode(c.encoded), c.text) << c.encoded;
    }
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    EXPECT_EQ(MyUtilities::UrlDecode(MyUtilities::UrlEncode(everyByte)), everyByte);
}

TEST_F(MyUtilitiesTest, UrlDecodingOfBrokenEscapesStaysInsideTheText) {
    struct Case {
        const char* encoded;
        std::string text;
    };
    // An escape needs two characters after the percent sign. With fewer, as in "abc%4", the sign
    // stays in the text and nothing is read past the end.
    const Case cases[] = {
        {"%", "%"},
        {"%4", "%4"},
        {"abc%", "abc%"},
        {"abc%4", "abc%4"},
        {"%41%", "A%"},
        {"%4%41", "e41"},  // 4 × 16 + 37, the "%" taken as it is; then "41"
        {"%zz", "S"},      // (35 × 16 + 35) mod 256
        {"%a1", "\xa1"},   // lower-case digits count too
        {"a+b%20c", "a b c"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyUtilities::UrlDecode(c.encoded), c.text) << c.encoded;
}

TEST_F(MyUtilitiesTest, HexadecimalDigits) {
    const std::string digits = "0123456789ABCDEF";
    for (unsigned char v = 0; v < 16; ++v) {
        EXPECT_EQ(ToHex(v), digits[v]);
        EXPECT_EQ(FromHex(static_cast<unsigned char>(digits[v])), v);
    }
    EXPECT_EQ(FromHex('f'), 15);
    // Letters count on from A = 10 in either case, so Z is 10 + 25 = 35. Other characters such as
    // the percent sign come back as their own code, 37.
    EXPECT_EQ(FromHex('Z'), 35);
    EXPECT_EQ(FromHex('z'), 35);
    EXPECT_EQ(FromHex('%'), '%');
}

TEST_F(MyUtilitiesTest, DictionaryValuesInTheirOrder) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    EXPECT_EQ(MyUtilities::dictionaryFirstValue(dictionary), nullptr);
    EXPECT_EQ(MyUtilities::dictionaryFirstValue(nullptr), nullptr);
    EXPECT_EQ(MyUtilities::allValueFromDictionary(nullptr)->count(), 0u);

    // The keys go in as 2, 1, 3 with values z, y, x, so sorting by key (y, z, x) or by value (x,
    // y, z) would give another order than insertion.
    dictionary->setObject(engine::String::create("z"), "2");
    dictionary->setObject(engine::String::create("y"), "1");
    dictionary->setObject(engine::String::create("x"), "3");
    EXPECT_EQ(texts(MyUtilities::allValueFromDictionary(dictionary)), (Texts{"z", "y", "x"}));
    EXPECT_EQ(static_cast<engine::String*>(MyUtilities::dictionaryFirstValue(dictionary))->str(), "z");
}

}  // namespace
