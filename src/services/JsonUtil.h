#pragma once
// Arrays written as JSON for request bodies. Each starts from JSON null, so an
// empty or missing array gives null rather than "[]".

#include <json/value.h>

#include <vector>

namespace engine {
class Array;
}

namespace JsonUtil {

// The `proxyForJson` of every element, which must be a record; another element is
// reported as a programming error and skipped.
Json::Value arrayToJsonValue(engine::Array* records);
// The texts of an array of text objects; another element is reported and skipped.
Json::Value stringArrayToJsonValue(engine::Array* texts);
// The numbers in list order.
Json::Value arrayToJsonValue(const std::vector<int>& numbers);

}  // namespace JsonUtil
