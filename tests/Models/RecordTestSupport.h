#pragma once
// Helpers of the record tests: JSON from literal text and from the fixture files
// in tests/fixtures/Models.

#include <gtest/gtest.h>
#include <json/value.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Models/JsonAdapter.h"

namespace records_test {

inline Json::Value parse(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << text;
    return value;
}

inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(TEST_FIXTURE_DIR) + "/Models/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline Json::Value fixture(const std::string& name) {
    return parse(fixtureText(name));
}

// What most fixtures are: a game-server reply whose record sits under "resultData".
inline Json::Value fixtureResult(const std::string& name) {
    return json::member(fixture(name), "resultData");
}

}  // namespace records_test
