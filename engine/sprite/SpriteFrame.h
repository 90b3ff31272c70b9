#pragma once
// A picture inside a texture: its rectangle, whether the packer turned it by 90°,
// the offset of the trimmed picture from the untrimmed one's centre and the
// untrimmed (original) size. Each value exists in points and in pixels.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture;

class SpriteFrame : public Object {
public:
    SpriteFrame() = default;
    ~SpriteFrame() override;

    // In points; the whole rect untrimmed, no offset. A frame of no texture shows nothing.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                          const Size& originalSize);
    // The same in pixels, as sheets give them.
    static SpriteFrame* createWithTextureInPixels(Texture* texture, const Rect& rect, bool rotated,
                                                  const Point& offset, const Size& originalSize);
    // A rect of an image file's texture (through the texture cache); none when the
    // image cannot be read.
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize);
    virtual bool initWithTextureInPixels(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                                         const Size& originalSize);

    // The picture's rect in the texture, not turned: when rotated, the texture holds
    // it as a height × width region from the same origin.
    const Rect& getRect() const { return rect_; }
    const Rect& getRectInPixels() const { return rectInPixels_; }
    bool isRotated() const { return rotated_; }
    const Point& getOffset() const { return offset_; }
    const Point& getOffsetInPixels() const { return offsetInPixels_; }
    const Size& getOriginalSize() const { return originalSize_; }
    const Size& getOriginalSizeInPixels() const { return originalSizeInPixels_; }
    Texture* getTexture() const { return texture_; }

    // The name the frame cache knows it by; empty for frames made by hand.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    Object* copyWithZone(Zone* zone) override;

private:
    void setTexture(Texture* texture);

    Texture* texture_ = nullptr;
    Rect rect_;
    Rect rectInPixels_;
    bool rotated_ = false;
    Point offset_;
    Point offsetInPixels_;
    Size originalSize_;
    Size originalSizeInPixels_;
    std::string name_;
};

}  // namespace engine
