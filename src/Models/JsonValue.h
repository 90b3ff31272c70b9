#pragma once
// Carries a JSON value unconverted: the result of raw-JSON replies and the body of
// a pushed message. Its users read `value` and build their own records from it.

#include <json/value.h>

#include "Models/CEObject.h"

class JsonValue : public CEObject {
public:
    static JsonValue* create(const Json::Value& value);

    Json::Value value;

private:
    explicit JsonValue(const Json::Value& v) : value(v) {}
};
