#include <gtest/gtest.h>

#include <string>

#include "services/RequestParam.h"

namespace {

TEST(RequestParamTest, WritesPairsInByteOrderOfKeysWhateverTheOrderOfAdding) {
    RequestParam params("token", "t");
    params.addParam("cmd", "c");
    params.addParam("actorId", 7);
    params.addParam("Zeta", "upper case sorts first");
    EXPECT_EQ("Zeta=upper+case+sorts+first&actorId=7&cmd=c&token=t", params.toString("&"));
}

TEST(RequestParamTest, EncodesEveryValueButNoKey) {
    struct Case {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3Dc"},
        {"\xC3\xA9\xFF", "%C3%A9%FF"},
        {"-._~AZaz09", "-._~AZaz09"},
        {"+%/", "%2B%25%2F"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(std::string("k y=") + c.written, RequestParam("k y", c.value).toString("&"));
    }
}

TEST(RequestParamTest, StoresNumbersFlagsAndNullTextsAsTheirTexts) {
    RequestParam params;
    params.addParam("a", -42);
    params.addParam("b", -9007199254740993LL);
    params.addParam("c", true);
    params.addParam("d", false);
    params.addParam("e", static_cast<const char*>(nullptr));
    EXPECT_EQ("a=-42&b=-9007199254740993&c=true&d=false&e=", params.toString("&"));
}

TEST(RequestParamTest, ReplacesAPresentKeyAndRemovesOnlyWhatIsThere) {
    RequestParam params("a", "1");
    params.addParam("b", "2");
    params.addParam("a", "3");
    params.setValue("b", "4");
    EXPECT_EQ("a=3&b=4", params.toString("&"));
    params.removeParam("missing");
    params.removeParam("a");
    EXPECT_EQ("b=4", params.toString("&"));
    params.removeParam("b");
    EXPECT_EQ("", params.toString("&"));
    EXPECT_EQ("", RequestParam().toString("&"));
}

}  // namespace
