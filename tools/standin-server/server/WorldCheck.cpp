/*
 * Turns the JSON files of the world into checked values while collecting complaints instead of
 * stopping at the first. readWorldFile yields a file's root value, a Node wraps it, and object()
 * and array() hand out further Nodes that share the same Faults and extend the path. Reads record
 * what is wrong and still return something usable, so the caller has to end with
 * Faults::throwIfAny before relying on what was read. Nodes only point into the parsed JSON, which
 * must therefore outlive them.
 */
#include "server/WorldCheck.h"

#include <json/reader.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace standin {

namespace {

std::string joined(const std::vector<std::string>& faults) {
    std::string text = "the world cannot be served:";
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

// Node keeps only a pointer, so the null used for a missing object has to outlive the Nodes; a
// static does, a temporary would dangle.
const Json::Value& nullValue() {
    static const Json::Value null;
    return null;
}

const char* kindName(const Json::Value& value) {
    switch (value.type()) {
        case Json::nullValue: return "null";
        case Json::intValue:
        case Json::uintValue: return "an integer";
        case Json::realValue: return "a real number";
        case Json::stringValue: return "a text";
        case Json::booleanValue: return "a flag";
        case Json::arrayValue: return "an array";
        case Json::objectValue: return "an object";
    }
    return "a value";
}

}  // namespace

WorldError::WorldError(const std::vector<std::string>& faults) : std::runtime_error(joined(faults)), faults_(faults) {}

void Faults::add(const std::string& file, const std::string& field, const std::string& what) {
    list_.push_back(file + ": " + (field.empty() ? std::string() : field + ": ") + what);
}

void Faults::throwIfAny() const {
    if (!list_.empty()) throw WorldError(list_);
}

Node::Node(Faults& faults, std::string file, const Json::Value& value, std::string path)
    : faults_(&faults), file_(std::move(file)), value_(&value), path_(std::move(path)) {}

// Path "roles[2]" with key "server" gives "roles[2].server"; at the root, where the path is empty,
// the key stands alone.
std::string Node::field(const std::string& key) const {
    if (key.empty()) return path_;
    return path_.empty() ? key : path_ + "." + key;
}

void Node::fault(const std::string& key, const std::string& what) const {
    faults_->add(file_, field(key), what);
}

bool Node::has(const char* key) const {
    return value_->isObject() && value_->isMember(key);
}

const Json::Value* Node::member(const char* key, bool required) const {
    if (!value_->isObject()) return nullptr;  // the value itself was reported as no object
    // A member holding JSON null is still found here, so it is reported as the wrong kind, not as
    // missing.
    const Json::Value* found = value_->find(key, key + std::char_traits<char>::length(key));
    if (!found && required) fault(key, "missing");
    return found;
}

int Node::integer(const char* key, int min, int max) const {
    const Json::Value* value = member(key, true);
    // The substitute is the in-range number nearest to 0: 1 for 1..5, -2 for -9..-2, and 0 when
    // the range includes it.
    if (!value) return min > 0 ? min : (max < 0 ? max : 0);
    if (!value->isInt()) {
        fault(key, std::string("must be an integer, not ") + kindName(*value));
        return min > 0 ? min : (max < 0 ? max : 0);
    }
    const int number = value->asInt();
    // An out-of-range number is recorded but returned unchanged, so it must not serve as an index
    // or size before the faults are checked.
    if (number < min || number > max) {
        fault(key, "must lie in " + std::to_string(min) + ".." + std::to_string(max) + ", not " +
                       std::to_string(number));
    }
    return number;
}

int Node::integerOr(const char* key, int fallback, int min, int max) const {
    return has(key) ? integer(key, min, max) : fallback;
}

std::string Node::textOrEmpty(const char* key) const {
    const Json::Value* value = member(key, true);
    if (!value) return std::string();
    if (!value->isString()) {
        fault(key, std::string("must be a text, not ") + kindName(*value));
        return std::string();
    }
    return value->asString();
}

std::string Node::text(const char* key) const {
    // Looked up without `required`, because textOrEmpty reports a missing member itself; the
    // isString test below likewise keeps a wrong kind from being reported twice.
    const bool present = member(key, false) != nullptr;
    const std::string value = textOrEmpty(key);
    if (present && value.empty() && member(key, false)->isString()) fault(key, "must not be empty");
    return value;
}

std::string Node::textOr(const char* key, const std::string& fallback) const {
    return has(key) ? textOrEmpty(key) : fallback;
}

bool Node::flag(const char* key) const {
    const Json::Value* value = member(key, true);
    if (!value) return false;
    if (!value->isBool()) {
        fault(key, std::string("must be true or false, not ") + kindName(*value));
        return false;
    }
    return value->asBool();
}

Node Node::object(const char* key) const {
    const Json::Value* value = member(key, true);
    if (value && !value->isObject()) {
        fault(key, std::string("must be an object, not ") + kindName(*value));
        value = nullptr;
    }
    // After a fault the Node wraps null but keeps its path. Reads of its members then stop in
    // member() without recording more, so one missing object causes one fault rather than one per
    // field.
    return Node(*faults_, file_, value ? *value : nullValue(), field(key));
}

std::vector<Node> Node::array(const char* key) const {
    std::vector<Node> elements;
    const Json::Value* value = member(key, true);
    if (!value) return elements;
    if (!value->isArray()) {
        fault(key, std::string("must be an array, not ") + kindName(*value));
        return elements;
    }
    for (Json::ArrayIndex i = 0; i < value->size(); ++i) {
        const Json::Value& element = (*value)[i];
        const std::string path = field(key) + "[" + std::to_string(i) + "]";
        elements.emplace_back(*faults_, file_, element, path);
    }
    return elements;
}

std::vector<int> Node::integers(const char* key, int min, int max) const {
    std::vector<int> numbers;
    for (const Node& element : array(key)) {
        const Json::Value& value = element.value();
        // isInt comes first since asInt throws on a value that does not fit. Rejected elements are
        // left out, so [1, "x", 3] gives {1, 3} and positions may no longer match the JSON array.
        if (!value.isInt() || value.asInt() < min || value.asInt() > max) {
            element.fault("", "must be an integer in " + std::to_string(min) + ".." + std::to_string(max));
            continue;
        }
        numbers.push_back(value.asInt());
    }
    return numbers;
}

Json::Value readWorldFile(const std::string& dir, const std::string& name, Faults& faults) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    if (!in) {
        faults.add(name, "", "cannot be read");
        return Json::Value();
    }
    std::ostringstream content;
    content << in.rdbuf();
    Json::CharReaderBuilder builder;
    // The reader takes its settings when it is created, so strict mode must be set before
    // newCharReader.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const std::string text = content.str();
    Json::Value value;
    std::string errors;
    bool parsed = false;
    // JsonCpp throws rather than returning false when nesting goes past its stack limit; catching
    // it turns that into an ordinary fault.
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    } catch (const std::exception& e) {
        errors = e.what();
    }
    if (!parsed) {
        while (!errors.empty() && (errors.back() == '\n' || errors.back() == ' ')) errors.pop_back();
        faults.add(name, "", "is no JSON: " + errors);
        return Json::Value();
    }
    // Strict mode accepts an array at the root as well, hence the separate test.
    if (!value.isObject()) {
        faults.add(name, "", "must hold a JSON object");
        return Json::Value();
    }
    return value;
}

}  // namespace standin
