#pragma once
// Placeholder pictures: a flat box of a colour of its own, framed, with the name
// it stands for written across it, so a screen made of them shows which picture
// goes where. Drawn with FreeType, written as PNG with libpng.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace standin_resources {

struct Image {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<uint8_t> rgba;  // rows top down, four bytes a pixel

    Image() = default;
    Image(unsigned w, unsigned h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    // Copies `source` with its top-left corner at (x, y); what falls outside is cut.
    void blit(const Image& source, unsigned x, unsigned y);
};

class TextPainter {
public:
    // False from `ok` when the font cannot be loaded; the boxes are then drawn
    // without their names.
    explicit TextPainter(const std::string& fontPath);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ok() const;
    // Writes `text` centred in `image`, in the largest size up to `maxPixels` that
    // fits its width (down to a least size, then cut).
    void drawCentred(Image& image, const std::string& text, unsigned maxPixels);

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

// The box for `name`.
Image placeholder(const std::string& name, unsigned width, unsigned height, TextPainter& painter);
// A box of one colour, without frame or name: for what the screens lay over or
// behind others (masks, clouds), which a named box would hide.
Image flatBox(unsigned width, unsigned height, const uint8_t rgba[4]);

// Writes `image` as an RGBA PNG; false, with `error`, when it cannot.
bool writePng(const Image& image, const std::string& path, std::string& error);

}  // namespace standin_resources
