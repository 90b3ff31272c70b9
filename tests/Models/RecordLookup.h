#pragma once
// Typed look-ups into the engine's containers for the record tests: none (or a
// marker text) when the container, the entry or its class is not what the test
// expects, so that a wrong shape fails an expectation instead of crashing.

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"

namespace records_test {

template <class T>
T* at(const engine::Array* array, unsigned index) {
    return array && index < array->count() ? dynamic_cast<T*>(array->objectAtIndex(index)) : nullptr;
}

template <class T>
T* entry(const engine::Dictionary* dictionary, const std::string& key) {
    return dictionary ? dynamic_cast<T*>(dictionary->objectForKey(key)) : nullptr;
}

// The text at `index` of an array of engine strings, or under `key` of a dictionary
// of them; "<none>" when there is no such text.
inline std::string textAt(const engine::Array* texts, unsigned index) {
    const engine::String* text = at<engine::String>(texts, index);
    return text ? text->str() : "<none>";
}

inline std::string textOf(const engine::Dictionary* texts, const std::string& key) {
    const engine::String* text = entry<engine::String>(texts, key);
    return text ? text->str() : "<none>";
}

// The texts of an array of engine strings joined with ",": "<none>" for no array,
// "?" for an element that is not a text.
inline std::string joined(const engine::Array* texts) {
    if (!texts) return "<none>";
    std::string all;
    for (unsigned i = 0; i < texts->count(); ++i) {
        auto* text = dynamic_cast<engine::String*>(texts->objectAtIndex(i));
        all += (i ? "," : "") + (text ? text->str() : std::string("?"));
    }
    return all;
}

// The keys of a dictionary in its order, joined with ",".
inline std::string keys(const engine::Dictionary* dictionary) {
    if (!dictionary) return "<none>";
    std::string all;
    for (const auto& item : *dictionary) all += (all.empty() ? "" : ",") + item.key;
    return all;
}

}  // namespace records_test
