/*
 * Turns drawing calls in node space into pixel polygons for the rasterizer. A frame or a canvas
 * opens a surface with its own transforms, scissors, masks and stencils; the walk pushes state
 * onto the top one, and primitives go through its transform to fillPixels, which takes clip and
 * masks from target(). Unmasked primitives for the frame wait in a batch until endFrame, while
 * those for canvases are drawn at once. Because held primitives read their textures late, a
 * picture must be announced through pictureChanging before its pixels change.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PngFile.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"
#include "engine/sprite/ContentScale.h"
#include "engine/text/TextMetrics.h"

namespace engine {

namespace {

// The missing-picture box: its outline, and its name this many pixels high.
constexpr Rgb kMissingColor{255, 0, 255};
constexpr float kNamePixels = 10;
const char* const kNameFont = "Arial";
// Names of missing pictures kept as text images; the cache starts again past this.
constexpr size_t kMaxNameImages = 256;
// Pictures announced as changing between two frames, at most.
constexpr size_t kMostChangedPictures = 4096;
// Shared by flushWhole and endFrame, so that the frame has the same ground whichever of them draws
// it.
const Rgba kFrameBackground(0, 0, 0, 255);

const BlendFunc kPremultipliedOver{gl_blend::ONE, gl_blend::ONE_MINUS_SRC_ALPHA};

// The pixels whose centres lie in [min, max) on each axis.
raster::PixelRect coveredPixels(float minX, float minY, float maxX, float maxY) {
    // Pixel x has its centre at x + 0.5, so the first one inside is ceil(min - 0.5): 2.5 gives 2,
    // 2.6 gives 3. The same formula on max gives an exclusive end. The clamp keeps huge
    // coordinates within what an int can hold.
    auto edge = [](float v) { return static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1e6f, 1e6f))); };
    return raster::PixelRect{edge(minX), edge(minY), edge(maxX), edge(maxY)};
}

}  // namespace

// The products are computed as int, so they do not overflow a byte, and the division rounds down:
// 100 at opacity 128 gives 50.
Rgba premultiplied(const Rgb& color, uint8_t opacity) {
    return Rgba(static_cast<uint8_t>(color.r * opacity / 255), static_cast<uint8_t>(color.g * opacity / 255),
                static_cast<uint8_t>(color.b * opacity / 255), opacity);
}

// The state of one image being drawn into. Only the innermost mask is handed to the rasterizer, so
// each mask has to include the effect of those around it.
struct Renderer::Surface {
    using Mask = std::unique_ptr<std::vector<uint8_t>>;
    struct Stencil {
        Mask marks;
        int alphaAbove;
    };

    Image* image = nullptr;
    std::vector<AffineTransform> transforms;  // the base first
    std::vector<raster::PixelRect> scissors;  // the whole image first
    std::vector<Mask> masks;                  // in force, innermost last
    std::vector<Stencil> stencils;            // being drawn, innermost last
};

Renderer* Renderer::instance_ = nullptr;
Renderer* Renderer::current_ = nullptr;

Renderer* Renderer::getInstance() {
    if (!instance_) instance_ = new Renderer();
    return instance_;
}

void Renderer::pictureChanging(const Image& picture) {
    if (!instance_) return;
    Renderer& renderer = *instance_;
    // Held primitives that read this picture need its old pixels, so they are drawn before the
    // caller changes them.
    if (renderer.held_.reads(&picture)) {
        renderer.flushWhole();
    }
    // Kept for the next frame's comparison with the last; announced again and
    // again with no frame drawn, they are forgotten with it.
    if (renderer.changed_.size() >= kMostChangedPictures) {
        // Dropping the list loses track of which textures changed, so the last frame must be
        // forgotten too; otherwise the next comparison could keep pixels drawn from old texels.
        renderer.changed_.clear();
        renderer.held_.forgetFrame();
    }
    renderer.changed_.push_back(&picture);
}

void Renderer::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
    current_ = nullptr;
}

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (current_ == this) current_ = nullptr;
}

void Renderer::setDrawingEnabled(bool enabled) {
    enabled_ = enabled;
    // current_ is set only while drawing is enabled and a surface is open; beginSurface and
    // endSurface keep the same rule.
    current_ = enabled_ && depth_ > 0 ? this : nullptr;
}

// ---- surfaces

void Renderer::beginSurface(Image& image, const AffineTransform& base) {
    // Closed surfaces stay in the vector beyond depth_ and are reused. endSurface leaves their
    // transforms and scissors as they were, so both stacks are reset here to a single base entry.
    if (surfaces_.size() <= depth_) surfaces_.emplace_back(new Surface());
    Surface& surface = *surfaces_[depth_++];
    surface.image = &image;
    surface.transforms.assign(1, base);
    surface.scissors.assign(1, raster::PixelRect{0, 0, image.width(), image.height()});
    current_ = enabled_ ? this : nullptr;
}

void Renderer::endSurface() {
    if (depth_ == 0) return;
    Surface& surface = *surfaces_[--depth_];
    // Whatever a clipper left behind goes back to the spares.
    for (Surface::Mask& mask : surface.masks) spareMasks_.push_back(std::move(mask));
    for (Surface::Stencil& stencil : surface.stencils) spareMasks_.push_back(std::move(stencil.marks));
    surface.masks.clear();
    surface.stencils.clear();
    surface.image = nullptr;
    current_ = enabled_ && depth_ > 0 ? this : nullptr;
}

Renderer::Surface* Renderer::top() const { return depth_ > 0 ? surfaces_[depth_ - 1].get() : nullptr; }

void Renderer::beginFrame(const GlView& view) {
    // Held primitives point at their target image, so they are drawn before the frame may be
    // resized.
    held_.flush();
    const int width = std::max(0, static_cast<int>(view.getFrameSize().width));
    const int height = std::max(0, static_cast<int>(view.getFrameSize().height));
    if (frame_.width() != width || frame_.height() != height) frame_.resize(width, height);
    // The clearing waits with the drawing for the end of the frame, which draws
    // only what changed since the last (raster::Batch::flushFrame).
    deferred_ = true;
    // Design points to frame pixels, rows downwards from the top.
    const float sx = view.getScaleX(), sy = view.getScaleY();
    const Point origin = view.getViewPortRect().origin;
    const float designHeight = view.getDesignResolutionSize().height;
    // With a design height of 320, a vertical scale of 2 and no offset, y = 0 lands on pixel row
    // 640 (the bottom edge) and y = 320 on row 0. The negative d is also how drawMissingPicture
    // tells that rows run downwards.
    beginSurface(frame_, AffineTransform::make(sx, 0, 0, -sy, origin.x, designHeight * sy + origin.y));
}

void Renderer::flushWhole() const {
    // The postponed clearing has to come before the held primitives, or it would wipe them out.
    // Once deferred_ is false, later calls in the frame only flush, and endFrame does the same
    // instead of comparing frames.
    if (deferred_) {
        deferred_ = false;
        held_.forgetFrame();
        frame_.fill(kFrameBackground);
    }
    held_.flush();
}

void Renderer::endFrame() {
    if (deferred_) {
        deferred_ = false;
        held_.flushFrame(frame_, kFrameBackground, std::move(changed_));
    } else {
        held_.flush();
    }
    // The vector may have been moved from above; clearing it puts it in a known empty state for
    // the next frame.
    changed_.clear();
    // Render targets left begun by the frame's code stop drawing with it.
    while (depth_ > 0) endSurface();
}

const Image& Renderer::getFrame() const {
    // Asked for in the middle of a frame, this draws everything so far and gives up the reuse of
    // the last frame. After endFrame nothing is deferred or held, so the frame is returned as it
    // stands.
    flushWhole();
    return frame_;
}

bool Renderer::saveFrame(const std::string& path, std::string* error) const {
    return writePng(path, getFrame(), false, error);
}

void Renderer::beginCanvas(Image& image, float pixelsPerPoint) {
    // Comes before the surface opens, because primitives held for the frame may read the picture
    // about to be drawn over.
    pictureChanging(image);
    beginSurface(image, AffineTransform::make(pixelsPerPoint, 0, 0, pixelsPerPoint, 0, 0));
}

void Renderer::endCanvas(const Image& image) {
    Surface* surface = top();
    // endFrame may already have closed this canvas, so a late end must not close a surface that
    // belongs to another image.
    if (surface && surface->image == &image) endSurface();
}

// ---- the walk

const AffineTransform& Renderer::currentTransform() const {
    // Lets callers bind a reference even with no surface open. Otherwise the reference points into
    // the transform stack, so it should not be kept across pushNode or popNode.
    static const AffineTransform identity;
    Surface* surface = top();
    return surface ? surface->transforms.back() : identity;
}

void Renderer::pushNode(const Node& node) {
    if (Surface* surface = top()) {
        surface->transforms.push_back(surface->transforms.back().concat(node.nodeToDrawnParentTransform()));
    }
}

void Renderer::popNode() {
    Surface* surface = top();
    // The base transform stays, so transforms.back() remains valid even after an unmatched pop.
    if (surface && surface->transforms.size() > 1) surface->transforms.pop_back();
}

void Renderer::pushScissor(const Node& node, const Rect& rectInNode) {
    Surface* surface = top();
    if (!surface) return;
    // The node's own transform is added here, so the scissor must be pushed before pushNode is
    // called for the same node. The clip is an upright pixel rectangle, and intersecting it with
    // the one in force means that nested scissors can only shrink it.
    const Rect box = surface->transforms.back().concat(node.nodeToDrawnParentTransform()).applyToRect(rectInNode);
    const raster::PixelRect pixels = coveredPixels(box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY());
    surface->scissors.push_back(surface->scissors.back().intersect(pixels));
}

void Renderer::popScissor() {
    Surface* surface = top();
    if (surface && surface->scissors.size() > 1) surface->scissors.pop_back();
}

void Renderer::beginStencil(float alphaThreshold) {
    Surface* surface = top();
    if (!surface) return;
    Surface::Mask marks;
    if (!spareMasks_.empty()) {
        marks = std::move(spareMasks_.back());
        spareMasks_.pop_back();
    } else {
        marks.reset(new std::vector<uint8_t>());
    }
    // A spare buffer still holds old marks and may have another image's size, so it is resized and
    // zeroed. Widening the width first keeps the product out of int arithmetic.
    marks->assign(static_cast<size_t>(surface->image->width()) * surface->image->height(), 0);
    // Alpha a (0..255) passes a threshold t when a / 255 > t.
    const int alphaAbove = alphaThreshold >= 1 ? -1 : static_cast<int>(std::floor(std::max(alphaThreshold, 0.0f) * 255));
    surface->stencils.push_back(Surface::Stencil{std::move(marks), alphaAbove});
}

// Turns the innermost stencil from a buffer being written into a mask being read. Plain marks were
// drawn under the enclosing mask, which target() passes along with the stencil. Inverting would
// also switch on pixels that the outer mask hides, hence the extra test: an unmarked pixel becomes
// 1 where outer is 1 and stays 0 where outer is 0.
void Renderer::endStencil(bool inverted) {
    Surface* surface = top();
    if (!surface || surface->stencils.empty()) return;
    Surface::Mask marks = std::move(surface->stencils.back().marks);
    surface->stencils.pop_back();
    if (inverted) {
        // Drawn only where the enclosing clipper let the stencil mark.
        const uint8_t* outer = surface->masks.empty() ? nullptr : surface->masks.back()->data();
        uint8_t* m = marks->data();
        const size_t count = marks->size();
        for (size_t i = 0; i < count; ++i) m[i] = static_cast<uint8_t>(!m[i] && (!outer || outer[i]));
    }
    surface->masks.push_back(std::move(marks));
}

// Undoes endStencil, not beginStencil: it drops the innermost mask and keeps its buffer for a
// later stencil.
void Renderer::popStencil() {
    Surface* surface = top();
    if (!surface || surface->masks.empty()) return;
    spareMasks_.push_back(std::move(surface->masks.back()));
    surface->masks.pop_back();
}

// With no surface open the image stays null, so the drawing methods check top() first. Mask and
// stencil can both be set, when a clipper's stencil is drawn inside another clipper.
raster::Target Renderer::target() const {
    raster::Target target;
    Surface* surface = top();
    if (!surface) return target;
    target.image = surface->image;
    target.clip = surface->scissors.back();
    if (!surface->masks.empty()) target.mask = surface->masks.back()->data();
    if (!surface->stencils.empty()) {
        target.stencil = surface->stencils.back().marks->data();
        target.stencilAlphaAbove = surface->stencils.back().alphaAbove;
    }
    return target;
}

// ---- primitives

void Renderer::fillPixels(const Point* pixels, int count, const raster::Paint& paint) {
    const raster::Target to = target();
    if (to.image == &frame_) {
        // add refuses a target with a mask or a stencil and holds nothing then. What was held
        // earlier must reach the frame first, or it would later be painted over this primitive.
        if (held_.add(to, pixels, count, paint)) return;
        // Drawn at once (through a mask): after what the frame holds.
        flushWhole();
    }
    raster::fillPolygon(to, pixels, count, paint);
}

// The corners are bottom left, bottom right and top left in node space, with the texel under each;
// the fourth follows as a parallelogram. The mapping from texels to pixels is inverted here once,
// so that the rasterizer can step through texels pixel by pixel.
void Renderer::drawTexturedQuad(const Image& texture, const Point corners[3], const Point texels[3],
                                const Rgba& color, const BlendFunc& blend, bool linear, bool luminance) {
    if (texture.empty() || !top()) return;
    const AffineTransform& toPixels = currentTransform();
    const Point bl = toPixels.apply(corners[0]);
    const Point br = toPixels.apply(corners[1]);
    const Point tl = toPixels.apply(corners[2]);
    const Point e1 = br - bl, e2 = tl - bl;
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!(std::abs(det) > 1e-9f)) return;  // no area (also NaN)

    // A pixel p is bl + s·e1 + t·e2; its texel is texels[0] + s·(texels[1] − texels[0])
    // + t·(texels[2] − texels[0]). Both are affine in p.
    const float sx = e2.y / det, sy = -e2.x / det, s0 = -(bl.x * e2.y - bl.y * e2.x) / det;
    // For bl = (10, 20), e1 = (4, 0) and e2 = (0, -8), det is -32, giving s = 0.25x - 2.5 and t =
    // -0.125y + 2.5. The quad's middle (12, 16) yields 0.5 for both.
    const float tx = -e1.y / det, ty = e1.x / det, t0 = -(bl.y * e1.x - bl.x * e1.y) / det;
    const Point du = texels[1] - texels[0], dv = texels[2] - texels[0];
    raster::Paint paint;
    paint.color = color;
    paint.texture = &texture;
    // The texel steps du and dv are weighted by how s and t change per pixel. With s as above,
    // texels[0].x = 0 and du.x = 16, dv.x = 0, ux is 4 and u0 is -40, so x = 12 samples u = 8.
    paint.ux = du.x * sx + dv.x * tx;
    paint.uy = du.x * sy + dv.x * ty;
    paint.u0 = texels[0].x + du.x * s0 + dv.x * t0;
    paint.vx = du.y * sx + dv.y * tx;
    paint.vy = du.y * sy + dv.y * ty;
    paint.v0 = texels[0].y + du.y * s0 + dv.y * t0;
    paint.linear = linear;
    paint.luminance = luminance;
    paint.blend = blend;

    // Sampling stays inside the texels the picture spans (a sheet's neighbours stay out).
    const Point far = texels[1] + dv;
    // Flipped or rotated pictures can run backwards through the texels, so the bounds come from
    // all four corners instead of an assumed order.
    float minU = std::min({texels[0].x, texels[1].x, texels[2].x, far.x});
    float maxU = std::max({texels[0].x, texels[1].x, texels[2].x, far.x});
    float minV = std::min({texels[0].y, texels[1].y, texels[2].y, far.y});
    float maxV = std::max({texels[0].y, texels[1].y, texels[2].y, far.y});
    // The small tolerance absorbs float error: an edge at 32.0004 would round up to 33 and let in
    // a neighbour's column, but now gives 32. The intersection then keeps sampling inside the
    // texture.
    paint.texels = raster::PixelRect{static_cast<int>(std::floor(minU + 1e-3f)), static_cast<int>(std::floor(minV + 1e-3f)),
                                     static_cast<int>(std::ceil(maxU - 1e-3f)), static_cast<int>(std::ceil(maxV - 1e-3f))}
                       .intersect(raster::PixelRect{0, 0, texture.width(), texture.height()});

    const Point quad[4] = {bl, br, br + e2, tl};
    fillPixels(quad, 4, paint);
}

void Renderer::fillPolygon(const Point* points, int count, const Rgba& color, const BlendFunc& blend) {
    if (!top() || !points || count < 3) return;
    const AffineTransform& toPixels = currentTransform();
    // The scratch buffer only grows, so it may hold stale points past count; fillPixels is given
    // count, not the buffer's size.
    if (corners_.size() < static_cast<size_t>(count)) corners_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) corners_[i] = toPixels.apply(points[i]);
    raster::Paint paint;
    paint.color = color;
    paint.blend = blend;
    fillPixels(corners_.data(), count, paint);
}

void Renderer::fillRect(const Rect& rect, const Rgba& color, const BlendFunc& blend) {
    const Point corners[4] = {rect.origin, Point(rect.getMaxX(), rect.getMinY()), Point(rect.getMaxX(), rect.getMaxY()),
                              Point(rect.getMinX(), rect.getMaxY())};
    fillPolygon(corners, 4, color, blend);
}

const Image& Renderer::nameImage(const std::string& name) {
    auto found = nameImages_.find(name);
    if (found != nameImages_.end()) return found->second;
    // Reached when a new name finds 256 images kept, so the 257th distinct name empties the cache.
    // Known names have already returned above and never cause this.
    if (nameImages_.size() >= kMaxNameImages) {
        // Held primitives may read them, and new ones may take their places.
        flushWhole();
        held_.forgetFrame();
        nameImages_.clear();
    }
    const float scale = contentScale();
    // Divided by the scale so that the text comes out at the wanted pixel height: at scale 2 the
    // font is 5 points, which is 10 pixels.
    const float fontSize = kNamePixels / scale;
    TextMetrics* metrics = TextMetrics::getInstance();
    const TextLayout layout = metrics->layout(name, kNameFont, fontSize);
    Image& image = nameImages_[name];
    image.resize(static_cast<int>(std::ceil(layout.size.width * scale)), static_cast<int>(std::ceil(layout.size.height * scale)));
    if (!image.empty()) metrics->drawLine(name, kNameFont, fontSize, image, 0, 0);
    return image;
}

void Renderer::drawMissingPicture(const Size& size, const std::string& name, uint8_t opacity) {
    Surface* surface = top();
    // Written as !(x > 0) so that NaN sizes are turned away along with zero and negative ones.
    if (!surface || !(size.width > 0) || !(size.height > 0) || opacity == 0) return;
    const AffineTransform& toPixels = currentTransform();
    const Point corners[4] = {toPixels.apply(Point(0, 0)), toPixels.apply(Point(size.width, 0)),
                              toPixels.apply(Point(size.width, size.height)), toPixels.apply(Point(0, size.height))};
    Point centre;
    for (const Point& corner : corners) centre += corner * 0.25f;

    // Each side one pixel wide, on the inside.
    raster::Paint outline;
    outline.color = premultiplied(kMissingColor, opacity);
    outline.blend = kPremultipliedOver;
    for (int i = 0; i < 4; ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % 4];
        const Point along = b - a;
        const float length = along.length();
        // A side of no length has no direction, and the division below would be by zero.
        if (!(length > 0)) continue;
        Point inward(-along.y / length, along.x / length);
        // The perpendicular may point either way, depending on the transform. For a = (0, 0), b =
        // (10, 0) and centre (5, -4), it starts as (0, 1); the dot product is -4, so it flips to
        // (0, -1), into the box.
        if (inward.dot(centre - a) < 0) inward = -inward;
        const Point side[4] = {a, b, b + inward, a + inward};
        fillPixels(side, 4, outline);
    }

    if (name.empty()) return;
    const Image& text = nameImage(name);
    if (text.empty()) return;
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Point& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // Upright on the screen; in a render target, whose rows run upwards, upright once
    // the picture is shown the right way up.
    const bool rowsDown = surface->transforms.front().d < 0;
    // Whole pixel positions put pixel centres on texel centres, so the text is copied one for one:
    // at x = left + 0.5, u is 0.5.
    const float left = std::floor(minX) + 2;
    const float top = rowsDown ? std::floor(minY) + 1 : std::ceil(maxY) - 1;
    raster::Paint ink;
    ink.color = Rgba(opacity, opacity, opacity, opacity);
    ink.texture = &text;
    ink.ux = 1;
    ink.u0 = -left;
    // With rows downwards v is y - top; with rows upwards it is top - y. For top = 50 in the
    // second case, the row centred at 49.5 reads v = 0.5, the text's first row.
    ink.vy = rowsDown ? 1.0f : -1.0f;
    ink.v0 = rowsDown ? -top : top;
    ink.texels = raster::PixelRect{0, 0, text.width(), text.height()};
    ink.blend = kPremultipliedOver;
    const float textBottom = rowsDown ? top + static_cast<float>(text.height()) : top - static_cast<float>(text.height());
    const Point area[4] = {Point(left, top), Point(left + static_cast<float>(text.width()), top),
                           Point(left + static_cast<float>(text.width()), textBottom), Point(left, textBottom)};
    // Cut to the box, whatever the scissor in force allows.
    surface->scissors.push_back(surface->scissors.back().intersect(coveredPixels(minX, minY, maxX, maxY)));
    fillPixels(area, 4, ink);
    // target() takes the innermost scissor during fillPixels, so the cut to the box can be removed
    // as soon as the call returns.
    surface->scissors.pop_back();
}

}  // namespace engine
