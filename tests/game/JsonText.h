#pragma once
// Records of the game tests are built from JSON texts written in the tests.

#include <json/value.h>

#include <string>

#include <gtest/gtest.h>

#include "Models/JsonAdapter.h"

namespace game_test {

// The value of a JSON text; a text that does not parse fails the test that wrote it.
inline Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << text;
    return value;
}

}  // namespace game_test
