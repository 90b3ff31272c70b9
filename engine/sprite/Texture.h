#pragma once
// A texture as the headless engine keeps it: its pixel size (read from the image
// header), its cache key, its filtering flag and a GL name for the draw recorder.
// No pixels are held.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture : public Object {
public:
    Texture();

    // Autoreleased. An empty key means "not in the texture cache".
    static Texture* createWithPixelSize(unsigned pixelsWide, unsigned pixelsHigh, const std::string& key = "");
    virtual bool initWithPixelSize(unsigned pixelsWide, unsigned pixelsHigh, const std::string& key);

    unsigned getPixelsWide() const { return pixelsWide_; }
    unsigned getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSizeInPixels() const;
    // In points: the pixel size over the content scale factor.
    Size getContentSize() const;

    // The texture cache's key (the resolved file path), or empty.
    const std::string& getKey() const { return key_; }
    // The name that binding it passes to the recorder.
    unsigned getName() const { return name_; }

    // Linear filtering (the default) or nearest.
    bool isAntiAlias() const { return antiAlias_; }
    void setAntiAliasTexParameters() { antiAlias_ = true; }
    void setAliasTexParameters() { antiAlias_ = false; }

private:
    unsigned name_;
    unsigned pixelsWide_ = 0;
    unsigned pixelsHigh_ = 0;
    std::string key_;
    bool antiAlias_ = true;
};

}  // namespace engine
