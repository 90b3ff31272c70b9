/*
 * Wraps a JSON value in an autoreleased holder; a caller that keeps it must retain it.
 */
#include "Models/JsonValue.h"

JsonValue* JsonValue::create(const Json::Value& value) {
    JsonValue* holder = new JsonValue(value);
    holder->autorelease();
    return holder;
}
