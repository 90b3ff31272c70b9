/*
 * Writes a JSON value as an XML property list. plistText puts the header and the closing tag
 * around the work of plistValue, which calls itself for nested values and appends everything to
 * one shared string.
 */
#include "server/Plist.h"

namespace standin {

namespace {

// Each input character is looked at once, so the ampersand of an inserted entity is never escaped
// again.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// Each level of nesting adds four blanks to the indent; every branch ends its own line, so the
// pieces simply follow one another.
void plistValue(const Json::Value& value, const std::string& indent, std::string& out) {
    switch (value.type()) {
        case Json::objectValue:
            out += indent + "<dict>\n";
            for (const std::string& key : value.getMemberNames()) {
                out += indent + "    <key>" + escaped(key) + "</key>\n";
                plistValue(value[key], indent + "    ", out);
            }
            out += indent + "</dict>\n";
            break;
        case Json::arrayValue:
            out += indent + "<array>\n";
            for (const Json::Value& element : value) plistValue(element, indent + "    ", out);
            out += indent + "</array>\n";
            break;
        case Json::intValue:
        case Json::uintValue: out += indent + "<integer>" + value.asString() + "</integer>\n"; break;
        case Json::realValue: out += indent + "<real>" + value.asString() + "</real>\n"; break;
        case Json::booleanValue: out += indent + (value.asBool() ? "<true/>\n" : "<false/>\n"); break;
        case Json::stringValue: out += indent + "<string>" + escaped(value.asString()) + "</string>\n"; break;
        // Null still writes an element, because each key in a dictionary must be followed by a
        // value.
        case Json::nullValue: out += indent + "<string></string>\n"; break;
    }
}

}  // namespace

std::string plistText(const Json::Value& value) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    plistValue(value, "", out);
    return out + "</plist>\n";
}

}  // namespace standin
