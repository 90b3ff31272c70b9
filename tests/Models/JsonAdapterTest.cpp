#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "RecordTestSupport.h"

using records_test::parse;

namespace {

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
        EXPECT_NO_THROW({
            EXPECT_EQ(json::asInt(v), c.asInt);
            EXPECT_EQ(json::asInt64(v), c.asInt64);
            EXPECT_EQ(json::asBool(v), c.asBool);
            EXPECT_DOUBLE_EQ(json::asDouble(v), c.asDouble);
            EXPECT_EQ(json::asString(v), c.asString);
        });
    }
}

TEST(JsonAdapterConversions, FloatSaturatesAtItsOwnRange) {
    EXPECT_EQ(json::asFloat(parse("[1e300]")[0]), FLT_MAX);
    EXPECT_EQ(json::asFloat(parse("[-1e300]")[0]), -FLT_MAX);
    EXPECT_FLOAT_EQ(json::asFloat(parse("[2.5]")[0]), 2.5f);
    EXPECT_FLOAT_EQ(json::asFloat(parse("[true]")[0]), 1.0f);
    EXPECT_EQ(json::asFloat(parse("[\"2.5\"]")[0]), 0.0f);
}

TEST(JsonAdapterConversions, PlainTextsUseTheRecordFormats) {
    const Json::Value list = parse(R"(["a", 1.5, 2.0, 7, true, false, 18446744073709551615, null, [1], {}])");
    std::vector<std::string> texts;
    for (unsigned i = 0; i < json::size(list); ++i) {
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
    for (const char* other : {"5", "\"text\"", "[1]", "true", "null"}) {
        SCOPED_TRACE(other);
        const Json::Value v = parse(std::string("[") + other + "]")[0];
        EXPECT_NO_THROW(EXPECT_TRUE(json::isNull(json::member(v, "a"))));
    }
    const Json::Value array = parse("[10, 20]");
    EXPECT_EQ(json::asInt(json::element(array, 1)), 20);
    EXPECT_TRUE(json::isNull(json::element(array, 2)));
    EXPECT_NO_THROW(EXPECT_TRUE(json::isNull(json::element(object, 0))));
    EXPECT_NO_THROW(EXPECT_TRUE(json::isNull(json::element(parse("[5]")[0], 0))));
}

TEST(JsonAdapterAccess, MembersComeInAscendingByteOrder) {
    const Json::Value object = parse("{\"b\": 1, \"a\": 2, \"B\": 3, \"\xc3\xa9\": 4, \"aa\": 5, \"12\": 6, \"7\": 7}");
    std::vector<std::string> names;
    json::forEachMember(object, [&](const std::string& name, const Json::Value&) { names.push_back(name); });
    const std::vector<std::string> expected = {"12", "7", "B", "a", "aa", "b", "\xc3\xa9"};
    EXPECT_EQ(names, expected);

    int visits = 0;
    json::forEachMember(parse("[1, 2]"), [&](const std::string&, const Json::Value&) { ++visits; });
    json::forEachMember(Json::Value(), [&](const std::string&, const Json::Value&) { ++visits; });
    EXPECT_EQ(visits, 0);
}

TEST(JsonAdapterParse, RefusedTextsFailWithoutException) {
    const std::string tooDeep = std::string(2000, '[') + std::string(2000, ']');
    for (const std::string& text : {std::string(), std::string("  "), std::string("{"), std::string("[1,]"),
                                    std::string("1e999"), std::string("{\"a\" 1}"), tooDeep}) {
        SCOPED_TRACE(text.substr(0, 20));
        Json::Value v;
        EXPECT_NO_THROW(EXPECT_FALSE(json::parse(text, v)));
    }
    Json::Value deepButAllowed;
    EXPECT_TRUE(json::parse(std::string(500, '[') + std::string(500, ']'), deepButAllowed));
}

TEST(JsonAdapterParse, KeepsCommentsAndReadsTheValue) {
    Json::Value v;
    ASSERT_TRUE(json::parse("// reply\n{\"status\": 0 /* ok */}", v));
    EXPECT_EQ(json::asInt(json::member(v, "status")), 0);
    EXPECT_TRUE(v.hasComment(Json::commentBefore));
}

TEST(JsonAdapterStyledText, IsTheClassicLayout) {
    Json::Value v(Json::objectValue);
    v["b"] = "x";
    v["a"].append(1);
    v["a"].append("y");
    v["c"]["d"] = Json::Value();
    v["e"] = Json::Value(Json::arrayValue);
    v["f"] = Json::Value(Json::objectValue);
    v["g"].append(Json::Value(Json::objectValue));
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
        EXPECT_EQ(json::styledText(Json::Value(c.text)), "\"" + std::string(c.written) + "\"\n");
        EXPECT_EQ(json::compactText(Json::Value(c.text)), "\"" + std::string(c.written) + "\"");
    }

    // Deep inside a value and in member names; comments and the rest stay.
    Json::Value v;
    ASSERT_TRUE(json::parse("{\"a\": [1, {\"b\": \"x\"}], \"k\": 2 /* two */}", v));
    v["a"][1]["b"] = "caf\xE9";
    v["n\xFF"] = "ok";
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
