/*
 * Builds JSON arrays from engine arrays, through one shared type-checked loop, and from plain
 * integer vectors.
 */
#include "services/JsonUtil.h"

#include "Models/JsonObject.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"

namespace JsonUtil {

namespace {

// Appends what `write` makes of each element of the expected class E.
template <class E, class Write>
Json::Value eachElement(engine::Array* array, Write&& write) {
    // A default Json::Value is null, and the first append turns it into an array.
    Json::Value result;
    if (!array) return result;
    for (unsigned i = 0; i < array->count(); ++i) {
        E* element = dynamic_cast<E*>(array->objectAtIndex(i));
        ENGINE_ASSERT(element, "element type is wrong!");
        // A failed cast leaves null, which is skipped without a gap: of three elements with a
        // wrong one in the middle, two are written.
        if (element) result.append(write(element));
    }
    return result;
}

}  // namespace

Json::Value arrayToJsonValue(engine::Array* records) {
    return eachElement<JsonObject>(records, [](JsonObject* record) { return record->proxyForJson(); });
}

Json::Value stringArrayToJsonValue(engine::Array* texts) {
    return eachElement<engine::String>(texts, [](engine::String* text) { return Json::Value(text->getCString()); });
}

Json::Value arrayToJsonValue(const std::vector<int>& numbers) {
    Json::Value result;
    for (int number : numbers) result.append(number);
    return result;
}

}  // namespace JsonUtil
