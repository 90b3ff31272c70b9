#pragma once
// A picture cut into nine pieces by its cap insets, the rectangle of the
// stretchable centre: resized, the corners keep their size, the edges stretch along
// one axis and the centre along both. Headless it keeps the nine pieces' source and
// destination rectangles. Anchor (0.5, 0.5); colour and opacity cascade to its
// children, and the pieces show the node's own displayed colour.

#include <array>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

class NineSlice : public Node {
public:
    // `source` is in the picture, in points from its top left corner; `destination`
    // in the node, from its bottom left corner.
    struct Piece {
        Rect source;
        Rect destination;
    };
    // Row by row from the top: top left, top, top right, left, centre, right, bottom
    // left, bottom, bottom right.
    using Pieces = std::array<Piece, 9>;

    NineSlice();
    ~NineSlice() override;

    // Cap insets are in points from the picture's top left corner; a zero rectangle
    // means the middle third. None when there is no picture.
    static NineSlice* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    static NineSlice* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    // The whole image, or a rect of it (points).
    static NineSlice* create(const std::string& file);
    static NineSlice* create(const std::string& file, const Rect& rect, const Rect& capInsets = Rect());
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Both resize the pieces; sizes below the caps' leave the centre empty.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    // The picture's own size.
    const Size& getOriginalSize() const { return originalSize_; }

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    float getInsetLeft() const { return centre_.getMinX(); }
    float getInsetTop() const { return centre_.getMinY(); }
    float getInsetRight() const { return originalSize_.width - centre_.getMaxX(); }
    float getInsetBottom() const { return originalSize_.height - centre_.getMaxY(); }

    const Pieces& getPieces() const { return pieces_; }
    SpriteFrame* getSpriteFrame() const { return frame_; }

    // Each piece from its part of the frame, in the node's displayed colour.
    void draw() override;

    void describe(DumpFields& fields) const override;

private:
    void layoutPieces();

    SpriteFrame* frame_ = nullptr;
    Size originalSize_;
    Rect capInsets_;  // as given
    Rect centre_;     // the stretchable centre in use, inside the picture
    Pieces pieces_{};
};

}  // namespace engine
