#include "generator/Sheets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace standin_resources {

namespace {

constexpr unsigned kSheetWidth = 2048;
constexpr unsigned kPadding = 1;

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
        case Json::nullValue: out += indent + "<string></string>\n"; break;
    }
}

std::string size(unsigned w, unsigned h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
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

bool writeText(const std::string& path, const std::string& text, std::string& error) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!(out << text)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool writeSheet(const std::vector<Frame>& frames, const std::string& dir, const std::string& sheet,
                TextPainter& painter, std::string& error) {
    // Shelves: the tallest frames first, left to right, a new shelf when a row is full.
    std::vector<const Frame*> order;
    for (const Frame& frame : frames) order.push_back(&frame);
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) { return a->height > b->height; });
    unsigned width = kSheetWidth;
    for (const Frame* frame : order) width = std::max(width, frame->width + 2 * kPadding);
    struct Place {
        const Frame* frame;
        unsigned x, y;
    };
    std::vector<Place> places;
    unsigned x = kPadding, y = kPadding, shelf = 0;
    for (const Frame* frame : order) {
        if (x + frame->width + kPadding > width) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        places.push_back({frame, x, y});
        x += frame->width + kPadding;
        shelf = std::max(shelf, frame->height);
    }
    const unsigned height = y + shelf + kPadding;

    Image picture(width, height);
    Json::Value list(Json::objectValue);
    Json::Value& entries = list["frames"];
    entries = Json::Value(Json::objectValue);
    for (const Place& place : places) {
        picture.blit(placeholder(place.frame->name, place.frame->width, place.frame->height, painter), place.x, place.y);
        Json::Value& entry = entries[place.frame->name];
        entry["frame"] = "{" + size(place.x, place.y) + "," + size(place.frame->width, place.frame->height) + "}";
        entry["offset"] = "{0,0}";
        entry["rotated"] = false;
        entry["sourceSize"] = size(place.frame->width, place.frame->height);
    }
    Json::Value& metadata = list["metadata"];
    metadata["format"] = 2;
    metadata["size"] = size(width, height);
    metadata["textureFileName"] = sheet + ".png";
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return writePng(picture, dir + "/" + sheet + ".png", error) &&
           writeText(dir + "/" + sheet + ".plist", plistText(list), error);
}

}  // namespace standin_resources
