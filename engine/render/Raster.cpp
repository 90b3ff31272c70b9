#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace raster {

PixelRect PixelRect::intersect(const PixelRect& o) const {
    PixelRect r;
    r.x0 = std::max(x0, o.x0);
    r.y0 = std::max(y0, o.y0);
    r.x1 = std::min(x1, o.x1);
    r.y1 = std::min(y1, o.y1);
    return r;
}

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are read as little-endian words");

// A pixel as one word: red in the low byte, alpha in the high one. Channels are
// worked on in two lanes of 16 bits, red and blue in one word, green and alpha in
// another, so that one multiplication serves two channels.
using Pixel = uint32_t;
constexpr Pixel kLanes = 0x00FF00FF;

inline Pixel load(const uint8_t* p) {
    Pixel v;
    std::memcpy(&v, p, 4);
    return v;
}

inline void store(uint8_t* p, Pixel v) { std::memcpy(p, &v, 4); }

inline int alphaOf(Pixel p) { return static_cast<int>(p >> 24); }

// Each lane × f / 255, rounded to the nearest (f 0..255).
inline Pixel scaleLanes(Pixel lanes, int f) {
    const Pixel u = lanes * static_cast<Pixel>(f) + 0x00800080;
    return ((u + ((u >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel × f / 255.
inline Pixel scale(Pixel p, int f) { return scaleLanes(p & kLanes, f) | (scaleLanes((p >> 8) & kLanes, f) << 8); }

// Lanes of up to 510 cut to 255.
inline Pixel saturateLanes(Pixel lanes) {
    const Pixel over = lanes & 0x01000100;
    return (lanes | (over - (over >> 8))) & kLanes;
}

// Channel by channel a + b, at most 255.
inline Pixel addSaturated(Pixel a, Pixel b) {
    const Pixel rb = saturateLanes((a & kLanes) + (b & kLanes));
    const Pixel ga = saturateLanes(((a >> 8) & kLanes) + ((b >> 8) & kLanes));
    return rb | (ga << 8);
}

// a + (b − a) · w / 256 for w in 0..255, channel by channel.
inline Pixel lerp(Pixel a, Pixel b, Pixel w) {
    const Pixel rb = (((a & kLanes) * (256 - w) + (b & kLanes) * w) >> 8) & kLanes;
    const Pixel ga = ((((a >> 8) & kLanes) * (256 - w) + ((b >> 8) & kLanes) * w) >> 8) & kLanes;
    return rb | (ga << 8);
}

inline Pixel pack(int r, int g, int b, int a) {
    return static_cast<Pixel>(r) | (static_cast<Pixel>(g) << 8) | (static_cast<Pixel>(b) << 16) |
           (static_cast<Pixel>(a) << 24);
}

inline int channel(Pixel p, int k) { return static_cast<int>((p >> (8 * k)) & 0xFF); }

// a · b / 255, rounded to the nearest, for bytes.
inline int mul255(int a, int b) {
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

#if defined(__SSE2__)
// ---- the same arithmetic on several pixels at once: each channel in a 16-bit
// lane, so that a product of two bytes fits and no lane spills into the next; every
// operation gives, lane by lane, the bytes of its one-pixel form above.

// Every lane × f / 255, rounded to the nearest (lanes and f 0..255).
inline __m128i scaleLanes16(__m128i lanes, __m128i f) {
    const __m128i u = _mm_add_epi16(_mm_mullo_epi16(lanes, f), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(_mm_add_epi16(u, _mm_srli_epi16(u, 8)), 8);
}

// Each pixel's alpha in its four lanes.
inline __m128i alphaLanes16(__m128i lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Four pixels as 16-bit lanes (low two, high two) and back.
struct Lanes16 {
    __m128i lo, hi;
};
inline Lanes16 widen(__m128i p) {
    const __m128i zero = _mm_setzero_si128();
    return Lanes16{_mm_unpacklo_epi8(p, zero), _mm_unpackhi_epi8(p, zero)};
}
inline __m128i narrow(const Lanes16& l) { return _mm_packus_epi16(l.lo, l.hi); }

inline Lanes16 scaleBy(const Lanes16& l, const Lanes16& f) {
    return Lanes16{scaleLanes16(l.lo, f.lo), scaleLanes16(l.hi, f.hi)};
}

// a + (b − a) · w / 256 lane by lane, w 0..256 in every lane.
inline __m128i lerpLanes16(__m128i a, __m128i b, __m128i w) {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w)), 8);
}
#endif

// ---- shading: one span's fragments into a buffer

// The fragments of a span; reused, so a frame allocates nothing once warm.
Pixel* fragmentBuffer(int pixels) {
    static std::vector<Pixel> buffer;
    if (buffer.size() < static_cast<size_t>(pixels)) buffer.resize(static_cast<size_t>(pixels));
    return buffer.data();
}

// How the vertex colour applies to a texel: not at all (opaque white), the same
// factor on every channel (white at some opacity, premultiplied), or channel by
// channel.
enum class Tint { kNone, kUniform, kChannels };

Tint tintOf(const Rgba& c) {
    if (c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) return Tint::kNone;
    if (c.r == c.a && c.g == c.a && c.b == c.a) return Tint::kUniform;
    return Tint::kChannels;
}

// Texel coordinates in 16.16 fixed point, kept where the conversion cannot overflow.
inline int32_t fixed(double v) { return static_cast<int32_t>(std::lround(std::clamp(v, -30000.0, 30000.0) * 65536)); }

// The texel coordinates under the pixel centre (x, y), in 16.16 fixed point.
// Bilinear sampling weighs the four texels around the point half a texel up and
// left, so its coordinates are taken there.
inline void texelAt(const Paint& paint, double x, double y, bool linear, int32_t& u, int32_t& v) {
    const double shift = linear ? 0.5 : 0.0;
    u = fixed(paint.ux * x + paint.uy * y + paint.u0 - shift);
    v = fixed(paint.vx * x + paint.vy * y + paint.v0 - shift);
}

// Where a span's sampling starts: the texture's rows, the texels it may read, and
// the texel under the first pixel's centre.
struct Sampling {
    Sampling(const Paint& paint, double x, double y, bool linear)
        : texels(paint.texture->data()),
          stride(paint.texture->width() * 4),
          minX(paint.texels.x0),
          maxX(paint.texels.x1 - 1),
          minY(paint.texels.y0),
          maxY(paint.texels.y1 - 1) {
        texelAt(paint, x, y, linear, u, v);
    }
    // Texel row `y`, kept inside the texels that may be read.
    const uint8_t* row(int y) const { return texels + clampInt(y, minY, maxY) * stride; }

    const uint8_t* texels;
    int stride;
    int minX, maxX, minY, maxY;
    int32_t u = 0, v = 0;
};

// `Level`: the texel row does not change along the span (the picture is not turned),
// so the rows and their weight are found once.
template <bool Linear, bool Luminance, Tint TintKind, bool Level>
void shadeTextured(const Paint& paint, double x, double y, int count, Pixel* out) {
    const Sampling at(paint, x, y, Linear);
    const int minX = at.minX, maxX = at.maxX;
    int32_t u = at.u, v = at.v;
    const int32_t du = fixed(paint.ux), dv = fixed(paint.vx);
    const Rgba& c = paint.color;
    const uint8_t* levelRow0 = at.row(v >> 16);
    const uint8_t* levelRow1 = at.row((v >> 16) + 1);
    const Pixel levelWeight = static_cast<Pixel>((v >> 8) & 0xFF);
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        Pixel texel;
        const uint8_t* row0 = Level ? levelRow0 : at.row(v >> 16);
        if (!Linear) {
            texel = load(row0 + clampInt(u >> 16, minX, maxX) * 4);
        } else {
            const int tx = u >> 16;
            const int x0 = clampInt(tx, minX, maxX), x1 = clampInt(tx + 1, minX, maxX);
            const uint8_t* row1 = Level ? levelRow1 : at.row((v >> 16) + 1);
            const Pixel wx = static_cast<Pixel>((u >> 8) & 0xFF);
            const Pixel wy = Level ? levelWeight : static_cast<Pixel>((v >> 8) & 0xFF);
            texel = lerp(lerp(load(row0 + x0 * 4), load(row0 + x1 * 4), wx),
                         lerp(load(row1 + x0 * 4), load(row1 + x1 * 4), wx), wy);
        }
        if (Luminance) {
            // 0.299 R + 0.587 G + 0.114 B, the texel's alpha kept; the vertex colour
            // does not take part.
            const int grey = (channel(texel, 0) * 299 + channel(texel, 1) * 587 + channel(texel, 2) * 114 + 500) / 1000;
            out[i] = pack(grey, grey, grey, alphaOf(texel));
        } else if (TintKind == Tint::kNone) {
            out[i] = texel;
        } else if (TintKind == Tint::kUniform) {
            out[i] = scale(texel, c.a);
        } else {
            out[i] = pack(mul255(channel(texel, 0), c.r), mul255(channel(texel, 1), c.g),
                          mul255(channel(texel, 2), c.b), mul255(alphaOf(texel), c.a));
        }
    }
}

#if defined(__SSE2__)
// The primitive being drawn, numbered: what is kept from one of its rows for the
// next is good for that primitive only (a render target's picture may change
// between two of its uses as a texture).
unsigned long primitiveSerial = 0;

// The horizontal half of bilinear sampling along a level span in one texel row:
// each pixel's two texels weighed, in 16-bit lanes, two pixels a vector (an odd last
// pixel taken twice). The rows below a texel row reuse it: magnified, two or three
// rows of pixels sample each row of texels.
struct HalfRow {
    unsigned long primitive = 0;
    const uint8_t* texels = nullptr;
    int32_t u = 0;
    int count = 0;
    struct TwoPixels {
        __m128i lanes;
    };
    std::vector<TwoPixels> pairs;
};

const HalfRow& halfRow(HalfRow* cache, const HalfRow* keep, const uint8_t* texels, int32_t u, int32_t du, int count,
                       int minX, int maxX) {
    const unsigned long primitive = primitiveSerial;
    for (int k = 0; k < 2; ++k) {
        const HalfRow& kept = cache[k];
        if (kept.primitive == primitive && kept.texels == texels && kept.u == u && kept.count == count) {
            return kept;
        }
    }
    HalfRow& row = &cache[0] == keep ? cache[1] : cache[0];
    row.primitive = primitive;
    row.texels = texels;
    row.u = u;
    row.count = count;
    row.pairs.resize(static_cast<size_t>(count + 1) / 2);
    const __m128i zero = _mm_setzero_si128();
    // A pixel's two texels, side by side, away from the edges of the frame's
    // rectangle: both in one load.
    auto neighbours = [texels, zero](int first) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + first * 4)), zero);
    };
    auto pair = [texels, zero](int first, int second) {
        int32_t a, b;
        std::memcpy(&a, texels + first * 4, 4);
        std::memcpy(&b, texels + second * 4, 4);
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(a), _mm_cvtsi32_si128(b)), zero);
    };
    for (int i = 0; i < count; i += 2, u += 2 * du) {
        const int32_t u1 = i + 1 < count ? u + du : u;
        const int t0 = u >> 16, t1 = u1 >> 16;
        // Each pixel's weight in its four lanes.
        __m128i w = _mm_cvtsi32_si128(static_cast<int>(((u >> 8) & 0xFF) | (((u1 >> 8) & 0xFF) << 16)));
        w = _mm_unpacklo_epi16(w, w);
        w = _mm_unpacklo_epi32(w, w);
        __m128i left, right;
        if (std::min(t0, t1) >= minX && std::max(t0, t1) < maxX) {
            const __m128i first = neighbours(t0), second = neighbours(t1);
            left = _mm_unpacklo_epi64(first, second);
            right = _mm_unpackhi_epi64(first, second);
        } else {
            left = pair(clampInt(t0, minX, maxX), clampInt(t1, minX, maxX));
            right = pair(clampInt(t0 + 1, minX, maxX), clampInt(t1 + 1, minX, maxX));
        }
        row.pairs[static_cast<size_t>(i / 2)].lanes = lerpLanes16(left, right, w);
    }
    return row;
}

// Bilinear sampling along a level span, two pixels at a time: shadeTextured's
// <true, false, TintKind, true> form, byte for byte.
template <Tint TintKind>
void shadeBilinearLevel(const Paint& paint, double x, double y, int count, Pixel* out) {
    static HalfRow cache[2];
    const Sampling at(paint, x, y, true);
    const int32_t du = fixed(paint.ux);
    const HalfRow& top = halfRow(cache, nullptr, at.row(at.v >> 16), at.u, du, count, at.minX, at.maxX);
    const HalfRow& bottom = halfRow(cache, &top, at.row((at.v >> 16) + 1), at.u, du, count, at.minX, at.maxX);
    const __m128i wy = _mm_set1_epi16(static_cast<short>((at.v >> 8) & 0xFF));
    const Rgba& c = paint.color;
    const __m128i tint = TintKind == Tint::kUniform
                             ? _mm_set1_epi16(c.a)
                             : _mm_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
    for (int i = 0; i < count; i += 2) {
        const size_t k = static_cast<size_t>(i / 2);
        __m128i texel = lerpLanes16(top.pairs[k].lanes, bottom.pairs[k].lanes, wy);
        if (TintKind != Tint::kNone) texel = scaleLanes16(texel, tint);
        const __m128i packed = _mm_packus_epi16(texel, texel);
        if (i + 1 < count) _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), packed);
        else out[i] = static_cast<Pixel>(_mm_cvtsi128_si32(packed));
    }
}
#endif

template <bool Linear, bool Luminance, Tint TintKind>
void shadeLevelled(const Paint& paint, double x, double y, int count, Pixel* out) {
#if defined(__SSE2__)
    if (Linear && !Luminance && fixed(paint.vx) == 0) {
        shadeBilinearLevel<TintKind>(paint, x, y, count, out);
        return;
    }
#endif
    if (fixed(paint.vx) == 0) shadeTextured<Linear, Luminance, TintKind, true>(paint, x, y, count, out);
    else shadeTextured<Linear, Luminance, TintKind, false>(paint, x, y, count, out);
}

template <bool Linear, bool Luminance>
void shadeTinted(const Paint& paint, double x, double y, int count, Pixel* out) {
    switch (Luminance ? Tint::kNone : tintOf(paint.color)) {
        case Tint::kNone: shadeLevelled<Linear, Luminance, Tint::kNone>(paint, x, y, count, out); break;
        case Tint::kUniform: shadeLevelled<Linear, Luminance, Tint::kUniform>(paint, x, y, count, out); break;
        case Tint::kChannels: shadeLevelled<Linear, Luminance, Tint::kChannels>(paint, x, y, count, out); break;
    }
}

// The one value of every texel in `rect`, when they all have it (a flat mask, a
// panel of one colour): sampled anyhow, such a picture shows that value, tinted,
// everywhere. Stops at the first texel that differs, so a picture that is not flat
// costs a few reads.
bool flatTexels(const Image& image, const PixelRect& rect, Pixel& value) {
    const PixelRect inside = rect.intersect(PixelRect{0, 0, image.width(), image.height()});
    if (inside.empty()) return false;
    value = load(image.row(inside.y0) + inside.x0 * 4);
    const size_t bytes = static_cast<size_t>(inside.x1 - inside.x0) * 4;
    for (int y = inside.y0; y < inside.y1; ++y) {
        const uint8_t* texels = image.row(y) + inside.x0 * 4;
        for (size_t i = 0; i < bytes; i += 4) {
            if (load(texels + i) != value) return false;
        }
    }
    return true;
}

// The fragment a tint makes of one texel, as shadeTextured makes it.
Pixel tinted(Pixel texel, const Rgba& c) {
    switch (tintOf(c)) {
        case Tint::kNone: return texel;
        case Tint::kUniform: return scale(texel, c.a);
        case Tint::kChannels:
            return pack(mul255(channel(texel, 0), c.r), mul255(channel(texel, 1), c.g), mul255(channel(texel, 2), c.b),
                        mul255(alphaOf(texel), c.a));
    }
    return texel;
}

void shadeSpan(const Paint& paint, int row, int x0, int count, Pixel* out) {
    if (!paint.texture) {
        std::fill(out, out + count, pack(paint.color.r, paint.color.g, paint.color.b, paint.color.a));
        return;
    }
    const double x = x0 + 0.5, y = row + 0.5;
    if (paint.linear) {
        if (paint.luminance) shadeTinted<true, true>(paint, x, y, count, out);
        else shadeTinted<true, false>(paint, x, y, count, out);
    } else {
        if (paint.luminance) shadeTinted<false, true>(paint, x, y, count, out);
        else shadeTinted<false, false>(paint, x, y, count, out);
    }
}

// The span's fragments as they stand in the texture, when they are its texels one
// for one: an untinted picture, neither turned nor scaled along the row, each pixel
// centre on a texel (bilinear sampling then weighs one texel alone), every texel
// inside the frame's rectangle. None otherwise.
const uint8_t* texelRun(const Paint& paint, int row, int x0, int count) {
    if (!paint.texture || paint.luminance || tintOf(paint.color) != Tint::kNone) return nullptr;
    if (fixed(paint.ux) != 0x10000 || fixed(paint.vx) != 0) return nullptr;
    int32_t u, v;
    texelAt(paint, x0 + 0.5, row + 0.5, paint.linear, u, v);
    if (paint.linear && (((u >> 8) & 0xFF) != 0 || ((v >> 8) & 0xFF) != 0)) return nullptr;
    const int first = u >> 16, texelRow = v >> 16;
    if (first < paint.texels.x0 || first + count > paint.texels.x1) return nullptr;
    if (texelRow < paint.texels.y0 || texelRow >= paint.texels.y1) return nullptr;
    return paint.texture->row(texelRow) + static_cast<size_t>(first) * 4;
}

// ---- blending: one span's fragments into the target

enum class BlendKind { kPremultipliedOver, kOver, kAdd, kAddAll, kReplace, kGeneral };

BlendKind kindOf(const BlendFunc& f) {
    using namespace gl_blend;
    if (f.src == ONE && f.dst == ONE_MINUS_SRC_ALPHA) return BlendKind::kPremultipliedOver;
    if (f.src == SRC_ALPHA && f.dst == ONE_MINUS_SRC_ALPHA) return BlendKind::kOver;
    if (f.src == SRC_ALPHA && f.dst == ONE) return BlendKind::kAdd;
    if (f.src == ONE && f.dst == ONE) return BlendKind::kAddAll;
    if (f.src == ONE && f.dst == ZERO) return BlendKind::kReplace;
    return BlendKind::kGeneral;
}

// One factor of GL's blend equation for channel k, 0..255.
inline int factor(unsigned f, Pixel s, Pixel d, int k) {
    using namespace gl_blend;
    switch (f) {
        case ZERO: return 0;
        case ONE: return 255;
        case SRC_COLOR: return channel(s, k);
        case ONE_MINUS_SRC_COLOR: return 255 - channel(s, k);
        case SRC_ALPHA: return alphaOf(s);
        case ONE_MINUS_SRC_ALPHA: return 255 - alphaOf(s);
        case DST_ALPHA: return alphaOf(d);
        case ONE_MINUS_DST_ALPHA: return 255 - alphaOf(d);
        case DST_COLOR: return channel(d, k);
        case ONE_MINUS_DST_COLOR: return 255 - channel(d, k);
        default: return 255;
    }
}

template <BlendKind Kind>
inline Pixel blendPixel(Pixel d, Pixel s, const BlendFunc& f) {
    switch (Kind) {
        case BlendKind::kPremultipliedOver: {
            const int a = alphaOf(s);
            if (a == 255) return s;
            return addSaturated(s, scale(d, 255 - a));
        }
        case BlendKind::kOver: {
            const int a = alphaOf(s);
            if (a == 255) return s;
            return addSaturated(scale(s, a), scale(d, 255 - a));
        }
        case BlendKind::kAdd: return addSaturated(d, scale(s, alphaOf(s)));
        case BlendKind::kAddAll: return addSaturated(d, s);
        case BlendKind::kReplace: return s;
        case BlendKind::kGeneral: {
            int out[4];
            for (int k = 0; k < 4; ++k) {
                out[k] = std::min(255, mul255(channel(s, k), factor(f.src, s, d, k)) +
                                           mul255(channel(d, k), factor(f.dst, s, d, k)));
            }
            return pack(out[0], out[1], out[2], out[3]);
        }
    }
    return d;
}

// A fragment of nothing changes nothing under the blends that keep the destination
// where the source alpha is 0.
template <BlendKind Kind>
constexpr bool skipsClearFragments() {
    return Kind != BlendKind::kReplace && Kind != BlendKind::kGeneral;
}

// The blends whose opaque fragments replace the destination outright.
template <BlendKind Kind>
constexpr bool opaqueReplaces() {
    return Kind == BlendKind::kPremultipliedOver || Kind == BlendKind::kOver;
}

// One fragment at a time; `src` holds `count` pixels, not necessarily aligned.
template <BlendKind Kind>
void blendPixels(uint8_t* dst, const uint8_t* src, const uint8_t* mask, int count, const BlendFunc& f) {
    for (int i = 0; i < count; ++i, dst += 4, src += 4) {
        if (mask && !mask[i]) continue;
        const Pixel s = load(src);
        if (skipsClearFragments<Kind>() && s == 0) continue;
        store(dst, blendPixel<Kind>(load(dst), s, f));
    }
}

#if defined(__SSE2__)
template <BlendKind Kind>
inline __m128i blendFour(__m128i d, __m128i s) {
    const __m128i full = _mm_set1_epi16(255);
    const Lanes16 source = widen(s);
    switch (Kind) {
        case BlendKind::kPremultipliedOver: {
            const Lanes16 a{alphaLanes16(source.lo), alphaLanes16(source.hi)};
            const Lanes16 rest{_mm_sub_epi16(full, a.lo), _mm_sub_epi16(full, a.hi)};
            return _mm_adds_epu8(s, narrow(scaleBy(widen(d), rest)));
        }
        case BlendKind::kOver: {
            const Lanes16 a{alphaLanes16(source.lo), alphaLanes16(source.hi)};
            const Lanes16 rest{_mm_sub_epi16(full, a.lo), _mm_sub_epi16(full, a.hi)};
            return _mm_adds_epu8(narrow(scaleBy(source, a)), narrow(scaleBy(widen(d), rest)));
        }
        case BlendKind::kAdd: {
            const Lanes16 a{alphaLanes16(source.lo), alphaLanes16(source.hi)};
            return _mm_adds_epu8(d, narrow(scaleBy(source, a)));
        }
        case BlendKind::kAddAll: return _mm_adds_epu8(d, s);
        default: return s;
    }
}

template <BlendKind Kind>
void blendRun(uint8_t* dst, const uint8_t* src, int count, const BlendFunc& f) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        // Runs of nothing leave the destination; runs of opaque art replace it.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) continue;
        __m128i* out = reinterpret_cast<__m128i*>(dst + 4 * i);
        if (opaqueReplaces<Kind>() &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        _mm_storeu_si128(out, blendFour<Kind>(_mm_loadu_si128(out), s));
    }
    blendPixels<Kind>(dst + 4 * i, src + 4 * i, nullptr, count - i, f);
}
#else
template <BlendKind Kind>
void blendRun(uint8_t* dst, const uint8_t* src, int count, const BlendFunc& f) {
    blendPixels<Kind>(dst, src, nullptr, count, f);
}
#endif

template <BlendKind Kind>
void blendSpan(uint8_t* dst, const uint8_t* src, const uint8_t* mask, int count, const BlendFunc& f) {
    if (Kind == BlendKind::kReplace && !mask) {
        std::memcpy(dst, src, static_cast<size_t>(count) * 4);
    } else if (mask || Kind == BlendKind::kGeneral) {
        blendPixels<Kind>(dst, src, mask, count, f);
    } else {
        blendRun<Kind>(dst, src, count, f);
    }
}

// One fragment `s` over a whole span: a flat colour, or a flat picture.
template <BlendKind Kind>
void blendFlat(uint8_t* dst, Pixel s, int count, const BlendFunc& f) {
    if (skipsClearFragments<Kind>() && s == 0) return;
    if (Kind == BlendKind::kReplace || (opaqueReplaces<Kind>() && alphaOf(s) == 255)) {
        for (int i = 0; i < count; ++i) store(dst + 4 * i, s);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    if (Kind != BlendKind::kGeneral) {
        const __m128i source = _mm_set1_epi32(static_cast<int>(s));
        for (; i + 4 <= count; i += 4) {
            __m128i* out = reinterpret_cast<__m128i*>(dst + 4 * i);
            _mm_storeu_si128(out, blendFour<Kind>(_mm_loadu_si128(out), source));
        }
    }
#endif
    for (; i < count; ++i) store(dst + 4 * i, blendPixel<Kind>(load(dst + 4 * i), s, f));
}

template <BlendKind Kind>
void writeFlatSpan(uint8_t* dst, const Paint& paint, int count) {
    blendFlat<Kind>(dst, pack(paint.color.r, paint.color.g, paint.color.b, paint.color.a), count, paint.blend);
}

void writeSpan(const Target& target, const Paint& paint, BlendKind kind, int row, int x0, int x1) {
    const int count = x1 - x0;
    if (!paint.texture && !target.mask && !target.stencil) {
        uint8_t* dst = target.image->row(row) + x0 * 4;
        switch (kind) {
            case BlendKind::kPremultipliedOver: writeFlatSpan<BlendKind::kPremultipliedOver>(dst, paint, count); break;
            case BlendKind::kOver: writeFlatSpan<BlendKind::kOver>(dst, paint, count); break;
            case BlendKind::kAdd: writeFlatSpan<BlendKind::kAdd>(dst, paint, count); break;
            case BlendKind::kAddAll: writeFlatSpan<BlendKind::kAddAll>(dst, paint, count); break;
            case BlendKind::kReplace: writeFlatSpan<BlendKind::kReplace>(dst, paint, count); break;
            case BlendKind::kGeneral: writeFlatSpan<BlendKind::kGeneral>(dst, paint, count); break;
        }
        return;
    }
    const uint8_t* fragments = texelRun(paint, row, x0, count);
    if (!fragments) {
        Pixel* shaded = fragmentBuffer(count);
        shadeSpan(paint, row, x0, count, shaded);
        fragments = reinterpret_cast<const uint8_t*>(shaded);
    }
    const size_t rowStart = static_cast<size_t>(row) * target.image->width();
    const uint8_t* mask = target.mask ? target.mask + rowStart + x0 : nullptr;
    if (target.stencil) {
        uint8_t* marks = target.stencil + rowStart + x0;
        for (int i = 0; i < count; ++i) {
            if (mask && !mask[i]) continue;
            if (alphaOf(load(fragments + 4 * i)) > target.stencilAlphaAbove) marks[i] = 1;
        }
        return;
    }
    uint8_t* dst = target.image->row(row) + x0 * 4;
    switch (kind) {
        case BlendKind::kPremultipliedOver:
            blendSpan<BlendKind::kPremultipliedOver>(dst, fragments, mask, count, paint.blend);
            break;
        case BlendKind::kOver: blendSpan<BlendKind::kOver>(dst, fragments, mask, count, paint.blend); break;
        case BlendKind::kAdd: blendSpan<BlendKind::kAdd>(dst, fragments, mask, count, paint.blend); break;
        case BlendKind::kAddAll: blendSpan<BlendKind::kAddAll>(dst, fragments, mask, count, paint.blend); break;
        case BlendKind::kReplace: blendSpan<BlendKind::kReplace>(dst, fragments, mask, count, paint.blend); break;
        case BlendKind::kGeneral: blendSpan<BlendKind::kGeneral>(dst, fragments, mask, count, paint.blend); break;
    }
}

}  // namespace

void fillPolygon(const Target& target, const Point* corners, int count, const Paint& textured) {
    if (!target.image || target.image->empty() || count < 3) return;
    if (textured.texture && (textured.texture->empty() || textured.texels.empty())) return;
    // A flat picture is filled with its one fragment, as a flat colour is.
    Paint flat;
    Pixel flatTexel = 0;
    const bool isFlat =
        textured.texture && !textured.luminance && flatTexels(*textured.texture, textured.texels, flatTexel);
    if (isFlat) {
        const Pixel fragment = tinted(flatTexel, textured.color);
        flat.color = Rgba(static_cast<uint8_t>(channel(fragment, 0)), static_cast<uint8_t>(channel(fragment, 1)),
                          static_cast<uint8_t>(channel(fragment, 2)), static_cast<uint8_t>(alphaOf(fragment)));
        flat.blend = textured.blend;
    }
    const Paint& paint = isFlat ? flat : textured;
    const PixelRect clip = target.clip.intersect(PixelRect{0, 0, target.image->width(), target.image->height()});
    if (clip.empty()) return;

    float minY = corners[0].y, maxY = corners[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
    }
    if (!(minY < maxY)) return;  // also NaN
    // Rows whose centre y + 0.5 lies in [minY, maxY).
    const int rowBegin = std::max(clip.y0, static_cast<int>(std::ceil(std::max(minY - 0.5f, -1e6f))));
    const int rowEnd = std::min(clip.y1, static_cast<int>(std::ceil(std::min(maxY - 0.5f, 1e6f))));
    const BlendKind kind = kindOf(paint.blend);
#if defined(__SSE2__)
    ++primitiveSerial;
#endif

    std::vector<float> many;  // many-cornered shapes only
    float few[8];
    float* xs = few;
    if (count > 8) {
        many.resize(static_cast<size_t>(count));
        xs = many.data();
    }
    for (int row = rowBegin; row < rowEnd; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const Point& p = corners[i];
            const Point& q = corners[i + 1 == count ? 0 : i + 1];
            if ((p.y <= y) == (q.y <= y)) continue;
            xs[found++] = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
        }
        std::sort(xs, xs + found);
        for (int k = 0; k + 1 < found; k += 2) {
            // Columns whose centre x + 0.5 lies in [left, right).
            const int x0 = std::max(clip.x0, static_cast<int>(std::ceil(std::max(xs[k] - 0.5f, -1e6f))));
            const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::min(xs[k + 1] - 0.5f, 1e6f))));
            if (x0 < x1) writeSpan(target, paint, kind, row, x0, x1);
        }
    }
}

}  // namespace raster
}  // namespace engine
