/*
 * Lays the placeholder frames out in rows on one picture, then draws and lists them, so the PNG
 * and its property list come from the same positions. Placement runs first because the picture's
 * height is known only once the last frame has its place. Both files go into one folder, the
 * picture first; the list is written only when the picture was.
 */
#include "generator/Sheets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "server/Plist.h"

namespace standin_resources {

namespace {

constexpr unsigned kSheetWidth = 2048;
constexpr unsigned kPadding = 1;

std::string size(unsigned w, unsigned h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

}  // namespace

Image pictureOf(const Frame& frame, TextPainter& painter) {
    return frame.flat ? flatBox(frame.width, frame.height, frame.fill)
                      : placeholder(frame.name, frame.width, frame.height, painter);
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
    std::error_code ignored;
    // A failure to make the folder is not reported here: the stream below then cannot open, and
    // the write returns the error.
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
    // The sort is stable, so frames of equal height keep the caller's order and the same input
    // gives the same layout.
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) { return a->height > b->height; });
    unsigned width = kSheetWidth;
    // One frame too wide for the sheet widens the whole sheet: a width of 3000 gives max(2048,
    // 3002) = 3002, so any frame fits a row of its own.
    for (const Frame* frame : order) width = std::max(width, frame->width + 2 * kPadding);
    struct Place {
        const Frame* frame;
        unsigned x, y;
    };
    std::vector<Place> places;
    unsigned x = kPadding, y = kPadding, shelf = 0;
    for (const Frame* frame : order) {
        // At width 2048, frames 1000 wide go to x = 1 and x = 1002; a third would need 2003 + 1000
        // + 1, so it opens a new shelf.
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
        picture.blit(pictureOf(*place.frame, painter), place.x, place.y);
        Json::Value& entry = entries[place.frame->name];
        // A 64 x 32 frame placed first gives "{{1,1},{64,32}}".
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
           writeText(dir + "/" + sheet + ".plist", standin::plistText(list), error);
}

}  // namespace standin_resources
