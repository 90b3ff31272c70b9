#pragma once
// A textured rectangle: a texture, the rect of it that shows (maybe turned by the
// packer and trimmed), flips, blend function and shader program. The quad that a
// draw would send is kept current, so code that draws by hand (the grey sprite)
// reads the same vertices the engine would. Anchor (0.5, 0.5); colour and opacity
// cascade to its children.
//
// Drawn, it shows its quad from the texture's pixels with its blend function (a
// batch's children with the batch's) and program. A sprite whose picture is
// missing (a texture without decodable pixels, or a frame name without a texture)
// shows an outlined box of its size with the frame name (or the texture's file
// name); a sprite with neither texture nor name is a plain container and shows
// nothing.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Renderer;
class ShaderProgram;
class SpriteFrame;
class Texture;

// One vertex as GL reads it: position (3 floats), colour (4 bytes), texture
// coordinates (2 floats); 24 bytes.
struct QuadVertex {
    struct Position {
        float x, y, z;
    } position;
    Rgba color;
    struct TexCoords {
        float u, v;
    } texCoords;
};
static_assert(sizeof(QuadVertex) == 24, "a quad vertex is 24 bytes");
static_assert(offsetof(QuadVertex, color) == 12 && offsetof(QuadVertex, texCoords) == 16,
              "attribute offsets as GL is told");

// Bottom left, bottom right, top left, top right: the triangle strip order.
struct Quad {
    QuadVertex bl, br, tl, tr;
};

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    // No texture, size 0.
    static Sprite* create();
    // The whole image, or a rect of it (points); none when the image cannot be read.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    // None for no frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // None for a name the frame cache does not know, without a log line.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // Stands for a picture that could not be read: no texture, `size` and `name`,
    // so that, drawn, it shows the outlined box of that size with the name.
    static Sprite* createMissing(const std::string& name, const Size& size);

    bool init() override;
    // Every way of making a sprite ends here: the texture (may be none) and the rect
    // of it to show, the standard program and blend function, no offset.
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);

    // ---- picture
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_; }
    // Shows the frame: its texture, rect, offset and original size, and its name.
    // The frame is retained while shown, so the frame cache counts it as in use.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // A new autoreleased frame of what the sprite shows now.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Frame `index` of a cached animation; a warning when there is none.
    void setDisplayFrameWithAnimationName(const std::string& animationName, unsigned index);
    // The name of the frame (or the file) shown; empty when made otherwise.
    const std::string& getFrameName() const { return frameName_; }

    // The rect (points) of the texture that shows; the content size becomes the
    // untrimmed size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // Where the trimmed picture sits inside the untrimmed size.
    const Point& getOffsetPosition() const { return offsetPosition_; }

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // ---- drawing state
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    // Retained.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return program_; }
    // Colours premultiplied by the opacity (the default, for premultiplied textures).
    void setOpacityModifyRGB(bool modify) { opacityModifyRgb_ = modify; }
    bool isOpacityModifyRGB() const { return opacityModifyRgb_; }
    // Current vertices; colours and z as displayed now.
    const Quad& getQuad() const;

    void draw() override;

    void describe(DumpFields& fields) const override;

protected:
    void setFrameName(const std::string& name) { frameName_ = name; }
    // Draws the part of the sprite's picture within texels [x0, x1) x [y0, y1) of its
    // texture (rows from the top), sampled as the whole picture is: what draw()
    // draws there. The whole picture when its texels do not run along the quad's
    // sides (a frame turned in its sheet).
    void drawTexelPart(int x0, int y0, int x1, int y1);

private:
    void updatePositions();
    void updateTexCoords();
    // The picture's parallelogram of `corners` (bottom left, bottom right, top left)
    // sampled at `texels`, in the sprite's colour, blend and program.
    void drawQuad(Renderer& renderer, const Image& image, const Point corners[3], const Point texels[3]) const;

    Texture* texture_ = nullptr;
    SpriteFrame* shownFrame_ = nullptr;
    ShaderProgram* program_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    Point unflippedOffset_;  // the frame's offset from the untrimmed centre
    Point offsetPosition_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool opacityModifyRgb_ = true;
    BlendFunc blendFunc_;
    std::string frameName_;
    mutable Quad quad_{};
};

}  // namespace engine
