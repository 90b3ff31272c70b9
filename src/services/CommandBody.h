#pragma once
// The form body of a game-server command: fields in the order the command gives
// them, each value URL-encoded as it is written, so that no text from a player or
// a server can add a field or break one. Numbers, flags, lists of ids and records
// are written in the forms the server reads.

#include <string>
#include <vector>

class JsonObject;

class CommandBody {
public:
    CommandBody& add(const char* name, const std::string& value);
    CommandBody& add(const char* name, const char* value);  // none is empty text
    CommandBody& add(const char* name, int value);
    CommandBody& add(const char* name, long value);
    CommandBody& add(const char* name, long long value);
    CommandBody& add(const char* name, bool value);         // "true" / "false"
    // The ids as a styled JSON array (one line and a line break); an empty list as "[]".
    CommandBody& addIds(const char* name, const std::vector<int>& ids);
    // The same, but an empty list goes as JSON null and a line break: the commands
    // that move or sell several articles have always sent it so.
    CommandBody& addIdsOrNull(const char* name, const std::vector<int>& ids);
    // The record as `recordText` writes it.
    CommandBody& addRecord(const char* name, JsonObject* record);
    // Fields the caller wrote as "name=value" pairs joined by "&", in their order,
    // each name and value URL-encoded like every other (a pair without "=" is a
    // name alone). None or empty text adds an empty field: after other fields the
    // body then ends with a bare "&".
    CommandBody& addFields(const char* fields);

    // "name=value" pairs in order, joined by "&"; empty text for no fields.
    const std::string& toString() const { return text_; }

    // How a record travels as one form value, in this body or a sorted one: its own
    // styled JSON text; a missing record as JSON null.
    static std::string recordText(JsonObject* record);

private:
    CommandBody& append(const char* name, const std::string& value);
    void appendWrittenField(const std::string& field);

    std::string text_;
};
