#pragma once
// The fields of a form body, ordered by key byte for byte, keys unique. Every value
// goes through the one URL encoder when the body is written, so no caller can send a
// blank, an "&" or a byte above 127 as it stands.

#include <cstdint>
#include <map>
#include <string>

class RequestParam {
public:
    RequestParam() = default;
    RequestParam(const std::string& key, const std::string& value);

    // A key already present gets the new value.
    void addParam(const std::string& key, const std::string& value);
    // A null text is stored as empty text.
    void addParam(const std::string& key, const char* value);
    void addParam(const std::string& key, int value);
    void addParam(const std::string& key, long long value);
    void addParam(const std::string& key, bool value);
    void setValue(const std::string& key, const std::string& value);
    void removeParam(const std::string& key);

    // "key=value" pairs in key order joined by `separator`, values URL-encoded and
    // keys as they stand; empty text for no pairs.
    std::string toString(const std::string& separator) const;

private:
    std::map<std::string, std::string> params_;
};
