/*
 * Keeps a textured quad in step with the picture a sprite shows, and draws it. Initialisation
 * passes through initWithTexture, which resets the picture state; a frame is then applied by
 * setDisplayFrame. Setting a texture recomputes the texture coordinates in quad_ at once, and a
 * new rect or flip recomputes the positions too. Colour and depth are filled in only when getQuad
 * is called. draw and drawTexelPart turn that quad into corners and texels and share drawQuad for
 * the final call.
 */
#include "engine/sprite/Sprite.h"

#include <algorithm>
#include <utility>

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/SpriteBatch.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture* texture) {
    // No texture gives an empty rect, so a sprite made from a null texture has size 0.
    return texture ? Rect(Point(), texture->getContentSize()) : Rect();
}

}  // namespace

Sprite::Sprite() {
    setDefaultAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

Sprite::~Sprite() {
    safeRelease(texture_);
    safeRelease(shownFrame_);
    safeRelease(program_);
}

Sprite* Sprite::create() {
    Sprite* sprite = new Sprite();
    return autoreleased(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithFile(file, rect));
}

Sprite* Sprite::createWithTexture(Texture* texture) { return createWithTexture(texture, wholeTexture(texture)); }

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    Sprite* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    Sprite* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithSpriteFrameName(name));
}

Sprite* Sprite::createMissing(const std::string& name, const Size& size) {
    Sprite* sprite = create();
    // Set after create, because initialisation clears the name.
    sprite->frameName_ = name;
    sprite->setContentSize(size);
    return sprite;
}

bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

// Resets what an earlier picture left behind, so a sprite can be initialised again; the flips are
// not touched. The offset is cleared before setTextureRect because the positions are computed from
// it.
bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setShaderProgram(ShaderCache::getInstance()->standardProgram());
    blendFunc_ = BlendFunc();
    opacityModifyRgb_ = true;
    unflippedOffset_ = Point();
    frameName_.clear();
    safeRelease(shownFrame_);
    setTexture(texture);
    // Comes after setTexture so that the coordinates are computed from the new rect and the new
    // texture together.
    setTextureRect(rect, false, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // The first call sets the defaults but treats the rect as upright and untrimmed;
    // setDisplayFrame then adds the rotation, offset, original size and name. The reverse order
    // would wipe them.
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect())) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    // An unknown name arrives as a null frame, which initWithSpriteFrame turns into false.
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithFile(file, wholeTexture(texture));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture || !initWithTexture(texture, rect)) return false;
    // Set last, since initWithTexture clears the name.
    frameName_ = file;
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // The coordinates depend on the texture's size as well as the rect, so a different texture
    // needs them recomputed while the same one does not. The rect and content size stay as they
    // are.
    if (texture == texture_) return;
    assignRetained(texture_, texture);
    updateTexCoords();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) {
        warn("Sprite::setDisplayFrame: no frame");
        return;
    }
    assignRetained(shownFrame_, frame);
    // Stored before setTextureRect, whose updatePositions reads it.
    unflippedOffset_ = frame->getOffset();
    setTexture(frame->getTexture());
    // Replaces the coordinates that setTexture has just computed with the previous rect.
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    frameName_ = frame->getName();
}

// Built from the sprite's current values rather than from shownFrame_, so later texture or rect
// changes are included. The offset is the unmirrored one and the flips are not carried over; the
// content size serves as the original size.
SpriteFrame* Sprite::displayFrame() const {
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffset_, getContentSize());
    frame->setName(frameName_);
    return frame;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Compares what is visible, not names or original sizes: two frames with different names but
    // the same region and offset both count as displayed.
    return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == unflippedOffset_;
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, unsigned index) {
    const Animation* animation = AnimationCache::getInstance()->animationByName(animationName);
    // Valid indices end at count - 1; with 4 frames, index 4 warns and the current picture stays.
    if (!animation || index >= animation->getFrames()->count()) {
        warn("Sprite: no frame %u in the animation \"%s\"", index, animationName.c_str());
        return;
    }
    setDisplayFrame(static_cast<AnimationFrame*>(animation->getFrames()->objectAtIndex(index))->getSpriteFrame());
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    // The content size must be set before updatePositions, which centres the rect within it.
    setContentSize(untrimmedSize);
    updateTexCoords();
    updatePositions();
}

void Sprite::setFlipX(bool flip) {
    if (flip == flipX_) return;
    flipX_ = flip;
    // The coordinates mirror the picture inside its quad, and the positions move the quad to the
    // mirrored side of the untrimmed size. A trimmed frame needs both.
    updateTexCoords();
    updatePositions();
}

void Sprite::setFlipY(bool flip) {
    if (flip == flipY_) return;
    flipY_ = flip;
    updateTexCoords();
    updatePositions();
}

void Sprite::setShaderProgram(ShaderProgram* program) { assignRetained(program_, program); }

// The trimmed rect sits in the untrimmed size by the frame's offset from the centre,
// mirrored with the flips.
void Sprite::updatePositions() {
    Point offset = unflippedOffset_;
    if (flipX_) offset.x = -offset.x;
    if (flipY_) offset.y = -offset.y;
    const Size& size = getContentSize();
    // An untrimmed size of 100 by 80 with a 60 by 40 rect and offset (5, -10) places the rect at
    // (25, 10); flipped in x it moves to (15, 10).
    offsetPosition_ = Point(offset.x + (size.width - rect_.size.width) / 2,
                            offset.y + (size.height - rect_.size.height) / 2);
    const float x1 = offsetPosition_.x;
    const float y1 = offsetPosition_.y;
    const float x2 = x1 + rect_.size.width;
    const float y2 = y1 + rect_.size.height;
    // The z written here is a placeholder that getQuad overwrites with the node's vertex z.
    quad_.bl.position = {x1, y1, 0};
    quad_.br.position = {x2, y1, 0};
    quad_.tl.position = {x1, y2, 0};
    quad_.tr.position = {x2, y2, 0};
}

// Texture space runs from the image's top left corner. A turned rect is stored as a
// height × width region, the picture's top edge along its left side.
void Sprite::updateTexCoords() {
    const float wide = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 0;
    const float high = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 0;
    // Also avoids dividing by a zero size below.
    if (wide <= 0 || high <= 0) {
        quad_.bl.texCoords = quad_.br.texCoords = quad_.tl.texCoords = quad_.tr.texCoords = {0, 0};
        return;
    }
    const float scale = contentScale();
    // Points become pixels before the division by the pixel size: at scale 2, x 10 and width 30
    // cover pixels 20 to 80, which is u 0.1 to 0.4 in a texture 200 wide.
    const Rect r(rect_.origin * scale, rect_.size * scale);
    // The region the rect covers in the image; a turned one also turns the flips.
    const Size covered = rectRotated_ ? Size(r.size.height, r.size.width) : r.size;
    float left = r.origin.x / wide;
    float right = (r.origin.x + covered.width) / wide;
    float top = r.origin.y / high;
    float bottom = (r.origin.y + covered.height) / high;
    // In a turned region the picture's vertical axis runs along u, so flipY swaps left and right
    // and flipX swaps top and bottom.
    if (rectRotated_ ? flipY_ : flipX_) std::swap(left, right);
    if (rectRotated_ ? flipX_ : flipY_) std::swap(top, bottom);
    if (rectRotated_) {
        // Unflipped, the picture's left edge lies along the region's top side, with its bottom
        // left corner at the region's top left; its top edge runs down the region's right side.
        quad_.bl.texCoords = {left, top};
        quad_.br.texCoords = {left, bottom};
        quad_.tl.texCoords = {right, top};
        quad_.tr.texCoords = {right, bottom};
    } else {
        // v grows downwards while the node's y grows upwards, so the bottom vertices take the
        // larger v.
        quad_.bl.texCoords = {left, bottom};
        quad_.br.texCoords = {right, bottom};
        quad_.tl.texCoords = {left, top};
        quad_.tr.texCoords = {right, top};
    }
}

// Displayed colour, opacity and z can change without a call to this class, so they are written
// into the mutable quad on each call. The reference is to the sprite's own quad, and later calls
// or setters change what it shows.
const Quad& Sprite::getQuad() const {
    const uint8_t opacity = getDisplayedOpacity();
    const Rgb color = getDisplayedColor();
    // Without premultiplying, the colour keeps its full strength and opacity goes into alpha
    // alone.
    const Rgba rgba = opacityModifyRgb_ ? premultiplied(color, opacity) : Rgba(color.r, color.g, color.b, opacity);
    const float z = getVertexZ();
    for (QuadVertex* vertex : {&quad_.bl, &quad_.br, &quad_.tl, &quad_.tr}) {
        vertex->color = rgba;
        vertex->position.z = z;
    }
    return quad_;
}

void Sprite::draw() {
    Node::draw();
    Renderer* renderer = Renderer::current();
    if (!renderer) return;
    const Image* image = texture_ ? texture_->getImage() : nullptr;
    if (!image) {
        if (!texture_ && frameName_.empty()) return;
        // Named by its frame, else by its texture's file.
        std::string name = frameName_;
        // The texture exists here, as the test above returns when both it and the name are absent.
        // A key "a/b.png" gives "b.png"; without a slash, npos + 1 wraps to 0 and the whole key is
        // used.
        if (name.empty()) name = texture_->getKey().substr(texture_->getKey().find_last_of('/') + 1);
        renderer->drawMissingPicture(getContentSize(), name, getDisplayedOpacity());
        return;
    }
    const Quad& quad = getQuad();
    // Texture coordinates reach texels through the pixels actually held.
    const float wide = static_cast<float>(image->width()), high = static_cast<float>(image->height());
    // A u of 0.25 in an image 512 wide is texel 128.
    auto texel = [&](const QuadVertex& v) { return Point(v.texCoords.u * wide, v.texCoords.v * high); };
    const Point corners[3] = {Point(quad.bl.position.x, quad.bl.position.y), Point(quad.br.position.x, quad.br.position.y),
                              Point(quad.tl.position.x, quad.tl.position.y)};
    const Point texels[3] = {texel(quad.bl), texel(quad.br), texel(quad.tl)};
    drawQuad(*renderer, *image, corners, texels);
}

// Expresses the texel window as fractions s and t of the quad's sides, then cuts corners and
// texels by the same fractions, so the part lines up with the whole picture.
void Sprite::drawTexelPart(int x0, int y0, int x1, int y1) {
    Renderer* renderer = Renderer::current();
    const Image* image = texture_ ? texture_->getImage() : nullptr;
    if (!renderer || !image) {
        // The qualified call avoids virtual dispatch, so an override of draw that uses this method
        // is not entered again. It also runs Node::draw itself, which is why the call further down
        // comes after the fallbacks.
        Sprite::draw();
        return;
    }
    const Quad& quad = getQuad();
    const float wide = static_cast<float>(image->width()), high = static_cast<float>(image->height());
    auto texel = [&](const QuadVertex& v) { return Point(v.texCoords.u * wide, v.texCoords.v * high); };
    const Point bl = texel(quad.bl), br = texel(quad.br), tl = texel(quad.tl);
    // s runs from bl to br along the texture's rows, t from bl to tl along its columns.
    if (br.y != bl.y || tl.x != bl.x || br.x == bl.x || tl.y == bl.y) {
        Sprite::draw();
        return;
    }
    // The divisors are nonzero because the test above has turned away degenerate sides. Clamping
    // cuts the window to the picture.
    auto clampedS = [&](float x) { return std::clamp((x - bl.x) / (br.x - bl.x), 0.0f, 1.0f); };
    auto clampedT = [&](float y) { return std::clamp((y - bl.y) / (tl.y - bl.y), 0.0f, 1.0f); };
    // A flip makes texels run backwards along s or t, so the ends are sorted. With bl.x 80 and
    // br.x 20, the window 20 to 50 gives 1 and 0.5, hence s0 0.5 and s1 1.
    const float s0 = std::min(clampedS(static_cast<float>(x0)), clampedS(static_cast<float>(x1)));
    const float s1 = std::max(clampedS(static_cast<float>(x0)), clampedS(static_cast<float>(x1)));
    const float t0 = std::min(clampedT(static_cast<float>(y0)), clampedT(static_cast<float>(y1)));
    const float t1 = std::max(clampedT(static_cast<float>(y0)), clampedT(static_cast<float>(y1)));
    Node::draw();
    // A window wholly beside the picture clamps both ends to the same value and leaves nothing to
    // draw.
    if (s1 <= s0 || t1 <= t0) return;
    auto at = [&](float s, float t, const Point& origin, const Point& alongS, const Point& alongT) {
        // Starts at the origin corner and goes s along one side and t along the other: s 0.5 on a
        // side from x 0 to 60 gives 30.
        return origin + (alongS - origin) * s + (alongT - origin) * t;
    };
    const Point pbl(quad.bl.position.x, quad.bl.position.y), pbr(quad.br.position.x, quad.br.position.y),
        ptl(quad.tl.position.x, quad.tl.position.y);
    const Point corners[3] = {at(s0, t0, pbl, pbr, ptl), at(s1, t0, pbl, pbr, ptl), at(s0, t1, pbl, pbr, ptl)};
    const Point texels[3] = {at(s0, t0, bl, br, tl), at(s1, t0, bl, br, tl), at(s0, t1, bl, br, tl)};
    drawQuad(*renderer, *image, corners, texels);
}

void Sprite::drawQuad(Renderer& renderer, const Image& image, const Point corners[3], const Point texels[3]) const {
    // A batch's children blend as the batch does.
    const SpriteBatch* batch = dynamic_cast<const SpriteBatch*>(getParent());
    // Without a program the quad is drawn without luminance shading.
    const bool luminance = program_ && program_->getShading() == gl::Shading::kLuminance;
    // One vertex's colour stands for the quad, since getQuad gives all four the same. texture_ is
    // not null here: both callers obtained the image from it.
    renderer.drawTexturedQuad(image, corners, texels, getQuad().bl.color, batch ? batch->getBlendFunc() : blendFunc_,
                              texture_->isAntiAlias(), luminance);
}

void Sprite::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (!frameName_.empty()) fields.addText("frame", frameName_);
    // Flips are listed only when set, so an unflipped sprite adds no flag.
    if (flipX_) fields.addFlag("flipX");
    if (flipY_) fields.addFlag("flipY");
}

}  // namespace engine
