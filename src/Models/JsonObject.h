#pragma once
// The base of every server record, and the helpers that turn JSON arrays and
// objects into the engine's arrays and dictionaries.
//
// A record is read from a `Json::Value` by its class's static `createWithJsonValue`
// (no record for a JSON null, else a new, initialised, autoreleased one) and
// written for sending through `proxyForJson` / `toJsonString`. Records declare
// their fields with the form of Models/JsonRecord.h.

#include <json/value.h>

#include <string>

#include "Models/CEObject.h"
#include "Models/JsonAdapter.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

class JsonObject : public CEObject {
public:
    // Fills the record from `value`; the base reads nothing.
    virtual void initWithJsonValue(const Json::Value& value);
    // The record as sent; JSON null for records that are only received.
    virtual Json::Value proxyForJson();
    // The styled text of `proxyForJson()`, as request bodies carry it.
    virtual std::string toJsonString();

    // Parses a reply text into `value`. On failure prints a line to standard output
    // and returns false; `value` keeps what the parser left in it.
    static bool JsonToValue(const char* text, Json::Value& value);

    // An array of records of class T: an object element gives a record, a null
    // element a `CENull`, any other element nothing. None when `value` is not an
    // array (null counts as an empty one).
    template <class T>
    static engine::Array* getJsonArrayWithJsonValues(const Json::Value& value);

    // A dictionary from member name to a record of class T, in the names' order. A
    // member that gives no record (a null) is left out. None when `value` is not an
    // object (null counts as an empty one).
    template <class T>
    static engine::Dictionary* getJsonMapWithJsonValues(const Json::Value& value);

    // The same for plain values, as the engine's strings (json::plainText); other
    // elements and members are left out.
    static engine::Array* getBasicArrayWithJsonValues(const Json::Value& value);
    static engine::Dictionary* getBasicMapWithJsonValues(const Json::Value& value);

    // What every `createWithJsonValue` does: none for null, else a new record of
    // class T read from `value`, autoreleased.
    template <class T>
    static T* createRecord(const Json::Value& value);
    // A new, empty record of class T, autoreleased.
    template <class T>
    static T* createEmpty();
};

template <class T>
T* JsonObject::createEmpty() {
    T* record = new T();
    record->autorelease();
    return record;
}

template <class T>
T* JsonObject::createRecord(const Json::Value& value) {
    if (json::isNull(value)) return nullptr;
    T* record = createEmpty<T>();
    record->initWithJsonValue(value);
    return record;
}

template <class T>
engine::Array* JsonObject::getJsonArrayWithJsonValues(const Json::Value& value) {
    if (!json::isArray(value)) return nullptr;
    engine::Array* records = engine::Array::createWithCapacity(json::size(value));
    json::forEachElement(value, [records](const Json::Value& element) {
        if (json::isNull(element)) {
            records->addObject(CENull::create());
        } else if (json::isObject(element)) {
            records->addObject(T::createWithJsonValue(element));
        }
    });
    return records;
}

template <class T>
engine::Dictionary* JsonObject::getJsonMapWithJsonValues(const Json::Value& value) {
    if (!json::isObject(value)) return nullptr;
    engine::Dictionary* records = engine::Dictionary::create();
    json::forEachMember(value, [records](const std::string& name, const Json::Value& member) {
        if (T* record = T::createWithJsonValue(member)) records->setObject(record, name);
    });
    return records;
}
