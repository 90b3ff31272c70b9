/*
 * Keeps settings as text in a sorted map that is loaded from an XML file at construction and
 * written back by `flush`. The typed setters turn their value into text and go through `set`,
 * which marks the store dirty only on a real change. The typed getters go through `find` and parse
 * the text on each call, so a value may be read as another type than it was written. Changes reach
 * the disk only through `flush`.
 */
#include "engine/platform/Settings.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/XmlText.h"

namespace engine {

Settings* Settings::instance_ = nullptr;

namespace {

const char kRootElement[] = "settings";
const char kEntryElement[] = "entry";
const char kKeyAttribute[] = "key";

// The number that the whole text spells; the default for none or any other text.
template <class Number>
Number numberOr(const std::string* text, Number defaultValue) {
    // `from_chars` ignores the locale and takes no leading space or plus sign. "12abc" stops
    // before the end, "" holds no number and "70000000000" overflows an int, so each of them gives
    // the default.
    if (!text) return defaultValue;
    Number value{};
    const char* end = text->data() + text->size();
    auto result = std::from_chars(text->data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? value : defaultValue;
}

// Fills `values` from the file's text; what is wrong with it, or "" when nothing is.
std::string parseEntries(const std::string& text, std::map<std::string, std::string>& values) {
    tinyxml2::XMLDocument document;
    // The error text belongs to `document`; returning it as a string copies it before the document
    // is destroyed.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return document.ErrorStr();
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root || std::strcmp(root->Name(), kRootElement) != 0) return std::string("no <") + kRootElement + "> element";
    // One foreign element rejects the whole file. Entries before it are already in `values` by
    // then, so the caller must not use the map when a problem is reported.
    for (const tinyxml2::XMLElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute(kKeyAttribute);
        if (std::strcmp(entry->Name(), kEntryElement) != 0 || !key) {
            return "an element that is not an <entry> with a key on line " + std::to_string(entry->GetLineNum());
        }
        const char* value = entry->GetText();
        // With a repeated key the last entry wins. An element without text gives null here, which
        // is how `flush` stores an empty value.
        values[key] = value ? value : "";
    }
    return std::string();
}

}  // namespace

Settings* Settings::getInstance() {
    if (!instance_) instance_ = new Settings();
    return instance_;
}

// Does not flush: changes made since the last successful `flush` are lost with the instance.
void Settings::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

Settings::Settings() : path_(Files::getInstance()->getWritablePath() + kFileName) { load(); }

void Settings::load() {
    std::string text;
    if (!readFile(path_, text)) {
        // No file yet is the first start; anything else is worth a line.
        if (errno != ENOENT) {
            warn("Settings: cannot read \"%s\" (%s); using defaults", path_.c_str(), std::strerror(errno));
        }
        return;
    }
    // Parsing goes into a separate map, so a damaged file leaves the store empty and not half
    // filled. The store also stays clean, so the damaged file is not overwritten until a setter
    // changes something and `flush` runs.
    std::map<std::string, std::string> values;
    const std::string problem = parseEntries(text, values);
    if (!problem.empty()) {
        warn("Settings: \"%s\" is damaged (%s); using defaults", path_.c_str(), problem.c_str());
        return;
    }
    values_.swap(values);
}

// The result points into the map: a later `set` of the same key changes the text behind it, and it
// dies with the instance.
const std::string* Settings::find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// Storing the text that is already there leaves `dirty_` alone, so repeated identical sets cause
// no file write.
void Settings::set(const std::string& key, std::string value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

// The match is exact: "TRUE" or "2" gives the default. Accepting "1" and "0" lets a value stored
// by `setIntegerForKey` be read as a flag.
bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const {
    const std::string* text = find(key);
    if (!text) return defaultValue;
    if (*text == "true" || *text == "1") return true;
    if (*text == "false" || *text == "0") return false;
    return defaultValue;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) const {
    // The type to parse is deduced from the default. A stored "2.5" read as an integer stops at
    // the point and so gives the default, not 2.
    return numberOr(find(key), defaultValue);
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) const {
    return numberOr(find(key), defaultValue);
}

double Settings::getDoubleForKey(const std::string& key, double defaultValue) const {
    return numberOr(find(key), defaultValue);
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void Settings::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void Settings::setIntegerForKey(const std::string& key, int value) { set(key, std::to_string(value)); }

// The text is the shortest for a float: 0.1f is stored as "0.1" and reads back as the same float,
// while `getDoubleForKey` would read the double 0.1.
void Settings::setFloatForKey(const std::string& key, float value) { set(key, shortestNumberText(value)); }

void Settings::setDoubleForKey(const std::string& key, double value) { set(key, shortestNumberText(value)); }

void Settings::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool Settings::flush() {
    if (!dirty_) return true;
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* root = document.NewElement(kRootElement);
    document.InsertEndChild(root);
    for (const auto& [key, value] : values_) {
        tinyxml2::XMLElement* entry = document.NewElement(kEntryElement);
        entry->SetAttribute(kKeyAttribute, key.c_str());
        if (!value.empty()) entry->SetText(value.c_str());
        root->InsertEndChild(entry);
    }
    // On failure `dirty_` stays set, so the next `flush` tries again even if no setter runs in
    // between.
    if (!writeFileAtomically(path_, xmlDocumentText(document), 0600)) {
        warn("Settings: cannot write \"%s\": %s", path_.c_str(), std::strerror(errno));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
