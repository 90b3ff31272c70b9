#pragma once
// A label drawn from a character map: an image of equal cells, the first holding
// `startChar` and the following ones the next character codes, left to right and
// top to bottom. Each character of the text takes one cell's width. Colour and
// opacity cascade; anchor (0.5, 0.5).

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class CharMapLabel : public Node {
public:
    // One character of the text: its cell (-1 when the map has none for it), the
    // cell's rect in the map (points, from the top left corner) and where it shows
    // in the label.
    struct Glyph {
        unsigned char code;
        int cell;
        Rect source;
        Rect destination;
    };

    CharMapLabel();
    ~CharMapLabel() override;

    // Item sizes in points. None when the map image cannot be read.
    static CharMapLabel* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startChar);
    virtual bool initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned startChar);

    // The content size becomes (characters × item width, item height).
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    Texture* getTexture() const { return texture_; }
    const std::vector<Glyph>& getGlyphs() const { return glyphs_; }

    // Each character's cell in the displayed colour; characters without one show
    // nothing.
    void draw() override;

    void describe(DumpFields& fields) const override;

private:
    void updateGlyphs();

    Texture* texture_ = nullptr;
    std::string text_;
    unsigned itemWidth_ = 0;
    unsigned itemHeight_ = 0;
    unsigned startChar_ = 0;
    std::vector<Glyph> glyphs_;
};

}  // namespace engine
