#pragma once
// The software rasterizer under the draw pass: fills polygons given in a target's
// pixels, span by span, with a flat colour or a texture mapped affinely, and blends
// them by GL's blend factors. Each primitive picks its shading and blending once;
// the inner loops make no calls per pixel. Spans are cut to the clip first; a span
// that shows its texels one for one blends straight from the texture; bilinear
// sampling along level rows and the common blends run on several pixels at once
// (SSE2 where the compiler targets it, one pixel at a time elsewhere), with runs of
// clear fragments skipped and runs of opaque ones copied; a picture whose texels
// are all alike is filled as a flat colour. Every path gives the bytes of the
// one-pixel arithmetic.
//
// A pixel is covered when its centre lies inside the polygon (even-odd), edges
// half-open, so polygons that share an edge (a nine-slice's pieces, a quad's two
// halves) neither overlap nor leave a gap.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {
namespace raster {

// Whole pixels [x0, x1) × [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect intersect(const PixelRect& o) const;
};

// Where a primitive's pixels go.
struct Target {
    Image* image = nullptr;
    // Pixels outside it are left alone (the image's bounds, maybe a scissor).
    PixelRect clip;
    // One byte per image pixel; 0 hides the pixel. None: every pixel shows.
    const uint8_t* mask = nullptr;
    // While a stencil is being drawn: covered pixels whose fragment passes the alpha
    // test are marked 1 here, and the image is left alone.
    uint8_t* stencil = nullptr;
    // A fragment marks the stencil when its alpha (0..255) is above this; -1 lets
    // every covered pixel mark it.
    int stencilAlphaAbove = -1;
};

// What a covered pixel gets: the colour times the texel (or, for the luminance
// program, the texel's luminance with its alpha), blended into the target.
struct Paint {
    Rgba color;
    const Image* texture = nullptr;
    // The texel under a pixel centre (x, y): u = ux·x + uy·y + u0, v = vx·x + vy·y + v0,
    // in texels from the texture's top left corner.
    float ux = 0, uy = 0, u0 = 0;
    float vx = 0, vy = 0, v0 = 0;
    // Sampling stays inside these texels (the frame's own rectangle in a sheet).
    PixelRect texels;
    bool linear = false;
    bool luminance = false;
    BlendFunc blend;
};

void fillPolygon(const Target& target, const Point* corners, int count, const Paint& paint);

// Primitives for one picture held back and drawn together, in order, each without
// the pixels that a later one covers with fragments that replace whatever lies
// beneath (alpha 255 under the usual blends): pictures hidden under opaque art cost
// nothing. Covers are sought where that pays: flat opaque fills, and magnified
// pictures' opaque texels, over pictures drawn before them. The picture comes out
// byte for byte as drawing each at once makes it, so the textures held primitives
// read must stay as they are until flush(). Primitives into a mask or a stencil are
// not held.
//
// A picture drawn afresh as a frame, again and again (the director's frame), is
// drawn with flushFrame: the primitives of the last frame are kept, and only the
// pixels that a primitive which came, went or changed may reach are drawn again.
class Batch {
public:
    // False, holding nothing, when the target has a mask or a stencil. A primitive for
    // another picture than the ones held draws those first.
    bool add(const Target& target, const Point* corners, int count, const Paint& paint);
    bool empty() const { return primitives_.empty(); }
    // True when a held primitive reads `texture`.
    bool reads(const Image* texture) const;
    // Draws what is held and lets it go.
    void flush();

    // Draws what is held as the next frame of `image`: the picture comes out byte
    // for byte as filling it with `background` and flushing makes it. When the
    // last frame drawn this way is what the picture holds (nothing drew into it
    // since), only the pixels where the two frames' primitives differ are drawn
    // again; a primitive that reads a texture in `changed` (pictures whose pixels
    // changed, or which went, since that frame) differs from any other. The held
    // primitives are kept as the last frame, and let go.
    void flushFrame(Image& image, const Rgba& background, std::vector<const Image*> changed);
    // The next flushFrame draws its picture whole.
    void forgetFrame();

private:
    struct Held {
        Target target;
        Paint paint;
        size_t firstCorner;
        int cornerCount;
    };
    // Pixels [x0, x1) of `row` still to draw, and the texel (16.16 fixed point)
    // their span samples at x0.
    struct Piece {
        int row, x0, x1;
        int32_t u, v;
    };
    // Draws the held primitives' pixels inside `window` and no others.
    void draw(Image& image, const PixelRect& window);
    // Whether held primitive n is primitive l of the last frame, its texture unchanged
    // (`changed` sorted).
    bool sameAsLast(size_t n, size_t l, const std::vector<const Image*>& changed) const;

    std::vector<Held> primitives_;
    std::vector<Point> corners_;
    // Reused from flush to flush: per row of the picture, the runs [a, b) that the
    // primitives after the one at hand cover, in order.
    std::vector<std::vector<std::pair<int, int>>> covered_;
    std::vector<Piece> pieces_;
    std::vector<size_t> firstPiece_;

    // The last frame: its primitives, and the picture it was drawn into, as large
    // as it was then.
    std::vector<Held> last_;
    std::vector<Point> lastCorners_;
    bool lastValid_ = false;
    const Image* lastImage_ = nullptr;
    int lastWidth_ = 0, lastHeight_ = 0;
    std::vector<PixelRect> damage_;
};

}  // namespace raster
}  // namespace engine
