/*
 * Records where a picture lies in a texture, with the geometry in points and in pixels side by
 * side. The create functions lead to one of two init methods, one fed with points and the other
 * with pixels, and each derives the other unit from contentScale() at that moment. Nothing here
 * recomputes the values afterwards, so a later change of scale leaves existing frames as they
 * were.
 */
#include "engine/sprite/SpriteFrame.h"

#include "engine/base/Create.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

SpriteFrame::~SpriteFrame() { safeRelease(texture_); }

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                            const Size& originalSize) {
    SpriteFrame* frame = new SpriteFrame();
    return autoreleased(frame, frame->initWithTexture(texture, rect, rotated, offset, originalSize));
}

SpriteFrame* SpriteFrame::createWithTextureInPixels(Texture* texture, const Rect& rect, bool rotated,
                                                    const Point& offset, const Size& originalSize) {
    SpriteFrame* frame = new SpriteFrame();
    return autoreleased(frame, frame->initWithTextureInPixels(texture, rect, rotated, offset, originalSize));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    // Tested here because initWithTexture accepts a null texture and still succeeds, which would
    // turn an unreadable image into an empty frame.
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

bool SpriteFrame::initWithTexture(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    const float scale = contentScale();
    rect_ = rect;
    // At a content scale of 2, a rect at (10, 20) of 30 x 40 points becomes one at (20, 40) of 60
    // x 80 pixels.
    rectInPixels_ = Rect(rect.origin * scale, rect.size * scale);
    rotated_ = rotated;
    offset_ = offset;
    offsetInPixels_ = offset * scale;
    originalSize_ = originalSize;
    originalSizeInPixels_ = originalSize * scale;
    return true;
}

bool SpriteFrame::initWithTextureInPixels(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                          const Size& originalSize) {
    setTexture(texture);
    const float scale = contentScale();
    rectInPixels_ = rect;
    rect_ = Rect(rect.origin / scale, rect.size / scale);
    rotated_ = rotated;
    offsetInPixels_ = offset;
    offset_ = offset / scale;
    originalSizeInPixels_ = originalSize;
    originalSize_ = originalSize / scale;
    return true;
}

void SpriteFrame::setTexture(Texture* texture) { assignRetained(texture_, texture); }

Object* SpriteFrame::copyWithZone(Zone* zone) {
    SpriteFrame* copy = copyObjectOf<SpriteFrame>(zone);
    // Goes through setTexture so that the copy holds a reference of its own; its destructor
    // releases one, and a plain assignment would leave that release unmatched.
    copy->setTexture(texture_);
    copy->rect_ = rect_;
    copy->rectInPixels_ = rectInPixels_;
    copy->rotated_ = rotated_;
    copy->offset_ = offset_;
    copy->offsetInPixels_ = offsetInPixels_;
    copy->originalSize_ = originalSize_;
    copy->originalSizeInPixels_ = originalSizeInPixels_;
    copy->name_ = name_;
    return copy;
}

}  // namespace engine
