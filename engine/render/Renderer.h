#pragma once
// The draw pass. Drawing is off unless a test, a benchmark or the host turns it on;
// off, nothing here runs and a frame costs only its visit. On, the director's visit
// of the running scene is drawn into an RGBA frame of the GL view's frame size, and
// a render target's visits into its own texture:
//
// - The visit order is the drawing order: a node's children below z 0, the node,
//   the rest; each node's transform (anchor, scale, rotation, skew, position, and
//   its camera's turn as a squash, Camera.h) on top of its parent's. Design points
//   reach frame pixels through the resolution policy (scale and viewport of the GL
//   view).
// - Each node class draws itself in its draw() with the primitives below, in its
//   own space: textured parallelograms, filled polygons, the missing-picture box.
// - Fragments are colour × texel (premultiplied textures) or, for the grey program,
//   the texel's luminance; they blend by the node's GL blend factors.
// - Clipping nodes draw their stencil into a mask first (pixels whose alpha passes
//   the threshold, or every covered pixel), then their children where the mask is
//   set (or, inverted, where it is not). Scroll views cut to their view rectangle.
// - A render target's picture is stored as GL stores one: its first row is the
//   bottom of what was drawn, so a sprite showing the texture shows it upside down
//   unless flipped (the target's own sprite is).
//
// GL thread only. The renderer is a resettable singleton like the engine's caches.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Raster.h"

namespace engine {

class GlView;
class Node;

// A displayed colour at an opacity, as premultiplied textures take their tint.
Rgba premultiplied(const Rgb& color, uint8_t opacity);

class Renderer {
public:
    static Renderer* getInstance();
    static void destroyInstance();

    // The renderer while drawing is on and a frame or a render target is being
    // drawn; none otherwise. Node::visit asks this and nothing else.
    static Renderer* current() { return current_; }
    // False also when there is no renderer.
    static bool isDrawingEnabled() { return instance_ && instance_->enabled_; }

    void setDrawingEnabled(bool enabled);

    // The frame's primitives are held and drawn together (raster::Batch), so a
    // picture they read must be announced before it changes or goes: what is held
    // is drawn first.
    static void pictureChanging(const Image& picture);

    // ---- the director's frame: cleared to opaque black at the start. Its
    // primitives are drawn when it ends, and only where they differ from the last
    // frame's; a primitive drawn through a mask, or a look at the frame before it
    // ends, draws the frame whole.
    void beginFrame(const GlView& view);
    void endFrame();
    // The last frame drawn; empty before the first. Asked while a frame is being
    // drawn, what has been drawn so far.
    const Image& getFrame() const;
    // The last frame as an opaque PNG.
    bool saveFrame(const std::string& path, std::string* error = nullptr) const;

    // ---- a render target's picture; points become `pixelsPerPoint` pixels, the
    // first row is the bottom. Nests. Ending a picture that is not the one being
    // drawn (its frame ended first) does nothing.
    void beginCanvas(Image& image, float pixelsPerPoint);
    void endCanvas(const Image& image);

    // ---- the walk (Node::visit and the classes that visit their own way)
    void pushNode(const Node& node);
    void popNode();
    // Cuts what is drawn until popScissor to the rectangle, in the space that
    // `node` places its content in (within any scissor already set).
    void pushScissor(const Node& node, const Rect& rectInNode);
    void popScissor();
    // Between beginStencil and endStencil the stencil is drawn: nothing reaches the
    // picture, covered pixels mark the mask (those whose alpha is above the
    // threshold; with a threshold of 1 or more, all). Until popStencil, what is drawn
    // shows where the mask is set, or where it is not when inverted, and only where
    // an enclosing clipper lets it.
    void beginStencil(float alphaThreshold);
    void endStencil(bool inverted);
    void popStencil();

    // ---- primitives, in the space of the node being drawn
    // A textured parallelogram: `corners` bottom left, bottom right, top left (the
    // fourth follows) and the texel each shows, in texels from the texture's top
    // left corner. Sampling stays inside the texels the corners span.
    void drawTexturedQuad(const Image& texture, const Point corners[3], const Point texels[3], const Rgba& color,
                          const BlendFunc& blend, bool linear, bool luminance);
    void fillPolygon(const Point* points, int count, const Rgba& color, const BlendFunc& blend);
    void fillRect(const Rect& rect, const Rgba& color, const BlendFunc& blend);
    // A picture that cannot be shown: the rectangle (0, 0, size) outlined, with the
    // name in small text in its top left corner.
    void drawMissingPicture(const Size& size, const std::string& name, uint8_t opacity);

    // The node's transform to the pixels being drawn.
    const AffineTransform& currentTransform() const;

    ~Renderer();

private:
    struct Surface;

    Renderer();
    void beginSurface(Image& image, const AffineTransform& base);
    void endSurface();
    Surface* top() const;
    raster::Target target() const;
    void fillPixels(const Point* pixels, int count, const raster::Paint& paint);
    // Draws what is held now: the frame's clearing first when it waits still, and
    // then the frame's primitives whole.
    void flushWhole() const;
    const Image& nameImage(const std::string& name);

    bool enabled_ = false;
    mutable Image frame_;
    // The frame's primitives not drawn yet; drawn by whatever needs the frame.
    mutable raster::Batch held_;
    // The frame is not cleared yet: it is drawn over the last when it ends.
    mutable bool deferred_ = false;
    // Pictures announced as changing since the last frame ended.
    std::vector<const Image*> changed_;
    // Reused from frame to frame: nothing is allocated per frame once warm.
    std::vector<std::unique_ptr<Surface>> surfaces_;
    size_t depth_ = 0;
    std::vector<std::unique_ptr<std::vector<uint8_t>>> spareMasks_;
    std::vector<Point> corners_;  // a polygon's corners in pixels
    std::unordered_map<std::string, Image> nameImages_;

    static Renderer* instance_;
    static Renderer* current_;
};

}  // namespace engine
