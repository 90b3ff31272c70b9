/*
 * Turns the url-encoded bodies of client requests into typed values and writes JSON replies.
 * FormFields::parse splits a body and decodes its names and values; a FieldReader then converts
 * them for one command, noting the first fault instead of stopping there. The reader refers to the
 * fields without copying them, so they must outlive it. parseJson serves its JSON fields.
 */
#include "server/Form.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace standin {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes from `begin` up to, not including, `end`. On false `out` may hold the part decoded so
// far.
bool decode(const std::string& text, size_t begin, size_t end, std::string& out) {
    out.clear();
    out.reserve(end - begin);
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie before `end`, or a cut escape would borrow from the next field:
            // "a=%4&b=1" is refused.
            const int high = i + 2 < end ? hexValue(text[i + 1]) : -1;
            const int low = i + 2 < end ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return true;
}

}  // namespace

bool FormFields::parse(const std::string& body, FormFields& out, std::string& error) {
    out.pairs_.clear();
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        if (end > start) {
            // The search may run into a later piece, so "=" counts only before `end`: in "a&b=1"
            // the field "a" is empty. Splitting before decoding keeps an escaped "&" or "=" inside
            // its text.
            const size_t equals = body.find('=', start);
            const size_t nameEnd = equals < end ? equals : end;
            std::string name, value;
            if (!decode(body, start, nameEnd, name) || (equals < end && !decode(body, equals + 1, end, value))) {
                error = "a field holds a broken %-escape";
                return false;
            }
            if (name.empty()) {
                error = "a field has no name";
                return false;
            }
            // Names are compared decoded, so "a" and "%61" are the same field.
            if (out.find(name)) {
                error = "the field \"" + name + "\" is given twice";
                return false;
            }
            out.pairs_.emplace_back(std::move(name), std::move(value));
        }
        start = end + 1;
    }
    return true;
}

const std::string* FormFields::find(const std::string& name) const {
    for (const auto& pair : pairs_) {
        if (pair.first == name) return &pair.second;
    }
    return nullptr;
}

void FieldReader::fail(const char* name, const char* what) {
    if (fault_.empty()) fault_ = std::string(name) + ": " + what;
}

const std::string* FieldReader::require(const char* name) {
    const std::string* value = fields_.find(name);
    if (!value) fail(name, "missing");
    return value;
}

std::string FieldReader::text(const char* name) {
    const std::string* value = require(name);
    return value ? *value : std::string();
}

int FieldReader::integer(const char* name) {
    const std::string* value = require(name);
    if (!value) return 0;
    const char* begin = value->c_str();
    char* end = nullptr;
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    // strtoll reads an empty text as 0 and skips leading blanks, so both are refused here. ERANGE
    // catches what overflows long long and the limits what overflows int, such as 2147483648.
    if (value->empty() || *end != '\0' || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX ||
        value->find_first_of(" \t\n") != std::string::npos) {
        fail(name, "not a 32-bit decimal integer");
        return 0;
    }
    return static_cast<int>(parsed);
}

bool FieldReader::flag(const char* name) {
    const std::string* value = require(name);
    if (!value) return false;
    if (*value == "true") return true;
    if (*value != "false") fail(name, "neither true nor false");
    return false;
}

Json::Value FieldReader::json(const char* name, Json::ValueType kind) {
    const std::string* value = require(name);
    Json::Value parsed;
    // An empty array or object, so that a caller can loop over it before asking ok().
    if (!value) return Json::Value(kind);
    if (!parseJson(*value, parsed) || parsed.type() != kind) {
        fail(name, kind == Json::arrayValue ? "not a JSON array" : "not a JSON object");
        return Json::Value(kind);
    }
    return parsed;
}

bool parseJson(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Set after strictMode, which writes a stack limit of its own.
    builder["stackLimit"] = 64;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        // jsoncpp throws when the nesting exceeds the stack limit.
        return false;
    }
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

}  // namespace standin
