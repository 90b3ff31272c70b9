/*
 * Cuts a sprite frame into a grid of three by three and draws it at the node's size. The factories
 * lead to initWithSpriteFrame, which keeps the frame and its size and resolves the cap insets into
 * centre_. setCapInsets and setContentSize both end in layoutPieces, which rebuilds pieces_ from
 * centre_, originalSize_ and the content size. draw only reads those rectangles and maps them to
 * texels, so a change to one of these inputs must be followed by a new layout.
 */
#include "engine/sprite/NineSlice.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

NineSlice::NineSlice() {
    setDefaultAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

NineSlice::~NineSlice() { safeRelease(frame_); }

NineSlice* NineSlice::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        warn("NineSlice: no frame \"%s\"", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

NineSlice* NineSlice::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    NineSlice* slice = new NineSlice();
    return autoreleased(slice, slice->initWithSpriteFrame(frame, capInsets));
}

NineSlice* NineSlice::create(const std::string& file) {
    // The image is loaded here only to learn its size in points, which becomes the rect.
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture ? create(file, Rect(Point(), texture->getContentSize())) : nullptr;
}

NineSlice* NineSlice::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrame::create(file, rect);
    // The file name serves as the frame's name, so the missing picture box and describe have
    // something to show.
    if (frame) frame->setName(file);
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

bool NineSlice::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !Node::init()) return false;
    assignRetained(frame_, frame);
    // Must precede setCapInsets, which clamps against this size; setContentSize then lays the
    // pieces out again for the final size.
    originalSize_ = frame->getRect().size;
    setCapInsets(capInsets);
    setContentSize(originalSize_);
    return true;
}

void NineSlice::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    const float w = originalSize_.width;
    const float h = originalSize_.height;
    if (capInsets == Rect()) {
        // A 30 by 60 picture gets the centre (10, 20, 10, 20), so insets of 10 at the sides and 20
        // at top and bottom.
        centre_ = Rect(w / 3, h / 3, w / 3, h / 3);
    } else {
        // The origin is clamped first, then the size to what remains, so no inset comes out
        // negative. In a picture 30 wide, x 25 with width 10 becomes width 5 and a right inset of
        // 0.
        const float x = std::min(std::max(capInsets.origin.x, 0.0f), w);
        const float y = std::min(std::max(capInsets.origin.y, 0.0f), h);
        centre_ = Rect(x, y, std::min(std::max(capInsets.size.width, 0.0f), w - x),
                       std::min(std::max(capInsets.size.height, 0.0f), h - y));
    }
    layoutPieces();
}

void NineSlice::setContentSize(const Size& size) {
    // The size is stored first because layoutPieces reads it back through getContentSize.
    Node::setContentSize(size);
    layoutPieces();
}

void NineSlice::layoutPieces() {
    const float left = getInsetLeft();
    const float right = getInsetRight();
    const float top = getInsetTop();
    const float bottom = getInsetBottom();
    const Size& size = getContentSize();
    // Width 100 with insets 10 and 15 leaves 75 for the centre. At width 20 it is 0, and the right
    // column, from 10 to 25, reaches past the node's edge because caps do not shrink.
    const float centreWidth = std::max(0.0f, size.width - left - right);
    const float centreHeight = std::max(0.0f, size.height - top - bottom);

    // Columns left to right and rows top to bottom, in the picture and in the node.
    const float sourceX[3] = {0, left, centre_.getMaxX()};
    const float sourceW[3] = {left, centre_.size.width, right};
    const float sourceY[3] = {0, top, centre_.getMaxY()};
    const float sourceH[3] = {top, centre_.size.height, bottom};
    const float destX[3] = {0, left, left + centreWidth};
    const float destW[3] = {left, centreWidth, right};
    // The node's y runs upwards, so the top row gets the largest y: a bottom inset of 5 and a
    // centre 30 high put the rows at 35, 5 and 0.
    const float destY[3] = {bottom + centreHeight, bottom, 0};
    const float destH[3] = {top, centreHeight, bottom};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Piece& piece = pieces_[row * 3 + column];
            piece.source = Rect(sourceX[column], sourceY[row], sourceW[column], sourceH[row]);
            piece.destination = Rect(destX[column], destY[row], destW[column], destH[row]);
        }
    }
}

void NineSlice::draw() {
    Node::draw();
    Renderer* renderer = Renderer::current();
    if (!renderer) return;
    Texture* texture = frame_ ? frame_->getTexture() : nullptr;
    const Image* image = texture ? texture->getImage() : nullptr;
    const uint8_t opacity = getDisplayedOpacity();
    if (!image) {
        renderer->drawMissingPicture(getContentSize(), frame_ ? frame_->getName() : std::string(), opacity);
        return;
    }
    const Rgba tint = premultiplied(getDisplayedColor(), opacity);
    const float scale = contentScale();
    const Rect& frameRect = frame_->getRectInPixels();
    const float pictureHeight = originalSize_.height;
    // A point of the picture (points from its top left corner) in the texture's
    // texels; a turned frame holds the picture's top edge along its left side.
    auto texel = [&](float x, float y) {
        // For a turned frame, moving right in the picture moves down in the texture, and moving
        // down moves left. With height 20, scale 2 and the region at (100, 50), the picture's top
        // left corner is at (140, 50) and its bottom left at (100, 50).
        if (frame_->isRotated()) return Point(frameRect.getMinX() + (pictureHeight - y) * scale, frameRect.getMinY() + x * scale);
        return Point(frameRect.getMinX() + x * scale, frameRect.getMinY() + y * scale);
    };
    for (const Piece& piece : pieces_) {
        const Rect& from = piece.source;
        const Rect& to = piece.destination;
        // Zero insets and a collapsed centre give empty pieces, which are skipped; written as
        // negated comparisons, the test also rejects NaN sizes.
        if (!(to.size.width > 0) || !(to.size.height > 0) || !(from.size.width > 0) || !(from.size.height > 0)) continue;
        // Bottom left, bottom right, top left; the texels below must keep the same order.
        const Point corners[3] = {to.origin, Point(to.getMaxX(), to.getMinY()), Point(to.getMinX(), to.getMaxY())};
        // The source runs downwards from its top: the destination's bottom is its max y.
        const Point texels[3] = {texel(from.getMinX(), from.getMaxY()), texel(from.getMaxX(), from.getMaxY()),
                                 texel(from.getMinX(), from.getMinY())};
        renderer->drawTexturedQuad(*image, corners, texels, tint, BlendFunc(), texture->isAntiAlias(), false);
    }
}

void NineSlice::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (frame_ && !frame_->getName().empty()) fields.addText("frame", frame_->getName());
}

}  // namespace engine
