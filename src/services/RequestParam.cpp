/*
 * Collects form fields in a sorted map and writes them out as one text. Every way of setting a
 * field ends in the string overload of `addParam`, which alone stores a pair.
 */
#include "services/RequestParam.h"

#include "platform/MyUtilities.h"

RequestParam::RequestParam(const std::string& key, const std::string& value) {
    addParam(key, value);
}

void RequestParam::addParam(const std::string& key, const std::string& value) {
    params_[key] = value;
}

void RequestParam::addParam(const std::string& key, const char* value) {
    // Building a std::string from a null pointer is undefined, hence the empty text.
    addParam(key, std::string(value ? value : ""));
}

void RequestParam::addParam(const std::string& key, int value) {
    addParam(key, MyUtilities::int2string(value));
}

void RequestParam::addParam(const std::string& key, long long value) {
    addParam(key, MyUtilities::int2string(value));
}

void RequestParam::addParam(const std::string& key, bool value) {
    addParam(key, std::string(value ? "true" : "false"));
}

void RequestParam::setValue(const std::string& key, const std::string& value) {
    addParam(key, value);
}

void RequestParam::removeParam(const std::string& key) {
    params_.erase(key);
}

std::string RequestParam::toString(const std::string& separator) const {
    std::string body;
    for (const auto& pair : params_) {
        // The body is non-empty after the first pair, since "=" is always written: a=1 and an
        // empty b joined by "&" give "a=1&b=".
        if (!body.empty()) body += separator;
        body += pair.first;
        body += '=';
        body += MyUtilities::UrlEncode(pair.second);
    }
    return body;
}
