/*
 * Supplies the do-nothing defaults that records override for reading and sending, the parse step
 * for reply text, and the conversion of plain JSON values into engine strings held in containers.
 */
#include "Models/JsonObject.h"

#include <cstdio>

#include "engine/base/Values.h"

void JsonObject::initWithJsonValue(const Json::Value& value) {
    (void)value;
}

Json::Value JsonObject::proxyForJson() {
    return Json::Value();
}

std::string JsonObject::toJsonString() {
    // The call is virtual, so a record that overrides only `proxyForJson` gets its own text here.
    return json::styledText(proxyForJson());
}

bool JsonObject::JsonToValue(const char* text, Json::Value& value) {
    // A null pointer must not reach the std::string constructor, so it becomes an empty text.
    const std::string document = text ? text : "";
    if (json::parse(document, value)) return true;
    // A reply may carry a token or a player's data: only its length goes out.
    const std::string redacted = "<redacted> (" + std::to_string(document.size()) + " bytes)";
    std::printf("parse json failed!\n%s\n", redacted.c_str());
    return false;
}

engine::Array* JsonObject::getBasicArrayWithJsonValues(const Json::Value& value) {
    if (!json::isArray(value)) return nullptr;
    engine::Array* texts = engine::Array::createWithCapacity(json::size(value));
    json::forEachElement(value, [texts](const Json::Value& element) {
        // Skipped elements leave no gap, so positions can shift: [7, null, "a"] gives "7" at 0 and
        // "a" at 1.
        if (auto text = json::plainText(element)) texts->addObject(engine::String::create(*text));
    });
    return texts;
}

engine::Dictionary* JsonObject::getBasicMapWithJsonValues(const Json::Value& value) {
    if (!json::isObject(value)) return nullptr;
    engine::Dictionary* texts = engine::Dictionary::create();
    json::forEachMember(value, [texts](const std::string& name, const Json::Value& member) {
        // {"a": true, "b": []} gives only "a", holding "1".
        if (auto text = json::plainText(member)) texts->setObject(engine::String::create(*text), name);
    });
    return texts;
}
