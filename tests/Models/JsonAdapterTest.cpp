/*
 * Checks the json:: adapter functions on jsoncpp values: telling kinds, converting, reaching
 * members and elements, parsing, and writing text. The first groups parse small texts and compare
 * the answers with tables or literals. The parse is then held against jsoncpp's own Reader:
 * parsesAsTheReader runs both on one text and sameValue walks the two results together, first for
 * a fixed list of texts and then for documents made by Scribbler from a fixed seed. The last tests
 * build values, some by hand, and compare the written text byte for byte.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include <json/reader.h>

#include "Models/JsonAdapter.h"
#include "RecordTestSupport.h"

using records_test::parse;

namespace {

// One element's text and the expected answer of each kind check. The flags are not exclusive: null
// sets three of them at once, while 2.0 sets isReal alone.
struct KindCase {
    const char* json;
    bool isNull, isArray, isObject, isString, isReal, isIntegral;
    unsigned size;
};

// Null is an empty array and an empty object; a real is told by how it is held,
// so 2.0 is real and not integral, while a boolean is integral.
const KindCase kKindCases[] = {
    {"null", true, true, true, false, false, false, 0},
    {"7", false, false, false, false, false, true, 0},
    {"2.0", false, false, false, false, true, false, 0},
    {"true", false, false, false, false, false, true, 0},
    {"\"x\"", false, false, false, true, false, false, 0},
    {"[1, 2]", false, true, false, false, false, false, 2},
    {"{\"a\": 1}", false, false, true, false, false, false, 1},
};

TEST(JsonAdapterKinds, FollowTheRecordRules) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.json);
        // The brackets make the root an array whatever the case holds, so scalars and containers
        // take the same path. The element is copied into v, which then does not depend on the
        // parsed array.
        const Json::Value v = parse(std::string("[") + c.json + "]")[0];
        EXPECT_EQ(json::isNull(v), c.isNull);
        EXPECT_EQ(json::isArray(v), c.isArray);
        EXPECT_EQ(json::isObject(v), c.isObject);
        EXPECT_EQ(json::isString(v), c.isString);
        EXPECT_EQ(json::isReal(v), c.isReal);
        EXPECT_EQ(json::isIntegral(v), c.isIntegral);
        EXPECT_EQ(json::size(v), c.size);
    }
}

// One element's text and what each conversion must give for it. For example -7.9 is cut toward
// zero to -7, and 3000000000 stops at INT_MAX as an int but fits the 64-bit field. The string "12"
// is true as a bool yet 0 as a number, since its digits are not read.
struct ConversionCase {
    const char* json;
    int asInt;
    long long asInt64;
    bool asBool;
    double asDouble;
    const char* asString;
};

// What each conversion gives for every kind of value: no case throws, kinds that a
// conversion does not take read as a missing member, numbers out of range saturate.
const ConversionCase kConversionCases[] = {
    {"null", 0, 0, false, 0.0, ""},
    {"true", 1, 1, true, 1.0, "true"},
    {"false", 0, 0, false, 0.0, "false"},
    {"7", 7, 7, true, 7.0, ""},
    {"0", 0, 0, false, 0.0, ""},
    {"-7.9", -7, -7, true, -7.9, ""},
    {"0.0", 0, 0, false, 0.0, ""},
    {"3000000000", INT_MAX, 3000000000LL, true, 3e9, ""},
    {"-3000000000", INT_MIN, -3000000000LL, true, -3e9, ""},
    {"9223372036854775807", INT_MAX, LLONG_MAX, true, 9223372036854775807.0, ""},
    {"-9223372036854775808", INT_MIN, LLONG_MIN, true, -9223372036854775808.0, ""},
    {"18446744073709551615", INT_MAX, LLONG_MAX, true, 18446744073709551615.0, ""},
    {"1e300", INT_MAX, LLONG_MAX, true, 1e300, ""},
    {"-1e300", INT_MIN, LLONG_MIN, true, -1e300, ""},
    {"\"12\"", 0, 0, true, 0.0, "12"},
    {"\"\"", 0, 0, false, 0.0, ""},
    {"[]", 0, 0, false, 0.0, ""},
    {"[0]", 0, 0, true, 0.0, ""},
    {"{}", 0, 0, false, 0.0, ""},
    {"{\"a\": 0}", 0, 0, true, 0.0, ""},
};

TEST(JsonAdapterConversions, AcceptSaturateAndNeverThrow) {
    for (const ConversionCase& c : kConversionCases) {
        SCOPED_TRACE(c.json);
        const Json::Value v = parse(std::string("[") + c.json + "]")[0];
        // An exception in one conversion skips the ones after it for that case but not the
        // remaining cases. The macro takes a single argument, so a comma added to this block must
        // stand inside parentheses.
        EXPECT_NO_THROW({
            EXPECT_EQ(json::asInt(v), c.asInt);
            EXPECT_EQ(json::asInt64(v), c.asInt64);
            EXPECT_EQ(json::asBool(v), c.asBool);
            EXPECT_DOUBLE_EQ(json::asDouble(v), c.asDouble);
            EXPECT_EQ(json::asString(v), c.asString);
        });
    }
}

// 1e300 fits a double but not a float, so a plain narrowing would not give the finite limit
// expected here. A string holding "2.5" gives 0, as it does in the other numeric conversions.
TEST(JsonAdapterConversions, FloatSaturatesAtItsOwnRange) {
    EXPECT_EQ(json::asFloat(parse("[1e300]")[0]), FLT_MAX);
    EXPECT_EQ(json::asFloat(parse("[-1e300]")[0]), -FLT_MAX);
    EXPECT_FLOAT_EQ(json::asFloat(parse("[2.5]")[0]), 2.5f);
    EXPECT_FLOAT_EQ(json::asFloat(parse("[true]")[0]), 1.0f);
    EXPECT_EQ(json::asFloat(parse("[\"2.5\"]")[0]), 0.0f);
}

// Ten elements give seven texts: null, the array and the object give none. Booleans come out as 1
// and 0, unlike the words asString gives, reals carry six decimals, and the largest unsigned value
// is written as the largest signed 64-bit one.
TEST(JsonAdapterConversions, PlainTextsUseTheRecordFormats) {
    const Json::Value list = parse(R"(["a", 1.5, 2.0, 7, true, false, 18446744073709551615, null, [1], {}])");
    std::vector<std::string> texts;
    for (unsigned i = 0; i < json::size(list); ++i) {
        // An element without text leaves no gap in texts, so the list compared below shows which
        // elements gave one as well as their order.
        if (auto text = json::plainText(json::element(list, i))) texts.push_back(*text);
    }
    const std::vector<std::string> expected = {"a", "1.500000", "2.000000", "7", "1", "0", "9223372036854775807"};
    EXPECT_EQ(texts, expected);
}

TEST(JsonAdapterAccess, WrongContainersGiveNull) {
    const Json::Value object = parse(R"({"a": 1, "n": null})");
    EXPECT_EQ(json::asInt(json::member(object, "a")), 1);
    EXPECT_TRUE(json::isNull(json::member(object, "missing")));
    EXPECT_TRUE(json::isNull(json::member(object, nullptr)));
    // None of these has a member "a", whatever its kind. Null belongs here too: it counts as an
    // empty object.
    for (const char* other : {"5", "\"text\"", "[1]", "true", "null"}) {
        SCOPED_TRACE(other);
        const Json::Value v = parse(std::string("[") + other + "]")[0];
        EXPECT_NO_THROW(EXPECT_TRUE(json::isNull(json::member(v, "a"))));
    }
    const Json::Value array = parse("[10, 20]");
    EXPECT_EQ(json::asInt(json::element(array, 1)), 20);
    // The array has two elements, so index 2 is the first one past its end.
    EXPECT_TRUE(json::isNull(json::element(array, 2)));
    EXPECT_NO_THROW(EXPECT_TRUE(json::isNull(json::element(object, 0))));
    EXPECT_NO_THROW(EXPECT_TRUE(json::isNull(json::element(parse("[5]")[0], 0))));
}

// Names compare as bytes, not as numbers or letters: "12" precedes "7" because '1' is below '7',
// and "B" (0x42) precedes "a" (0x61). A prefix comes before the longer name. The last name starts
// with 0xC3, which sorts after ASCII only if bytes are compared as unsigned.
TEST(JsonAdapterAccess, MembersComeInAscendingByteOrder) {
    const Json::Value object = parse("{\"b\": 1, \"a\": 2, \"B\": 3, \"\xc3\xa9\": 4, \"aa\": 5, \"12\": 6, \"7\": 7}");
    std::vector<std::string> names;
    json::forEachMember(object, [&](const std::string& name, const Json::Value&) { names.push_back(name); });
    const std::vector<std::string> expected = {"12", "7", "B", "a", "aa", "b", "\xc3\xa9"};
    EXPECT_EQ(names, expected);

    // One counter serves both calls: neither an array with elements nor null may reach the
    // callback.
    int visits = 0;
    json::forEachMember(parse("[1, 2]"), [&](const std::string&, const Json::Value&) { ++visits; });
    json::forEachMember(Json::Value(), [&](const std::string&, const Json::Value&) { ++visits; });
    EXPECT_EQ(visits, 0);
}

TEST(JsonAdapterParse, RefusedTextsFailWithoutException) {
    const std::string tooDeep = std::string(2000, '[') + std::string(2000, ']');
    // The entries are spelled as std::string because a braced list in a range-for needs one common
    // type, and tooDeep already is a std::string.
    for (const std::string& text : {std::string(), std::string("  "), std::string("{"), std::string("[1,]"),
                                    std::string("1e999"), std::string("{\"a\" 1}"), tooDeep}) {
        // Keeps the trace short: of the 4000 brackets in tooDeep only the first 20 are shown.
        SCOPED_TRACE(text.substr(0, 20));
        Json::Value v;
        EXPECT_NO_THROW(EXPECT_FALSE(json::parse(text, v)));
    }
    // The counterpart of tooDeep: 500 levels must still be read, so a lower depth limit in the
    // parse would fail here.
    Json::Value deepButAllowed;
    EXPECT_TRUE(json::parse(std::string(500, '[') + std::string(500, ']'), deepButAllowed));
}

TEST(JsonAdapterParse, KeepsCommentsAndReadsTheValue) {
    Json::Value v;
    // Stops the test on a refusal, since the checks below need the parsed value. The first comment
    // must end up attached to the root, as it stands before it.
    ASSERT_TRUE(json::parse("// reply\n{\"status\": 0 /* ok */}", v));
    EXPECT_EQ(json::asInt(json::member(v, "status")), 0);
    EXPECT_TRUE(v.hasComment(Json::commentBefore));
}

// ---- the parse against jsoncpp's own Reader, which it must match for any text

// Both values alike in every part the Reader sets: kind (int, unsigned and real
// apart), payload, member names, comments and the offsets of each value.
::testing::AssertionResult sameValue(const Json::Value& a, const Json::Value& b, const std::string& at = "root") {
    // Builds a failure that starts with the path of the differing value, such as root/a/1 for the
    // second element of member "a". It holds at by reference, so it must not outlive this call.
    auto differ = [&at](const std::string& what) { return ::testing::AssertionFailure() << at << ": " << what; };
    // Comes before the switch, which looks at the kind of a alone: from here on an accessor chosen
    // for a also fits b.
    if (a.type() != b.type()) return differ("kinds " + std::to_string(a.type()) + " and " + std::to_string(b.type()));
    if (a.getOffsetStart() != b.getOffsetStart() || a.getOffsetLimit() != b.getOffsetLimit()) return differ("offsets");
    for (Json::CommentPlacement place : {Json::commentBefore, Json::commentAfterOnSameLine, Json::commentAfter}) {
        if (a.getComment(place) != b.getComment(place)) return differ("comments");
    }
    switch (a.type()) {
        case Json::intValue:
            if (a.asLargestInt() != b.asLargestInt()) return differ("integers");
            break;
        case Json::uintValue:
            if (a.asLargestUInt() != b.asLargestUInt()) return differ("unsigned integers");
            break;
        case Json::realValue: {
            const double x = a.asDouble(), y = b.asDouble();
            // Compares the bits, so 0.0 and -0.0 count as different although == would call them
            // equal.
            if (std::memcmp(&x, &y, sizeof x) != 0) return differ("reals");
            break;
        }
        case Json::booleanValue:
            if (a.asBool() != b.asBool()) return differ("booleans");
            break;
        case Json::stringValue: {
            const char *aBegin, *aEnd, *bBegin, *bEnd;
            // The begin and end pointers give the whole text even when it holds a NUL byte, where
            // a C string would end early and hide a later difference.
            a.getString(&aBegin, &aEnd);
            b.getString(&bBegin, &bEnd);
            if (std::string(aBegin, aEnd) != std::string(bBegin, bEnd)) return differ("texts");
            break;
        }
        case Json::arrayValue:
        case Json::objectValue: {
            // The loop below tests only the end of a, so equal sizes are what keeps j within b.
            if (a.size() != b.size()) return differ("sizes");
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
                // Both objects iterate in name order, so with equal sizes the first pair of unlike
                // names shows that the sets of names differ.
                if (a.isObject() && i.name() != j.name()) return differ("member names");
                const std::string next = at + "/" + (a.isObject() ? i.name() : std::to_string(i.index()));
                // Passes the innermost failure up unchanged: the path already names the place, and
                // nothing after the first difference is compared.
                if (::testing::AssertionResult same = sameValue(*i, *j, next); !same) return same;
            }
            break;
        }
        // Null has no payload; its kind, offsets and comments were compared above.
        default:
            break;
    }
    return ::testing::AssertionSuccess();
}

// The parse and the Reader on one text, each into a value that held something
// before, with a comment: what they answer and what they leave agree.
::testing::AssertionResult parsesAsTheReader(const std::string& text) {
    // Starting from a string with a comment tells a target left untouched from one reset to null,
    // and shows an old comment that survives. Two fresh null values would hide both.
    auto before = [] {
        Json::Value held("held before");
        held.setComment(std::string("// before"), Json::commentBefore);
        return held;
    };
    Json::Value ours = before(), theirs = before();
    const bool parsed = json::parse(text, ours);
    bool read = false;
    // The Reader throws when a text nests too deeply. That counts as a refusal here, and whatever
    // it had put into theirs by then is still compared.
    try {
        Json::Reader reader;
        // The pointer range lets the Reader see bytes after a NUL; the last argument makes it
        // collect comments, which sameValue compares.
        read = reader.parse(text.data(), text.data() + text.size(), theirs, true);
    } catch (const std::exception&) {
        read = false;
    }
    // The answers are compared first, but two refusals do not end the check: the values left
    // behind must agree as well.
    if (parsed != read) {
        return ::testing::AssertionFailure() << "parsed " << parsed << ", the Reader " << read << " for " << text;
    }
    ::testing::AssertionResult same = sameValue(ours, theirs);
    if (!same) same << " for " << text;
    return same;
}

TEST(JsonAdapterParse, ReadsEveryFormAsJsoncppsReaderDoes) {
    // Built by count because a string made from the literal "\0" would be empty.
    const std::string nul(1, '\0');
    const std::vector<std::string> texts = {
        "{}", "[]", " [ ] ", "\t\r\n{ \"k\" : [ true , false , null ] }\n", "5", "\"x\"", "null",
        // numbers at the kinds' limits, and the forms the Reader takes or refuses
        "0", "-0", "007", "-", "--1", "1.", "1.e5", "-.5", "1e", "1e+", "1E-3", "2.5e+10", "1.2.3",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "9223372036854775807",
        "9223372036854775808", "-9223372036854775808", "-9223372036854775809", "18446744073709551615",
        "18446744073709551616", "1e999", "[1e-999]", "12345678901234567890123",
        // texts: escapes of every kind, pairs, halves of pairs, bytes as they come
        "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\\u00e9\\u4e2d\\u0000\\u007F\\u0800\"", "\"\\ud83d\\ude00\"",
        "\"\\udc00\"", "\"\\ud800\"", "\"\\ud800\\u0041\"", "\"\\ud800x\"", "\"\\u12\"", "\"\\u12g4\"", "\"\\x\"",
        "\"\\\"", "\"abc", "\"\xe4\xb8\xad\xff\"", "\"a" + nul + "b\"", "[1]" + nul, nul + "[1]", "\"\\",
        // objects: names twice, empty names, the Reader's own turns
        "{\"a\":1,\"a\":{\"b\":2}}", "{\"a\":{\"b\":2},\"a\":3}", "{\"\":1}", "{\"\":1,}", "{\"a\":1,}", "{,}",
        "{\"a\" 1}", "{\"a\":}", "{\"a\":1 \"b\":2}", "{1:2}", "{\"a\\u0041\":1,\"aA\":2}", "{\"k\\n\":[]}",
        // arrays
        "[1,]", "[,1]", "[1,2]]", "[[[]]]", "[1 2]", "[\"a\",{\"b\":[null,true]}]",
        // words, comments and what follows the value
        "tru", "truex", "nul", "nulll", "false", "[1] x", "[1] // after", "/* before */ [1]", "[1, /* in */ 2]",
        "{\"a\": 1 // end\n}", "[1]   ", "", "   ", "{",
        // nesting around the depth the parse leaves to the Reader
        std::string(255, '[') + std::string(255, ']'), std::string(256, '[') + std::string(256, ']'),
        std::string(300, '[') + std::string(300, ']'), std::string(1500, '[') + std::string(1500, ']'),
    };
    // Goes on after a mismatch, so one run reports all texts on which the two differ.
    for (const std::string& text : texts) EXPECT_TRUE(parsesAsTheReader(text));
}

// Random documents, most of them well formed, with the faults and oddities above
// scattered through them.
class Scribbler {
public:
    // One seed gives one series of documents with a given toolchain. The engine's numbers are
    // fixed by the standard, but how the distribution maps them, and the order of draws within one
    // expression, are left to the implementation.
    explicit Scribbler(unsigned seed) : random_(seed) {}

    // Writes blanks, one value and blanks, then may spoil the result: about 3 in 100 get something
    // after the value, and about 3 in 100 lose one byte at a random place, which can break a text
    // in ways the other methods do not.
    std::string document() {
        std::string text;
        blanks(text);
        value(text, 0);
        blanks(text);
        if (chance(3)) text += pickOf({"x", "// c", "]", ",1", std::string(1, '\0')});
        if (chance(3) && !text.empty()) text.erase(static_cast<size_t>(pick(0, static_cast<int>(text.size()) - 1)), 1);
        return text;
    }

private:
    // Both ends are included and lo must not exceed hi, so callers that pass a size minus one need
    // something to choose from.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // Draws 0 to 99, so chance(3) is true for 0, 1 and 2.
    bool chance(int percent) { return pick(0, 99) < percent; }
    // Returns a copy, since the braced list of the caller ends with the call expression. The list
    // must have at least one entry.
    std::string pickOf(std::initializer_list<std::string> options) {
        return *(options.begin() + pick(0, static_cast<int>(options.size()) - 1));
    }

    // Adds nothing 60 times in 100, else one to three blanks. Now and then one is a vertical tab,
    // which C counts as space and JSON does not.
    void blanks(std::string& text) {
        if (chance(60)) return;
        for (int i = pick(1, 3); i > 0; --i) text += pickOf({" ", "\t", "\r", "\n", chance(5) ? "\v" : " "});
        if (chance(2)) text += "/* c */";
    }

    void value(std::string& text, int depth) {
        // Kinds 0 and 1 are the containers. From depth 7 on only 2 to 5 are drawn, which ends the
        // recursion: containers nest at most seven deep, at depths 0 to 6.
        const int kind = depth > 6 ? pick(2, 5) : pick(0, 5);
        switch (kind) {
            case 0: {
                text += '{';
                const int members = pick(0, 4);
                for (int i = 0; i < members; ++i) {
                    blanks(text);
                    // One name in five is drawn from the short ones, so that the same name turns
                    // up twice in an object often enough to test which value stays.
                    quoted(text, chance(20));
                    blanks(text);
                    if (!chance(2)) text += ':';
                    value(text, depth + 1);
                    // A comma goes between members only, so three members get two. It is dropped 2
                    // times in 100, and the line after the loop adds a surplus one 3 times in 100.
                    if (i + 1 < members && !chance(2)) text += ',';
                }
                if (chance(3)) text += ',';
                blanks(text);
                if (!chance(2)) text += '}';
                break;
            }
            case 1: {
                text += '[';
                const int elements = pick(0, 4);
                for (int i = 0; i < elements; ++i) {
                    value(text, depth + 1);
                    if (i + 1 < elements && !chance(2)) text += ',';
                }
                if (chance(3)) text += ',';
                blanks(text);
                if (!chance(2)) text += ']';
                break;
            }
            case 2: quoted(text, false); break;
            case 3: number(text); break;
            // Takes kinds 4 and 5, so words come up twice as often as strings or numbers. Half of
            // the choices are misspelled.
            default: text += pickOf({"true", "false", "null", "tru", "nul", "falsey"}); break;
        }
        blanks(text);
    }

    void quoted(std::string& text, bool fromFew) {
        text += '"';
        const int length = pick(0, fromFew ? 2 : 8);
        for (int i = 0; i < length; ++i) {
            switch (pick(0, 9)) {
                case 0: text += pickOf({"\\\"", "\\\\", "\\/", "\\b", "\\f", "\\n", "\\r", "\\t", "\\q"}); break;
                case 1: {
                    // Holds halves of surrogate pairs in both orders of chance, so d83d may be
                    // followed by de00 and form a pair or stand alone. "12" is too short and
                    // "zz00" is not hexadecimal. The index range 0 to 11 below must follow the
                    // number of entries.
                    static const char* const units[] = {"0041", "00e9", "4e2d", "0000", "d83d", "de00", "dbff",
                                                        "dc00", "ffff", "12",   "zz00", "D83D"};
                    text += "\\u";
                    text += units[pick(0, 11)];
                    break;
                }
                case 2: text += static_cast<char>(pick(0x80, 0xff)); break;
                // Control bytes go in raw, NUL among them, so a document must be handled by its
                // length.
                case 3: text += static_cast<char>(pick(0, 31)); break;
                default: text += static_cast<char>(pick('a', 'e')); break;
            }
        }
        if (!chance(2)) text += '"';
    }

    void number(std::string& text) {
        switch (pick(0, 5)) {
            case 0: text += std::to_string(pick(-1000, 1000)); break;
            case 1:
                // The limits of the signed 32-bit and the signed and unsigned 64-bit ranges with
                // their neighbours just outside, where the kind chosen for a number changes.
                text += pickOf({"2147483647", "2147483648", "-2147483648", "-2147483649", "9223372036854775807",
                                "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
                                "18446744073709551615", "18446744073709551616", "007", "-0", "-"});
                break;
            case 2: text += std::to_string(pick(-99, 99)) + "." + std::to_string(pick(0, 999)); break;
            // Exponents run to 400, past the range of a double near 308, so 5e400 overflows and
            // 5e-400 comes out too small to hold.
            case 3: text += std::to_string(pick(1, 9)) + pickOf({"e", "E"}) + pickOf({"", "+", "-"}) + std::to_string(pick(0, 400)); break;
            case 4: text += pickOf({"1.", "1.e5", "1e", "1e+", "-.5", "1.2.3", "--1", "0x10"}); break;
            default: text += std::to_string(pick(0, 9)); break;
        }
    }

    // The one source of randomness, reached through pick. An added or removed draw changes all
    // that follows, including the later documents.
    std::mt19937 random_;
};

TEST(JsonAdapterParse, GivesWhatJsoncppsReaderGivesForRandomDocuments) {
    Scribbler scribbler(20261229);
    int read = 0;
    for (int n = 0; n < 20000; ++n) {
        const std::string text = scribbler.document();
        // Stops at the first mismatch instead of repeating it for thousands of documents; the
        // number tells how many were made before it from this seed.
        ASSERT_TRUE(parsesAsTheReader(text)) << "document " << n;
        Json::Value value;
        // Parses again because parsesAsTheReader tells only whether the two agree, not whether the
        // text was read. Without this count the test could pass on refusals alone.
        read += json::parse(text, value);
    }
    // Most are well formed, so that the values themselves are compared.
    EXPECT_GT(read, 6000);
}

TEST(JsonAdapterStyledText, IsTheClassicLayout) {
    // Members are set out of order to show that the text follows name order: "b" comes first here
    // and second below. An array of plain values stays on one line, one holding a filled object is
    // broken up, and empty containers are written as [] and {}.
    Json::Value v(Json::objectValue);
    v["b"] = "x";
    v["a"].append(1);
    v["a"].append("y");
    v["c"]["d"] = Json::Value();
    v["e"] = Json::Value(Json::arrayValue);
    v["f"] = Json::Value(Json::objectValue);
    v["g"].append(Json::Value(Json::objectValue));
    // The cast picks the constructor: where Json::Int64 is long, a bare long long would be
    // ambiguous between the numeric ones.
    v["g"][0]["k"] = static_cast<Json::Int64>(5000000000LL);
    const std::string expected =
        "{\n"
        "   \"a\" : [ 1, \"y\" ],\n"
        "   \"b\" : \"x\",\n"
        "   \"c\" : {\n"
        "      \"d\" : null\n"
        "   },\n"
        "   \"e\" : [],\n"
        "   \"f\" : {},\n"
        "   \"g\" : [\n"
        "      {\n"
        "         \"k\" : 5000000000\n"
        "      }\n"
        "   ]\n"
        "}\n";
    EXPECT_EQ(json::styledText(v), expected);
    EXPECT_EQ(json::styledText(Json::Value()), "null\n");
}

TEST(JsonAdapterStyledText, BytesThatFormNoCharacterAreWrittenAsReplacements) {
    // The text is a std::string so that the last case can hold a NUL, which needs the explicit
    // length 3.
    struct Case {
        std::string text;
        const char* written;  // inside the quotes
    };
    const Case cases[] = {
        {"caf\xE9 au lait", "caf\\ufffd au lait"},        // a lead byte before plain letters
        {"caf\xC3\xA9 au lait", "caf\\u00e9 au lait"},    // the same word, whole
        {"\xE6\x97\xA5\xE6\x97", "\\u65e5\\ufffd\\ufffd"},  // a character, then one cut off
        {"\x80" "a\xBF", "\\ufffda\\ufffd"},               // lone continuation bytes
        {"\xC0\xAF", "\\ufffd\\ufffd"},                    // an overlong '/'
        {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd"},         // a surrogate
        {"\xF4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // past U+10FFFF
        {"\xF0\x9F\x98\x80!", "\\ud83d\\ude00!"},          // beyond the BMP, whole
        {"\xEF\xBF\xBD", "\\ufffd"},                       // a replacement character stays one
        {std::string("a\0\xFF", 3), "a\\u0000\\ufffd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Both writers must escape alike; on a single string they differ only in the newline the
        // styled text ends with.
        EXPECT_EQ(json::styledText(Json::Value(c.text)), "\"" + std::string(c.written) + "\"\n");
        EXPECT_EQ(json::compactText(Json::Value(c.text)), "\"" + std::string(c.written) + "\"");
    }

    // Deep inside a value and in member names; comments and the rest stay.
    Json::Value v;
    ASSERT_TRUE(json::parse("{\"a\": [1, {\"b\": \"x\"}], \"k\": 2 /* two */}", v));
    // The bad bytes are put in after the parse, one in a string two levels down and one in a
    // member name, so it is the writer alone that meets them.
    v["a"][1]["b"] = "caf\xE9";
    v["n\xFF"] = "ok";
    // A deep copy, taken before writing, to show that the replacement happens in the text and not
    // in the value. The equality used at the end looks at names and values, not at comments.
    Json::Value before = v;
    EXPECT_EQ(json::styledText(v),
              "{\n"
              "   \"a\" : [\n"
              "      1,\n"
              "      {\n"
              "         \"b\" : \"caf\\ufffd\"\n"
              "      }\n"
              "   ],\n"
              "   \"k\" : 2, /* two */\n"
              "   \"n\\ufffd\" : \"ok\"\n"
              "}\n");
    EXPECT_EQ(v, before) << "the value written is not changed";
}

}  // namespace
