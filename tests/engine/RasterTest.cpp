// The rasterizer against its one-pixel arithmetic: random polygons, paints, blends,
// clips, masks and stencils drawn by raster::fillPolygon, random stacks of
// primitives drawn through raster::Batch (which leaves out what later opaque art
// covers), and random frames drawn again over the last (which draw only where
// primitives came, went or changed) must give the bytes that shading and blending
// each pixel on its own gives. The reference below is written from the rules (coverage of pixel centres,
// 16.16 texel steps from each span's first pixel, bilinear weights of 8 bits,
// products of bytes rounded to the nearest), not from the rasterizer's fast paths.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Raster.h"

using namespace engine;

namespace {

int mul255(int a, int b) {
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

int32_t fixed(double v) { return static_cast<int32_t>(std::lround(std::clamp(v, -30000.0, 30000.0) * 65536)); }

struct Texel {
    int c[4];
};

Texel texelOf(const Image& image, int x, int y) {
    const uint8_t* p = image.row(y) + x * 4;
    return Texel{{p[0], p[1], p[2], p[3]}};
}

Texel lerp(const Texel& a, const Texel& b, int w) {
    Texel out;
    for (int k = 0; k < 4; ++k) out.c[k] = (a.c[k] * (256 - w) + b.c[k] * w) >> 8;
    return out;
}

int factor(unsigned f, const Texel& s, const Texel& d, int k) {
    using namespace gl_blend;
    switch (f) {
        case ZERO: return 0;
        case ONE: return 255;
        case SRC_COLOR: return s.c[k];
        case ONE_MINUS_SRC_COLOR: return 255 - s.c[k];
        case SRC_ALPHA: return s.c[3];
        case ONE_MINUS_SRC_ALPHA: return 255 - s.c[3];
        case DST_ALPHA: return d.c[3];
        case ONE_MINUS_DST_ALPHA: return 255 - d.c[3];
        case DST_COLOR: return d.c[k];
        case ONE_MINUS_DST_COLOR: return 255 - d.c[k];
        default: return 255;
    }
}

// GL's blend equation, clamped; a fully clear fragment leaves the destination under
// the blends whose source factor is zero at alpha zero or that add it.
Texel blend(const Texel& s, const Texel& d, const BlendFunc& f) {
    using namespace gl_blend;
    const bool keepsOnClear = !(f.src == ONE && f.dst == ZERO) &&
                              ((f.src == ONE && f.dst == ONE_MINUS_SRC_ALPHA) ||
                               (f.src == SRC_ALPHA && f.dst == ONE_MINUS_SRC_ALPHA) ||
                               (f.src == SRC_ALPHA && f.dst == ONE) || (f.src == ONE && f.dst == ONE));
    if (keepsOnClear && s.c[0] == 0 && s.c[1] == 0 && s.c[2] == 0 && s.c[3] == 0) return d;
    Texel out;
    for (int k = 0; k < 4; ++k) {
        out.c[k] = std::min(255, mul255(s.c[k], factor(f.src, s, d, k)) + mul255(d.c[k], factor(f.dst, s, d, k)));
    }
    return out;
}

Texel fragment(const raster::Paint& paint, int32_t u, int32_t v) {
    if (!paint.texture) return Texel{{paint.color.r, paint.color.g, paint.color.b, paint.color.a}};
    const Image& image = *paint.texture;
    const int minX = paint.texels.x0, maxX = paint.texels.x1 - 1, minY = paint.texels.y0, maxY = paint.texels.y1 - 1;
    auto cx = [&](int x) { return std::clamp(x, minX, maxX); };
    auto cy = [&](int y) { return std::clamp(y, minY, maxY); };
    Texel t;
    if (!paint.linear) {
        t = texelOf(image, cx(u >> 16), cy(v >> 16));
    } else {
        const int tx = u >> 16, ty = v >> 16, wx = (u >> 8) & 0xFF, wy = (v >> 8) & 0xFF;
        t = lerp(lerp(texelOf(image, cx(tx), cy(ty)), texelOf(image, cx(tx + 1), cy(ty)), wx),
                 lerp(texelOf(image, cx(tx), cy(ty + 1)), texelOf(image, cx(tx + 1), cy(ty + 1)), wx), wy);
    }
    if (paint.luminance) {
        const int grey = (t.c[0] * 299 + t.c[1] * 587 + t.c[2] * 114 + 500) / 1000;
        return Texel{{grey, grey, grey, t.c[3]}};
    }
    const int tint[4] = {paint.color.r, paint.color.g, paint.color.b, paint.color.a};
    for (int k = 0; k < 4; ++k) t.c[k] = mul255(t.c[k], tint[k]);
    return t;
}

// Pixel by pixel: the rows and columns whose centres the polygon covers (even-odd,
// edges half-open), each pixel's texel stepped from its span's first pixel.
void referenceFill(const raster::Target& target, const std::vector<Point>& corners, const raster::Paint& paint) {
    Image& image = *target.image;
    if (paint.texture && paint.texels.empty()) return;
    const raster::PixelRect clip = target.clip.intersect(raster::PixelRect{0, 0, image.width(), image.height()});
    const int count = static_cast<int>(corners.size());
    const int32_t du = fixed(paint.ux), dv = fixed(paint.vx);
    const double shift = paint.linear ? 0.5 : 0.0;
    for (int row = clip.y0; row < clip.y1; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        std::vector<float> xs;
        for (int i = 0; i < count; ++i) {
            const Point& p = corners[i];
            const Point& q = corners[(i + 1) % count];
            if ((p.y <= y) == (q.y <= y)) continue;
            xs.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int x0 = std::max(clip.x0, static_cast<int>(std::ceil(xs[k] - 0.5f)));
            const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(xs[k + 1] - 0.5f)));
            const double cx = x0 + 0.5, cy = row + 0.5;
            int32_t u = fixed(paint.ux * cx + paint.uy * cy + paint.u0 - shift);
            int32_t v = fixed(paint.vx * cx + paint.vy * cy + paint.v0 - shift);
            for (int x = x0; x < x1; ++x, u += du, v += dv) {
                const size_t at = static_cast<size_t>(row) * image.width() + x;
                if (target.mask && !target.mask[at]) continue;
                const Texel s = fragment(paint, u, v);
                if (target.stencil) {
                    if (s.c[3] > target.stencilAlphaAbove) target.stencil[at] = 1;
                    continue;
                }
                uint8_t* p = image.row(row) + x * 4;
                const Texel out = blend(s, Texel{{p[0], p[1], p[2], p[3]}}, paint.blend);
                for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(out.c[c]);
            }
        }
    }
}

// Random art with what the fast paths look for: opaque blocks, clear blocks, soft
// edges, flat pictures.
class Pictures {
public:
    explicit Pictures(unsigned seed) : random_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    bool chance(int percent) { return pick(0, 99) < percent; }

    Image texture() {
        Image image(pick(1, 24), pick(1, 20));
        const int kind = pick(0, 9);
        const uint8_t flat[4] = {static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                                 static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(chance(50) ? 255 : pick(0, 255))};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                uint8_t* p = image.row(y) + x * 4;
                if (kind == 0) {
                    std::copy(flat, flat + 4, p);
                    continue;
                }
                // Blocks of 4 x 4 texels: opaque, clear or soft; premultiplied.
                const int block = ((x / 4) * 7 + (y / 4) * 13 + kind) % 5;
                const int alpha = block == 0 ? 0 : block <= 2 ? 255 : pick(0, 255);
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(mul255(pick(0, 255), alpha));
                p[3] = static_cast<uint8_t>(alpha);
            }
        }
        return image;
    }

    void scribble(Image& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                for (int c = 0; c < 4; ++c) image.row(y)[x * 4 + c] = static_cast<uint8_t>(pick(0, 255));
            }
        }
    }

    BlendFunc blendFunc() {
        using namespace gl_blend;
        static const BlendFunc kinds[] = {{ONE, ONE_MINUS_SRC_ALPHA}, {SRC_ALPHA, ONE_MINUS_SRC_ALPHA}, {SRC_ALPHA, ONE},
                                          {ONE, ONE},           {ONE, ZERO},                         {DST_COLOR, ZERO},
                                          {ONE_MINUS_DST_ALPHA, ONE}};
        return kinds[chance(60) ? 0 : pick(0, 6)];
    }

    Rgba color() {
        switch (pick(0, 3)) {
            case 0:
            case 1: return Rgba(255, 255, 255, 255);
            case 2: {
                const uint8_t a = static_cast<uint8_t>(pick(0, 255));
                return Rgba(a, a, a, a);
            }
            default:
                return Rgba(static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(pick(0, 255)),
                            static_cast<uint8_t>(pick(0, 255)), static_cast<uint8_t>(chance(50) ? 255 : pick(0, 255)));
        }
    }

    // A parallelogram over a frame of about w x h pixels, with the paint that maps
    // the texels `texels` on it, as the renderer's quads are: mostly upright,
    // shown one for one, magnified or shrunk, flipped; sometimes turned.
    void quad(const Image* texture, int w, int h, std::vector<Point>& corners, raster::Paint& paint) {
        static const float scales[] = {1, 1, 0.5f, 2, 2, 1.111f, 0.9f, 3};
        float sx = scales[pick(0, 7)], sy = chance(70) ? sx : scales[pick(0, 7)];
        if (chance(20)) sx = -sx;
        if (chance(10)) sy = -sy;
        const bool turned = chance(15);
        const float angle = turned ? real(-3.1f, 3.1f) : 0;
        // Texel = ux·x + uy·y + u0: the inverse of pixel = origin + texel·scale, turned.
        const float c = std::cos(angle), s = std::sin(angle);
        const float ox = static_cast<float>(pick(-8, w)) + (chance(50) ? 0 : real(0, 1)) + (chance(30) ? 0.5f : 0);
        const float oy = static_cast<float>(pick(-8, h)) + (chance(50) ? 0 : real(0, 1));
        paint.ux = c / sx;
        paint.uy = s / sx;
        paint.vx = -s / sy;
        paint.vy = c / sy;
        if (!turned) paint.uy = paint.vx = 0;
        paint.u0 = -(paint.ux * ox + paint.uy * oy) + static_cast<float>(pick(0, 4));
        paint.v0 = -(paint.vx * ox + paint.vy * oy) + static_cast<float>(pick(0, 4));
        paint.texture = texture;
        if (texture) {
            const int x0 = pick(0, texture->width() - 1), y0 = pick(0, texture->height() - 1);
            paint.texels = raster::PixelRect{x0, y0, pick(x0 + 1, texture->width()), pick(y0 + 1, texture->height())};
        }
        // The corners where texels 0 and the frame's far corner fall, in pixels.
        const float tw = static_cast<float>(texture ? paint.texels.x1 - paint.texels.x0 + 4 : pick(1, 30));
        const float th = static_cast<float>(texture ? paint.texels.y1 - paint.texels.y0 + 4 : pick(1, 30));
        const Point o(ox, oy), ex(c * sx * tw, s * sx * tw), ey(-s * sy * th, c * sy * th);
        corners = {o, o + ex, o + ex + ey, o + ey};
        if (chance(10)) corners = {o, o + ex, o + ey * 0.5f + ex * 0.3f};  // a triangle
    }

    std::mt19937 random_;
};

struct Case {
    raster::Paint paint;
    std::vector<Point> corners;
    raster::PixelRect clip;
};

Case randomCase(Pictures& pictures, const std::vector<Image>& textures, int w, int h) {
    Case made;
    const Image* texture =
        pictures.chance(80) ? &textures[static_cast<size_t>(pictures.pick(0, static_cast<int>(textures.size()) - 1))]
                            : nullptr;
    pictures.quad(texture, w, h, made.corners, made.paint);
    made.paint.color = pictures.color();
    made.paint.blend = pictures.blendFunc();
    made.paint.linear = pictures.chance(70);
    made.paint.luminance = texture && pictures.chance(10);
    made.clip = pictures.chance(80) ? raster::PixelRect{0, 0, w, h}
                                    : raster::PixelRect{pictures.pick(0, w / 2), pictures.pick(0, h / 2),
                                                        pictures.pick(w / 2, w), pictures.pick(h / 2, h)};
    return made;
}

std::vector<Image> textures(Pictures& pictures) {
    std::vector<Image> made;
    for (int i = 0; i < 12; ++i) made.push_back(pictures.texture());
    return made;
}

// The first pixel that differs, or -1.
long firstDifference(const Image& a, const Image& b) {
    for (size_t i = 0; i < a.byteSize(); ++i) {
        if (a.data()[i] != b.data()[i]) return static_cast<long>(i / 4);
    }
    return -1;
}

TEST(RasterTest, RandomPolygonsGiveTheBytesOfThePixelByPixelArithmetic) {
    constexpr int kWidth = 48, kHeight = 40;
    Pictures pictures(20261227);
    const std::vector<Image> art = textures(pictures);
    for (int n = 0; n < 6000; ++n) {
        Case drawn = randomCase(pictures, art, kWidth, kHeight);
        Image fast(kWidth, kHeight);
        pictures.scribble(fast);
        Image expected = fast;
        std::vector<uint8_t> mask, marks(static_cast<size_t>(kWidth) * kHeight, 0), expectedMarks = marks;
        raster::Target target{&fast, drawn.clip};
        if (pictures.chance(15)) {
            for (int i = 0; i < kWidth * kHeight; ++i) mask.push_back(static_cast<uint8_t>(pictures.chance(60)));
            target.mask = mask.data();
        }
        const bool stencil = pictures.chance(10);
        if (stencil) {
            target.stencil = marks.data();
            target.stencilAlphaAbove = pictures.chance(30) ? -1 : pictures.pick(0, 254);
        }
        raster::Target reference = target;
        reference.image = &expected;
        reference.stencil = stencil ? expectedMarks.data() : nullptr;
        raster::fillPolygon(target, drawn.corners.data(), static_cast<int>(drawn.corners.size()), drawn.paint);
        referenceFill(reference, drawn.corners, drawn.paint);
        ASSERT_EQ(firstDifference(fast, expected), -1) << "case " << n;
        ASSERT_EQ(marks, expectedMarks) << "case " << n;
    }
}

TEST(RasterTest, ABatchGivesTheBytesOfItsPrimitivesDrawnOneAfterAnother) {
    constexpr int kWidth = 64, kHeight = 48;
    Pictures pictures(1227);
    const std::vector<Image> art = textures(pictures);
    raster::Batch batch;
    for (int n = 0; n < 1500; ++n) {
        Image held(kWidth, kHeight);
        pictures.scribble(held);
        Image expected = held;
        const int count = pictures.pick(1, 14);
        for (int i = 0; i < count; ++i) {
            Case drawn = randomCase(pictures, art, kWidth, kHeight);
            // Opaque art often, so that later primitives hide earlier ones.
            if (pictures.chance(40)) drawn.paint.color = Rgba(255, 255, 255, 255);
            if (pictures.chance(40)) drawn.paint.blend = BlendFunc{};
            const raster::Target target{&held, drawn.clip};
            ASSERT_TRUE(batch.add(target, drawn.corners.data(), static_cast<int>(drawn.corners.size()), drawn.paint));
            raster::Target reference = target;
            reference.image = &expected;
            referenceFill(reference, drawn.corners, drawn.paint);
        }
        batch.flush();
        ASSERT_TRUE(batch.empty());
        ASSERT_EQ(firstDifference(held, expected), -1) << "stack " << n;
    }
}

TEST(RasterTest, ABatchHoldsNothingDrawnThroughAMaskOrIntoAStencilAndKnowsTheTexturesItReads) {
    Image picture(8, 8), texture(2, 2), other(2, 2);
    std::vector<uint8_t> mask(64, 1);
    const Point corners[4] = {Point(0, 0), Point(8, 0), Point(8, 8), Point(0, 8)};
    raster::Paint paint;
    paint.texture = &texture;
    paint.texels = raster::PixelRect{0, 0, 2, 2};
    paint.ux = paint.vy = 0.25f;
    raster::Batch batch;
    raster::Target masked{&picture, raster::PixelRect{0, 0, 8, 8}, mask.data()};
    EXPECT_FALSE(batch.add(masked, corners, 4, paint));
    raster::Target stencil{&picture, raster::PixelRect{0, 0, 8, 8}, nullptr, mask.data()};
    EXPECT_FALSE(batch.add(stencil, corners, 4, paint));
    EXPECT_TRUE(batch.empty());
    EXPECT_TRUE(batch.add(raster::Target{&picture, raster::PixelRect{0, 0, 8, 8}}, corners, 4, paint));
    EXPECT_TRUE(batch.reads(&texture));
    EXPECT_FALSE(batch.reads(&other));
    batch.flush();
    EXPECT_FALSE(batch.reads(&texture));
}

// A frame's stack: its primitives, those beneath that stay as they are first.
struct Frame {
    std::vector<Case> under;
    std::vector<Case> cases;

    void add(raster::Batch& batch, Image& picture) const {
        for (const std::vector<Case>* stack : {&under, &cases}) {
            for (const Case& c : *stack) {
                ASSERT_TRUE(batch.add(raster::Target{&picture, c.clip}, c.corners.data(),
                                      static_cast<int>(c.corners.size()), c.paint));
            }
        }
    }
    Image expected(int width, int height, const Rgba& background) const {
        Image picture(width, height);
        picture.fill(background);
        for (const std::vector<Case>* stack : {&under, &cases}) {
            for (const Case& c : *stack) referenceFill(raster::Target{&picture, c.clip}, c.corners, c.paint);
        }
        return picture;
    }
};

TEST(RasterTest, FramesDrawnOverTheLastGiveTheBytesOfAWholeDrawWhatEverCameWentOrChanged) {
    // Large beside its primitives, so that most frames draw again a part of it.
    constexpr int kWidth = 160, kHeight = 120;
    const Rgba background(10, 20, 30, 255);
    Pictures pictures(1229);
    std::vector<Image> art = textures(pictures);
    auto randomCase = [&] {
        Case made = ::randomCase(pictures, art, kWidth, kHeight);
        if (pictures.chance(40)) made.paint.color = Rgba(255, 255, 255, 255);
        if (pictures.chance(40)) made.paint.blend = BlendFunc{};
        return made;
    };
    Frame frame;
    for (int i = 0; i < 8; ++i) frame.cases.push_back(randomCase());
    // Beneath them a picture magnified by a scale no 16.16 step holds exactly, across
    // the whole frame: the parts drawn again must sample it as its whole spans do.
    Image wide(40, 30);
    pictures.scribble(wide);
    Case under;
    under.paint.texture = &wide;
    under.paint.texels = raster::PixelRect{0, 0, 40, 30};
    under.paint.color = Rgba(255, 255, 255, 255);
    under.paint.linear = true;
    under.paint.ux = under.paint.vy = 1 / 4.111f;
    under.paint.u0 = 0.3f;
    under.paint.v0 = 0.7f;
    under.paint.blend = BlendFunc{gl_blend::ONE, gl_blend::ONE_MINUS_SRC_ALPHA};
    under.corners = {Point(0, 0), Point(kWidth, 0), Point(kWidth, kHeight), Point(0, kHeight)};
    under.clip = raster::PixelRect{0, 0, kWidth, kHeight};
    frame.under.push_back(under);
    raster::Batch batch;
    Image shown(kWidth, kHeight);
    pictures.scribble(shown);
    for (int n = 0; n < 1500; ++n) {
        std::vector<const Image*> changed;
        const int edits = pictures.chance(15) ? 0 : pictures.pick(1, 3);
        for (int e = 0; e < edits; ++e) {
            const int count = static_cast<int>(frame.cases.size());
            const int at = count > 0 ? pictures.pick(0, count - 1) : 0;
            switch (pictures.pick(0, 5)) {
                case 0:  // one comes
                    frame.cases.insert(frame.cases.begin() + pictures.pick(0, count), randomCase());
                    break;
                case 1:  // one goes
                    if (count > 0) frame.cases.erase(frame.cases.begin() + at);
                    break;
                case 2:  // one becomes another
                    if (count > 0) frame.cases[static_cast<size_t>(at)] = randomCase();
                    break;
                case 3:  // one moves a little, maybe by less than a pixel
                    if (count > 0) {
                        const Point by(pictures.real(-2, 2), pictures.chance(50) ? 0 : pictures.real(-2, 2));
                        for (Point& corner : frame.cases[static_cast<size_t>(at)].corners) corner = corner + by;
                    }
                    break;
                case 4: {  // a picture's pixels change
                    Image& picture = art[static_cast<size_t>(pictures.pick(0, static_cast<int>(art.size()) - 1))];
                    pictures.scribble(picture);
                    changed.push_back(&picture);
                    break;
                }
                default:  // one's tint changes
                    if (count > 0) frame.cases[static_cast<size_t>(at)].paint.color = pictures.color();
                    break;
            }
        }
        frame.add(batch, shown);
        batch.flushFrame(shown, background, changed);
        ASSERT_TRUE(batch.empty());
        ASSERT_EQ(firstDifference(shown, frame.expected(kWidth, kHeight, background)), -1) << "frame " << n;
    }
}

TEST(RasterTest, AFrameDrawsAgainOnlyWhereItsPrimitivesDifferFromTheLast) {
    constexpr int kWidth = 40, kHeight = 20;
    const Rgba background(0, 0, 0, 255);
    const Rgba marker(255, 0, 255, 255);
    Image left(4, 4), right(4, 4);
    left.fill(Rgba(0, 0, 255, 255));
    right.fill(Rgba(0, 255, 0, 255));
    right.row(0)[0] = 7;  // not flat: drawn from its texels
    // Each picture shown one texel to a pixel at its own place.
    auto shown = [](const Image* texture, float x) {
        Case c;
        c.paint.texture = texture;
        c.paint.texels = raster::PixelRect{0, 0, 4, 4};
        c.paint.color = Rgba(255, 255, 255, 255);
        c.paint.ux = c.paint.vy = 1;
        c.paint.u0 = -x;
        c.paint.blend = BlendFunc{gl_blend::ONE, gl_blend::ONE_MINUS_SRC_ALPHA};
        c.corners = {Point(x, 0), Point(x + 4, 0), Point(x + 4, 4), Point(x, 4)};
        c.clip = raster::PixelRect{0, 0, kWidth, kHeight};
        return c;
    };
    Frame frame;
    frame.cases = {shown(&left, 2), shown(&right, 30)};
    raster::Batch batch;
    Image picture(kWidth, kHeight);
    auto mark = [&](int x, int y) { std::copy(&marker.r, &marker.r + 4, picture.row(y) + 4 * x); };
    auto marked = [&](int x, int y) { return picture.pixel(x, y) == marker; };
    auto draw = [&](std::vector<const Image*> changed = {}) {
        frame.add(batch, picture);
        batch.flushFrame(picture, background, std::move(changed));
    };

    draw();  // the first frame is drawn whole
    EXPECT_EQ(firstDifference(picture, frame.expected(kWidth, kHeight, background)), -1);
    mark(3, 2);    // on the left picture
    mark(31, 2);   // on the right one
    mark(16, 15);  // on the background, far from both
    draw();        // the same frame: nothing is drawn
    EXPECT_TRUE(marked(3, 2) && marked(31, 2) && marked(16, 15));

    // The right picture moves: where it was and where it is are drawn.
    frame.cases[1] = shown(&right, 34);
    draw();
    EXPECT_TRUE(marked(3, 2));
    EXPECT_FALSE(marked(31, 2));
    EXPECT_TRUE(marked(16, 15));
    EXPECT_EQ(picture.pixel(34, 0), Rgba(7, 255, 0, 255));
    EXPECT_EQ(picture.pixel(30, 0), background);

    // The left picture's pixels change: its place is drawn again.
    mark(31, 2);
    left.fill(Rgba(255, 255, 0, 255));
    draw({&left});
    EXPECT_EQ(picture.pixel(3, 2), Rgba(255, 255, 0, 255));
    EXPECT_TRUE(marked(31, 2) && marked(16, 15));

    // One more primitive: the ones after it are compared from the end.
    mark(3, 2);
    frame.cases.insert(frame.cases.begin(), shown(&right, 14));
    draw();
    EXPECT_TRUE(marked(3, 2) && marked(31, 2));
    EXPECT_EQ(picture.pixel(15, 1), Rgba(0, 255, 0, 255));

    // Something drawn into the picture between frames, or a frame forgotten,
    // draws the next one whole.
    const Case over = shown(&right, 16);
    ASSERT_TRUE(batch.add(raster::Target{&picture, over.clip}, over.corners.data(), 4, over.paint));
    batch.flush();
    draw();
    EXPECT_EQ(firstDifference(picture, frame.expected(kWidth, kHeight, background)), -1);
    mark(16, 15);
    batch.forgetFrame();
    draw();
    EXPECT_FALSE(marked(16, 15));
    // And so does a picture of another size.
    Image larger(kWidth + 1, kHeight);
    frame.add(batch, larger);
    batch.flushFrame(larger, background, {});
    EXPECT_EQ(larger.pixel(kWidth, 0), background);
    mark(16, 15);
    draw();
    EXPECT_FALSE(marked(16, 15));
}

}  // namespace
