#pragma once
// The form bodies that every client request carries, read strictly: a body the
// servers cannot read unambiguously is refused whole rather than guessed at.

#include <json/value.h>

#include <string>
#include <utility>
#include <vector>

namespace standin {

// The decoded fields of one form body, in the order they came.
class FormFields {
public:
    // Decodes an "application/x-www-form-urlencoded" body: pairs joined by "&", a
    // "+" for a blank, "%" and two hexadecimal digits for any byte. Empty pieces
    // (a trailing "&") are skipped; a piece without "=" is a field with an empty
    // value. False, with `error` saying why, for a bad escape, an empty field name
    // or a field given twice (which of the two would count is not the server's to
    // guess).
    static bool parse(const std::string& body, FormFields& out, std::string& error);

    // The value of `name`, or none.
    const std::string* find(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

// Typed reads of a command's fields. Each read records the first fault (a field
// missing, or not of its kind) and then gives a harmless value, so that a command
// reads everything it needs, asks `ok()` once, and changes nothing unless all of
// it was there.
class FieldReader {
public:
    explicit FieldReader(const FormFields& fields) : fields_(fields) {}

    std::string text(const char* name);
    // A decimal integer that fits 32 bits.
    int integer(const char* name);
    // "true" or "false".
    bool flag(const char* name);
    // A JSON document of the given kind (array or object); the client writes lists
    // and records as JSON inside a form value.
    Json::Value json(const char* name, Json::ValueType kind);
    // Whether the field is there at all.
    bool has(const char* name) const { return fields_.find(name) != nullptr; }

    bool ok() const { return fault_.empty(); }
    // "<field>: <what is wrong>" of the first fault.
    const std::string& fault() const { return fault_; }

private:
    const std::string* require(const char* name);
    void fail(const char* name, const char* what);

    const FormFields& fields_;
    std::string fault_;
};

// Parses a JSON text that came from outside: no comments, nothing after the
// document, nesting bounded. False when it is no such document.
bool parseJson(const std::string& text, Json::Value& out);

// The compact JSON text of a value, as every reply is written.
std::string writeJson(const Json::Value& value);

}  // namespace standin
