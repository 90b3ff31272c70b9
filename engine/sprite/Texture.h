#pragma once
// A texture as the headless engine keeps it: its pixel size (read from the image
// header), its cache key, its filtering flag and a GL name for the draw recorder.
// Pixels are held only once the draw pass asks for them: a file's texture decodes
// its PNG then; a canvas (a label's text, a render target's picture) holds what was
// drawn into it.

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Image;

class Texture : public Object {
public:
    // The largest texture side that devices offer, in pixels.
    static constexpr float kMaxPixelsSide = 16384;
    // The pixels that `points` at content scale `scale` need along one side, at
    // most kMaxPixelsSide: sizes that come from outside (markup, server texts) can
    // be anything, and a float past the unsigned range must not be cast.
    static unsigned pixelsFor(float points, float scale);

    Texture();
    ~Texture() override;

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

    // ---- pixels, for the draw pass only (premultiplied RGBA, row 0 at the top of
    // texture space)
    // A canvas's pixels, or the decoded file (on the first call; a file that cannot
    // be decoded logs once and stays without). None for a texture that has neither:
    // the picture is missing.
    const Image* getImage();
    // Makes the texture a canvas: pixels of its size that drawing fills, transparent
    // until then (made on the first call to either function).
    void setCanvas();
    bool isCanvas() const { return canvas_; }
    Image* canvasImage();

    // The texture with that GL name, none when there is none (the stand-in GL binds
    // by name, as the grey sprite's draw does).
    static Texture* forName(unsigned name);

private:
    unsigned name_;
    unsigned pixelsWide_ = 0;
    unsigned pixelsHigh_ = 0;
    std::string key_;
    bool antiAlias_ = true;
    bool canvas_ = false;
    bool decodeFailed_ = false;
    std::unique_ptr<Image> image_;
};

}  // namespace engine
