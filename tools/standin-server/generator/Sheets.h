#pragma once
// Sprite sheets of placeholder frames and the property lists the client reads.

#include <json/value.h>

#include <string>
#include <vector>

#include "generator/Placeholder.h"

namespace standin_resources {

struct Frame {
    std::string name;
    unsigned width = 0;
    unsigned height = 0;
    // A flat box of this colour (RGBA) instead of the named placeholder.
    bool flat = false;
    uint8_t fill[4] = {0, 0, 0, 0};
};

// The picture of a frame: its placeholder, or its flat box.
Image pictureOf(const Frame& frame, TextPainter& painter);

// Packs the placeholders of `frames` into one picture, "<dir>/<sheet>.png", and
// writes its frame list, "<dir>/<sheet>.plist", in the sheet format the engine
// reads (format 2: frame, offset, rotated, source size per frame name).
bool writeSheet(const std::vector<Frame>& frames, const std::string& dir, const std::string& sheet,
                TextPainter& painter, std::string& error);

// Writes `text` to `path`, making its folders; false, with `error`, when it cannot.
bool writeText(const std::string& path, const std::string& text, std::string& error);

}  // namespace standin_resources
