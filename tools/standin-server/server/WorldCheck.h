#pragma once
// Reading the world's data files with every fault named: the file, the path of
// the field inside it ("roles[2].server") and what is wrong. The world is checked
// whole before the servers answer anything, and a world with faults is refused
// with all of them listed, so that a broken edit is found in one go.

#include <json/value.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

// The faults of a world that cannot be served, one per line.
class WorldError : public std::runtime_error {
public:
    explicit WorldError(const std::vector<std::string>& faults);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

// The faults found so far, each as "<file>: <field>: <what>".
class Faults {
public:
    void add(const std::string& file, const std::string& field, const std::string& what);
    bool empty() const { return list_.empty(); }
    const std::vector<std::string>& list() const { return list_; }
    // Throws a WorldError when there is any fault.
    void throwIfAny() const;

private:
    std::vector<std::string> list_;
};

// One JSON value of a world file and where it sits. The reads of a field that is
// missing or of the wrong kind record a fault and give a neutral value, so that
// one pass finds every fault of a file.
class Node {
public:
    Node(Faults& faults, std::string file, const Json::Value& value, std::string path);

    // Required members.
    int integer(const char* key, int min = INT_MIN, int max = INT_MAX) const;
    std::string text(const char* key) const;            // a JSON text, not empty
    std::string textOrEmpty(const char* key) const;     // a JSON text, may be empty
    bool flag(const char* key) const;
    Node object(const char* key) const;                 // a JSON object
    std::vector<Node> array(const char* key) const;     // a JSON array; its elements
    std::vector<int> integers(const char* key, int min = INT_MIN, int max = INT_MAX) const;

    // Optional members: the default when absent, a fault when of the wrong kind.
    int integerOr(const char* key, int fallback, int min = INT_MIN, int max = INT_MAX) const;
    std::string textOr(const char* key, const std::string& fallback) const;
    bool has(const char* key) const;

    // A fault about `key` of this value (or about the value itself when `key` is
    // empty).
    void fault(const std::string& key, const std::string& what) const;

    const Json::Value& value() const { return *value_; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }

private:
    std::string field(const std::string& key) const;
    const Json::Value* member(const char* key, bool required) const;

    Faults* faults_;
    std::string file_;
    const Json::Value* value_;
    std::string path_;
};

// Reads and parses `dir`/`name`; a fault, and a null value, when the file cannot
// be read or is no JSON object.
Json::Value readWorldFile(const std::string& dir, const std::string& name, Faults& faults);

}  // namespace standin
