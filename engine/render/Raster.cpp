#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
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

// u + steps · du as stepping along a span adds it up, step by step.
inline int32_t stepped(int32_t u, int steps, int32_t du) {
    return static_cast<int32_t>(static_cast<uint32_t>(u) + static_cast<uint32_t>(steps) * static_cast<uint32_t>(du));
}

// How the texel coordinates change from a pixel to the next along a row, in 16.16
// fixed point.
struct Steps {
    int32_t du = 0, dv = 0;
};

Steps stepsOf(const Paint& paint) { return Steps{fixed(paint.ux), fixed(paint.vx)}; }

// Where a span's sampling starts: the texture's rows, the texels it may read, and
// the texel (u, v) under the first pixel drawn. A span is stepped from its first
// pixel's centre on, also when only some of its pixels are drawn, so that every
// pixel samples the texel it would sample were the span drawn whole.
struct Sampling {
    Sampling(const Paint& paint, int32_t u, int32_t v)
        : texels(paint.texture->data()),
          stride(paint.texture->width() * 4),
          minX(paint.texels.x0),
          maxX(paint.texels.x1 - 1),
          minY(paint.texels.y0),
          maxY(paint.texels.y1 - 1),
          u(u),
          v(v) {}
    // Texel row `y`, kept inside the texels that may be read.
    const uint8_t* row(int y) const { return texels + clampInt(y, minY, maxY) * stride; }

    const uint8_t* texels;
    int stride;
    int minX, maxX, minY, maxY;
    int32_t u, v;
};

// `Level`: the texel row does not change along the span (the picture is not turned),
// so the rows and their weight are found once.
template <bool Linear, bool Luminance, Tint TintKind, bool Level>
void shadeTextured(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
    const Sampling at(paint, u, v);
    const int minX = at.minX, maxX = at.maxX;
    const int32_t du = steps.du, dv = steps.dv;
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
// each pixel's two texels weighed, in 16-bit lanes, one pixel in 64 bits. The rows
// below a texel row reuse it: magnified, two or three rows of pixels sample each
// row of texels. Pixels are counted from the one whose texel is `u`; a row whose
// pixels lie on the same steps (the rest of a span, hidden pixels left out) is
// served from it, the pixels weighed widened to what it asks for.
struct HalfRow {
    unsigned long primitive = 0;
    const uint8_t* texels = nullptr;
    int32_t u = 0;      // the texel of pixel `origin`
    int origin = 0;     // in lanes
    int lo = 0, hi = 0;  // the pixels of lanes weighed
    std::vector<uint64_t> lanes;
};

// Pixels [0, count) from texel u on, into `lanes`.
void weighTexels(const uint8_t* texels, int32_t u, int32_t du, int count, int minX, int maxX, uint64_t* lanes) {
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
    // Two pixels a vector; an odd last one writes its follower too, into the spare.
    for (int i = 0; i < count; i += 2, u = stepped(u, 2, du)) {
        const int32_t u1 = stepped(u, 1, du);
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
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes + i), lerpLanes16(left, right, w));
    }
}

// The lanes of the `count` pixels from texel u on in texel row `texels`, one more
// readable after them; `keep` is a row in use that must stay as it is.
const uint64_t* halfRow(HalfRow* cache, const HalfRow* keep, const uint8_t* texels, int32_t u, int32_t du, int count,
                        int minX, int maxX, const HalfRow** used) {
    const unsigned long primitive = primitiveSerial;
    HalfRow* row = nullptr;
    int64_t at = 0;
    for (int k = 0; k < 2 && !row; ++k) {
        HalfRow& kept = cache[k];
        if (kept.primitive != primitive || kept.texels != texels) continue;
        const int64_t apart = static_cast<int64_t>(u) - kept.u;
        if (du == 0 ? apart != 0 : apart % du != 0) continue;
        at = kept.origin + (du == 0 ? 0 : apart / du);
        const bool inside = at >= kept.lo && at + count <= kept.hi;
        // Far off: weighed afresh rather than widened.
        const int64_t reach = 4 * static_cast<int64_t>(kept.hi - kept.lo + count);
        if (inside || (&kept != keep && at > kept.lo - reach && at + count < kept.hi + reach)) row = &kept;
    }
    if (!row) {
        row = &cache[0] == keep ? &cache[1] : &cache[0];
        row->primitive = primitive;
        row->texels = texels;
        row->u = u;
        row->origin = row->lo = row->hi = 0;
        row->lanes.resize(static_cast<size_t>(count) + 1);
        at = 0;
    }
    if (at < 0) {
        // Room before: as much again as asked for.
        const int more = static_cast<int>(-at) + count;
        row->lanes.insert(row->lanes.begin(), static_cast<size_t>(more), 0);
        row->origin += more;
        row->lo += more;
        row->hi += more;
        at += more;
    }
    const int first = static_cast<int>(at), end = first + count;
    if (static_cast<size_t>(end) + 1 > row->lanes.size()) row->lanes.resize(static_cast<size_t>(end + 1 + count));
    auto weigh = [row, texels, du, minX, maxX](int from, int to) {
        weighTexels(texels, stepped(row->u, from - row->origin, du), du, to - from, minX, maxX, row->lanes.data() + from);
    };
    if (row->lo == row->hi) {
        weigh(first, end);
        row->lo = first;
        row->hi = end;
    } else {
        // Kept one run: what lies between is weighed too. An odd run writes its
        // follower's lanes as well, with their own value.
        if (first < row->lo) weigh(first, row->lo);
        if (end > row->hi) weigh(row->hi, end);
        row->lo = std::min(row->lo, first);
        row->hi = std::max(row->hi, end);
    }
    *used = row;
    return row->lanes.data() + first;
}

// Bilinear sampling along a level span, two pixels at a time: shadeTextured's
// <true, false, TintKind, true> form, byte for byte.
template <Tint TintKind>
void shadeBilinearLevel(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
    static HalfRow cache[2];
    const Sampling at(paint, u, v);
    const int32_t du = steps.du;
    const HalfRow* topRow = nullptr;
    const HalfRow* bottomRow = nullptr;
    const uint64_t* top = halfRow(cache, nullptr, at.row(at.v >> 16), at.u, du, count, at.minX, at.maxX, &topRow);
    const uint64_t* bottom =
        halfRow(cache, topRow, at.row((at.v >> 16) + 1), at.u, du, count, at.minX, at.maxX, &bottomRow);
    const __m128i wy = _mm_set1_epi16(static_cast<short>((at.v >> 8) & 0xFF));
    const Rgba& c = paint.color;
    const __m128i tint = TintKind == Tint::kUniform
                             ? _mm_set1_epi16(c.a)
                             : _mm_setr_epi16(c.r, c.g, c.b, c.a, c.r, c.g, c.b, c.a);
    for (int i = 0; i < count; i += 2) {
        // The last of an odd count reads the spare or the next pixel's lanes: its
        // result goes nowhere.
        __m128i texel = lerpLanes16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i)),
                                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i)), wy);
        if (TintKind != Tint::kNone) texel = scaleLanes16(texel, tint);
        const __m128i packed = _mm_packus_epi16(texel, texel);
        if (i + 1 < count) _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), packed);
        else out[i] = static_cast<Pixel>(_mm_cvtsi128_si32(packed));
    }
}

// The two texel rows a level bilinear span weighs, and its tint: four pixels at a
// time are weighed along each row by the span's own `weigh`, then between the
// rows (only where the row below weighs anything) and tinted.
template <Tint TintKind>
struct BilinearRows {
    BilinearRows(const Paint& paint, const Sampling& at, int32_t v)
        : top(at.row(v >> 16)),
          bottom(at.row((v >> 16) + 1)),
          weightY((v >> 8) & 0xFF),
          wy(_mm_set1_epi16(static_cast<short>(weightY))),
          tint(TintKind == Tint::kUniform ? _mm_set1_epi16(paint.color.a)
                                          : _mm_setr_epi16(paint.color.r, paint.color.g, paint.color.b, paint.color.a,
                                                           paint.color.r, paint.color.g, paint.color.b, paint.color.a)) {}

    // The four pixels whose texels start `texel` bytes into the rows.
    template <class Weigh>
    [[gnu::always_inline]] __m128i four(const Weigh& weigh, size_t texel) const {
        Lanes16 texels = weigh(top + texel);
        if (weightY != 0) {
            const Lanes16 below = weigh(bottom + texel);
            texels = Lanes16{lerpLanes16(texels.lo, below.lo, wy), lerpLanes16(texels.hi, below.hi, wy)};
        }
        if (TintKind != Tint::kNone) texels = Lanes16{scaleLanes16(texels.lo, tint), scaleLanes16(texels.hi, tint)};
        return narrow(texels);
    }

    const uint8_t* top;
    const uint8_t* bottom;
    int weightY;
    __m128i wy;
    __m128i tint;
};

// Bilinear sampling along a level span that steps one texel a pixel (a picture
// shown at its size, a fraction of a texel off): every pixel weighs the same two
// columns the same way, so four pixels are weighed at once straight from the texel
// rows, and the row below only where it weighs anything. shadeTextured's
// <true, false, TintKind, true> form, byte for byte; pixels whose texels the frame's
// rectangle cuts are left to it.
template <Tint TintKind>
void shadeBilinearOneToOne(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
    const Sampling at(paint, u, v);
    const int first = u >> 16;
    const __m128i wx = _mm_set1_epi16(static_cast<short>((u >> 8) & 0xFF));
    const BilinearRows<TintKind> rows(paint, at, v);
    // Pixels [from, to) read texels first + i and the one after, all inside.
    const int from = std::clamp(at.minX - first, 0, count);
    const int to = std::clamp(at.maxX - first, from, count);
    if (from > 0) shadeTextured<true, false, TintKind, true>(paint, steps, u, v, from, out);
    // Four pixels' texels and their right neighbours in 16-bit lanes, weighed.
    auto weigh = [&wx](const uint8_t* texels) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels));
        const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + 4));
        return Lanes16{lerpLanes16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), wx),
                       lerpLanes16(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), wx)};
    };
    int i = from;
    for (; i + 4 <= to; i += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), rows.four(weigh, static_cast<size_t>(first + i) * 4));
    }
    if (i < count) {
        shadeTextured<true, false, TintKind, true>(paint, steps, stepped(u, i, steps.du), v, count - i, out + i);
    }
}

// The same for a span that steps half a texel a pixel (a picture magnified twice):
// pixels go in pairs that weigh one pair of columns, the first with the weight of
// its start, the second with half a texel more. A span that starts in the second
// half of a texel gives its first pixel to shadeTextured, and so do pixels whose
// texels the frame's rectangle cuts.
template <Tint TintKind>
void shadeBilinearHalfSteps(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
    const Sampling at(paint, u, v);
    int i = (u & 0x8000) ? 1 : 0;
    if (i > count) i = count;
    const int32_t start = stepped(u, i, steps.du);  // in the first half of its texel
    const int first = start >> 16;
    const short weight = static_cast<short>((start >> 8) & 0xFF);
    // The pair's two weights in the four lanes of each pixel.
    const __m128i wx = _mm_setr_epi16(weight, weight, weight, weight, static_cast<short>(weight + 128),
                                      static_cast<short>(weight + 128), static_cast<short>(weight + 128),
                                      static_cast<short>(weight + 128));
    const BilinearRows<TintKind> rows(paint, at, v);
    // Pixel i + 2k reads texels first + k and the one after; all inside from pair
    // `from` to pair `to`.
    const int pairs = (count - i) / 2;
    const int from = std::clamp(at.minX - first, 0, pairs);
    const int to = std::clamp(at.maxX - first, from, pairs);
    if (i + 2 * from > 0) shadeTextured<true, false, TintKind, true>(paint, steps, u, v, i + 2 * from, out);
    const __m128i zero = _mm_setzero_si128();
    // Two pairs of pixels: texels k, k + 1 weighed for the first pair, k + 1, k + 2
    // for the second.
    auto weigh = [&](const uint8_t* texels) {
        const __m128i three = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels)), zero);
        const __m128i next = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + 4)), zero);
        // three: texels k, k + 1; next: k + 1, k + 2.
        const __m128i leftLo = _mm_unpacklo_epi64(three, three), rightLo = _mm_unpackhi_epi64(three, three);
        const __m128i leftHi = _mm_unpacklo_epi64(next, next), rightHi = _mm_unpackhi_epi64(next, next);
        return Lanes16{lerpLanes16(leftLo, rightLo, wx), lerpLanes16(leftHi, rightHi, wx)};
    };
    int k = from;
    for (; k + 2 <= to; k += 2) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 2 * k), rows.four(weigh, static_cast<size_t>(first + k) * 4));
    }
    const int done = i + 2 * k;
    if (done < count) {
        shadeTextured<true, false, TintKind, true>(paint, steps, stepped(u, done, steps.du), v, count - done, out + done);
    }
}
#endif

template <bool Linear, bool Luminance, Tint TintKind>
void shadeLevelled(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
#if defined(__SSE2__)
    if (Linear && !Luminance && steps.dv == 0 && steps.du == 0x10000) {
        shadeBilinearOneToOne<TintKind>(paint, steps, u, v, count, out);
        return;
    }
    if (Linear && !Luminance && steps.dv == 0 && steps.du == 0x8000) {
        shadeBilinearHalfSteps<TintKind>(paint, steps, u, v, count, out);
        return;
    }
    if (Linear && !Luminance && steps.dv == 0) {
        shadeBilinearLevel<TintKind>(paint, steps, u, v, count, out);
        return;
    }
#endif
    if (steps.dv == 0) shadeTextured<Linear, Luminance, TintKind, true>(paint, steps, u, v, count, out);
    else shadeTextured<Linear, Luminance, TintKind, false>(paint, steps, u, v, count, out);
}

template <bool Linear, bool Luminance>
void shadeTinted(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
    switch (Luminance ? Tint::kNone : tintOf(paint.color)) {
        case Tint::kNone: shadeLevelled<Linear, Luminance, Tint::kNone>(paint, steps, u, v, count, out); break;
        case Tint::kUniform: shadeLevelled<Linear, Luminance, Tint::kUniform>(paint, steps, u, v, count, out); break;
        case Tint::kChannels: shadeLevelled<Linear, Luminance, Tint::kChannels>(paint, steps, u, v, count, out); break;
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
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(value));
#endif
    for (int y = inside.y0; y < inside.y1; ++y) {
        const uint8_t* texels = image.row(y) + inside.x0 * 4;
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 16 <= bytes; i += 16) {
            const __m128i read = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(read, four)) != 0xFFFF) return false;
        }
#endif
        for (; i < bytes; i += 4) {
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

// `count` pixels sampled from (u, v) on.
void shadeSpan(const Paint& paint, Steps steps, int32_t u, int32_t v, int count, Pixel* out) {
    if (!paint.texture) {
        std::fill(out, out + count, pack(paint.color.r, paint.color.g, paint.color.b, paint.color.a));
        return;
    }
    if (paint.linear) {
        if (paint.luminance) shadeTinted<true, true>(paint, steps, u, v, count, out);
        else shadeTinted<true, false>(paint, steps, u, v, count, out);
    } else {
        if (paint.luminance) shadeTinted<false, true>(paint, steps, u, v, count, out);
        else shadeTinted<false, false>(paint, steps, u, v, count, out);
    }
}

// The span's fragments as they stand in the texture, when they are its texels one
// for one: an untinted picture, neither turned nor scaled along the row, each pixel
// centre on a texel (bilinear sampling then weighs one texel alone), every texel
// inside the frame's rectangle. None otherwise.
const uint8_t* texelRun(const Paint& paint, Steps steps, int32_t u, int32_t v, int count) {
    if (!paint.texture || paint.luminance || tintOf(paint.color) != Tint::kNone) return nullptr;
    if (steps.du != 0x10000 || steps.dv != 0) return nullptr;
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
        int i = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(s));
        for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * i), four);
#endif
        for (; i < count; ++i) store(dst + 4 * i, s);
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

// Pixels [x0, x1) of `row`, sampled from (u, v) on (a flat paint ignores them).
void writeSpan(const Target& target, const Paint& paint, BlendKind kind, Steps steps, int row, int32_t u, int32_t v,
               int x0, int x1) {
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
    const uint8_t* fragments = texelRun(paint, steps, u, v, count);
    if (!fragments) {
        Pixel* shaded = fragmentBuffer(count);
        shadeSpan(paint, steps, u, v, count, shaded);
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

// ---- a primitive's spans

// A primitive made ready for its spans: a flat picture turned into its one
// fragment, the blend sorted, the rows it covers within the clip.
struct Prepared {
    Paint paint;
    Steps steps;
    BlendKind kind = BlendKind::kGeneral;
    PixelRect clip;
    // What is drawn of its spans: the clip, or a part of it (a batch drawn into a
    // window). A span is cut to it but sampled as it is whole.
    PixelRect window;
    int rowBegin = 0, rowEnd = 0;
    PixelRect box;  // holds every pixel it covers
};

// False when nothing of the primitive can show.
bool prepare(const Target& target, const Point* corners, int count, const Paint& textured, Prepared& out) {
    if (!target.image || target.image->empty() || count < 3) return false;
    if (textured.texture && (textured.texture->empty() || textured.texels.empty())) return false;
    out.paint = textured;
    // A flat picture is filled with its one fragment, as a flat colour is.
    Pixel flatTexel = 0;
    if (textured.texture && !textured.luminance && flatTexels(*textured.texture, textured.texels, flatTexel)) {
        const Pixel fragment = tinted(flatTexel, textured.color);
        out.paint = Paint();
        out.paint.color = Rgba(static_cast<uint8_t>(channel(fragment, 0)), static_cast<uint8_t>(channel(fragment, 1)),
                               static_cast<uint8_t>(channel(fragment, 2)), static_cast<uint8_t>(alphaOf(fragment)));
        out.paint.blend = textured.blend;
    }
    out.clip = target.clip.intersect(PixelRect{0, 0, target.image->width(), target.image->height()});
    if (out.clip.empty()) return false;
    out.window = out.clip;

    float minY = corners[0].y, maxY = corners[0].y, minX = corners[0].x, maxX = corners[0].x;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, corners[i].y);
        maxY = std::max(maxY, corners[i].y);
        minX = std::min(minX, corners[i].x);
        maxX = std::max(maxX, corners[i].x);
    }
    if (!(minY < maxY)) return false;  // also NaN
    // Rows whose centre y + 0.5 lies in [minY, maxY).
    out.rowBegin = std::max(out.clip.y0, static_cast<int>(std::ceil(std::max(minY - 0.5f, -1e6f))));
    out.rowEnd = std::min(out.clip.y1, static_cast<int>(std::ceil(std::min(maxY - 0.5f, 1e6f))));
    // Columns: the clip's, unless the corners say better (NaN says nothing).
    out.box = PixelRect{out.clip.x0, out.rowBegin, out.clip.x1, out.rowEnd};
    if (minX > -1e6f) out.box.x0 = std::max(out.clip.x0, static_cast<int>(std::floor(minX - 0.5f)));
    if (maxX < 1e6f) out.box.x1 = std::min(out.clip.x1, static_cast<int>(std::ceil(maxX + 0.5f)));
    out.kind = kindOf(out.paint.blend);
    if (out.paint.texture) out.steps = stepsOf(out.paint);
    return out.rowBegin < out.rowEnd;
}

// The texel coordinates under pixel x of `row`.
inline void spanStart(const Prepared& primitive, int row, int x, int32_t& u, int32_t& v) {
    if (primitive.paint.texture) texelAt(primitive.paint, x + 0.5, row + 0.5, primitive.paint.linear, u, v);
    else u = v = 0;
}

// Calls span(row, x0, x1, u, v) for every run of covered pixels within the
// primitive's window, row by row downwards, with the texel coordinates under its
// first pixel. A run that the window cuts is stepped from the first pixel of its
// whole span, so that each pixel samples what drawing the whole span gives it.
template <typename SpanFn>
void forEachSpan(const Prepared& primitive, const Point* corners, int count, SpanFn span) {
    std::vector<float> many;  // many-cornered shapes only
    float few[8];
    float* xs = few;
    if (count > 8) {
        many.resize(static_cast<size_t>(count));
        xs = many.data();
    }
    const PixelRect& clip = primitive.clip;
    const PixelRect& window = primitive.window;
    const int rowBegin = std::max(primitive.rowBegin, window.y0), rowEnd = std::min(primitive.rowEnd, window.y1);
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
            const int from = std::max(x0, window.x0), to = std::min(x1, window.x1);
            if (from >= to) continue;
            int32_t u, v;
            spanStart(primitive, row, x0, u, v);
            span(row, from, to, stepped(u, from - x0, primitive.steps.du), stepped(v, from - x0, primitive.steps.dv));
        }
    }
}

// ---- pixels that hide what lies beneath

// a / b rounded down and up, b > 0.
// Found from a floating-point estimate, made exact by a step or two: the divisions
// are done per run of every span.
inline int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = static_cast<int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}
inline int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// The texels [first, last] of one or two texel rows whose alpha is 255 in each,
// as runs [a, b) in ascending order.
void opaqueTexels(const uint8_t* row0, const uint8_t* row1, int first, int last, std::vector<std::pair<int, int>>& runs) {
    runs.clear();
    auto opaque = [row0, row1](int t) { return (row0[4 * t + 3] & row1[4 * t + 3]) == 255; };
    int t = first;
    int start = -1;
#if defined(__SSE2__)
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; t + 4 <= last + 1; t += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + 4 * t));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + 4 * t));
        const int bits = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_mm_and_si128(a, b), alphaBits), alphaBits));
        if (bits == 0xFFFF) {
            if (start < 0) start = t;
            continue;
        }
        if (bits == 0 && start < 0) continue;
        for (int k = 0; k < 4; ++k) {
            if ((bits >> (4 * k)) & 1) {
                if (start < 0) start = t + k;
            } else if (start >= 0) {
                runs.emplace_back(start, t + k);
                start = -1;
            }
        }
    }
#endif
    for (; t <= last; ++t) {
        if (opaque(t)) {
            if (start < 0) start = t;
        } else if (start >= 0) {
            runs.emplace_back(start, t);
            start = -1;
        }
    }
    if (start >= 0) runs.emplace_back(start, last + 1);
}

// The runs of opaque texels in the texel rows last asked for, across a frame's
// rectangle: the rows of pixels below often sample the same rows. Kept for one
// flush, while no picture changes.
struct OpaqueRuns {
    // Runs covering at least [first, last]; a scan reaches a little further, for the
    // pieces of the row beside.
    const std::vector<std::pair<int, int>>& of(const uint8_t* r0, const uint8_t* r1, int first, int last, int minX,
                                               int maxX) {
        if (r0 != row0 || r1 != row1 || first < from || last > to) {
            row0 = r0;
            row1 = r1;
            from = std::max(minX, first - 64);
            to = std::min(maxX, last + 64);
            opaqueTexels(r0, r1, from, to, runs);
        }
        return runs;
    }
    void forget() { row0 = row1 = nullptr; }

    const uint8_t* row0 = nullptr;
    const uint8_t* row1 = nullptr;
    int from = 0, to = -1;
    std::vector<std::pair<int, int>> runs;
};

// Calls cover(a, b) for the runs of pixels of [x0, x1) in `row` whose fragment
// replaces the destination whatever it holds: every fragment of a replacing blend;
// under the usual blends, fragments of alpha 255, which they copy. A turned
// picture covers nothing (what it hides is drawn, as it would be).
// Whether its covers are worth finding: a flat paint covers whole spans at no
// cost; a picture's opaque texels are found by reading them, which pays where a
// texel shows on more than one pixel (magnified art, whose layers beneath are
// costly too). Art shown one for one or shrunk is drawn over what lies beneath.
bool seeksCovers(const Prepared& primitive) {
    const Paint& paint = primitive.paint;
    if (primitive.kind == BlendKind::kReplace && !paint.texture) return true;
    if (primitive.kind != BlendKind::kPremultipliedOver && primitive.kind != BlendKind::kOver) return false;
    if (!paint.texture) return paint.color.a == 255;
    return (paint.luminance || paint.color.a == 255) && primitive.steps.dv == 0 && primitive.steps.du != 0 &&
           primitive.steps.du > -0x10000 && primitive.steps.du < 0x10000;
}

inline bool overlap(const PixelRect& a, const PixelRect& b) { return !a.intersect(b).empty(); }

inline PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return PixelRect{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

template <typename CoverFn>
void forEachCover(const Prepared& primitive, int32_t u, int32_t v, int x0, int x1, OpaqueRuns& opaque,
                  CoverFn cover) {
    const Paint& paint = primitive.paint;
    if (primitive.kind == BlendKind::kReplace) {
        cover(x0, x1);
        return;
    }
    if (primitive.kind != BlendKind::kPremultipliedOver && primitive.kind != BlendKind::kOver) return;
    if (!paint.texture) {
        if (paint.color.a == 255) cover(x0, x1);
        return;
    }
    // The vertex colour scales the texel's alpha, unless the luminance is drawn.
    if (!paint.luminance && paint.color.a != 255) return;
    if (primitive.steps.dv != 0) return;
    const Sampling at(paint, u, v);
    const int count = x1 - x0;
    const int64_t du = primitive.steps.du;
    const int64_t u0 = at.u, uLast = u0 + (count - 1) * du;
    // Where stepping would leave the 32 bits it is done in, nothing is claimed.
    if (std::min(u0, uLast) < INT32_MIN || std::max(u0, uLast) > INT32_MAX) return;
    // A pixel samples texel u >> 16, and with bilinear sampling the one after it: each
    // must lie inside the frame's rectangle (no clamping) and be opaque in the texel
    // rows sampled.
    const int reach = paint.linear ? 1 : 0;
    const int first = std::max(static_cast<int>(std::min(u0, uLast) >> 16), at.minX);
    const int last = std::min(static_cast<int>(std::max(u0, uLast) >> 16) + reach, at.maxX);
    if (first > last) return;
    const uint8_t* row0 = at.row(at.v >> 16);
    const uint8_t* row1 = paint.linear ? at.row((at.v >> 16) + 1) : row0;
    for (const auto& [a, b] : opaque.of(row0, row1, first, last, at.minX, at.maxX)) {
        // Pixels i whose texel t = (u0 + i·du) >> 16 lies in [a, b − reach).
        const int64_t lo = static_cast<int64_t>(a) << 16, hi = (static_cast<int64_t>(b - reach) << 16) - 1;
        if (lo > hi) continue;
        int64_t i0, i1;  // [i0, i1]
        if (du > 0) {
            i0 = ceilDiv(lo - u0, du);
            i1 = floorDiv(hi - u0, du);
        } else if (du < 0) {
            i0 = ceilDiv(u0 - hi, -du);
            i1 = floorDiv(u0 - lo, -du);
        } else {
            if (u0 < lo || u0 > hi) continue;
            i0 = 0;
            i1 = count - 1;
        }
        i0 = std::max<int64_t>(i0, 0);
        i1 = std::min<int64_t>(i1, count - 1);
        if (i0 <= i1) cover(x0 + static_cast<int>(i0), x0 + static_cast<int>(i1) + 1);
    }
}

}  // namespace

void fillPolygon(const Target& target, const Point* corners, int count, const Paint& paint) {
    Prepared primitive;
    if (!prepare(target, corners, count, paint, primitive)) return;
#if defined(__SSE2__)
    ++primitiveSerial;
#endif
    forEachSpan(primitive, corners, count, [&](int row, int x0, int x1, int32_t u, int32_t v) {
        writeSpan(target, primitive.paint, primitive.kind, primitive.steps, row, u, v, x0, x1);
    });
}

// ---- held primitives

bool Batch::add(const Target& target, const Point* corners, int count, const Paint& paint) {
    if (target.mask || target.stencil) return false;
    if (!primitives_.empty() && primitives_.front().target.image != target.image) flush();
    primitives_.push_back(Held{target, paint, corners_.size(), count});
    corners_.insert(corners_.end(), corners, corners + count);
    return true;
}

bool Batch::reads(const Image* texture) const {
    for (const Held& held : primitives_) {
        if (held.paint.texture == texture) return true;
    }
    return false;
}

void Batch::flush() {
    if (primitives_.empty()) return;
    Image& image = *primitives_.front().target.image;
    draw(image, PixelRect{0, 0, image.width(), image.height()});
    primitives_.clear();
    corners_.clear();
    // The picture holds more now than the last frame drawn into it.
    forgetFrame();
}

void Batch::draw(Image& image, const PixelRect& window) {
    const size_t rows = static_cast<size_t>(std::max(0, image.height()));
    if (covered_.size() < rows) covered_.resize(rows);
    for (size_t r = 0; r < rows; ++r) covered_[r].clear();
    pieces_.clear();
    const size_t count = primitives_.size();
    firstPiece_.assign(count + 1, 0);
    // Reused, as the rest: a frame allocates nothing once warm.
    static std::vector<Prepared> prepared;
    static std::vector<PixelRect> below;  // what the pictures before each one reach
    static std::vector<char> drawn, whole;
    static std::vector<std::pair<int, int>> covers, merged;
    static OpaqueRuns opaque;
    opaque.forget();
    prepared.resize(count);
    below.resize(count);
    drawn.assign(count, 0);
    whole.assign(count, 0);
    // Hiding pays under pictures; flat fills beneath cost little to draw anyway.
    PixelRect pictures;
    bool anyCovers = false;
    for (size_t n = 0; n < count; ++n) {
        const Held& held = primitives_[n];
        below[n] = pictures;
        Prepared& primitive = prepared[n];
        if (!prepare(held.target, corners_.data() + held.firstCorner, held.cornerCount, held.paint, primitive)) continue;
        primitive.window = primitive.window.intersect(window);
        primitive.box = primitive.box.intersect(window);
        if (primitive.box.empty()) continue;
        drawn[n] = 1;
        whole[n] = 1;
        anyCovers = anyCovers || (seeksCovers(prepared[n]) && overlap(prepared[n].box, pictures));
        if (prepared[n].paint.texture) pictures = unite(pictures, prepared[n].box);
    }

    // Last to first: each primitive keeps the parts of its spans that no later one
    // covers, then adds what it covers itself, where an earlier picture may lie. One
    // that nothing later reaches is drawn whole.
    PixelRect above;
    for (size_t n = count; anyCovers && n-- > 0;) {
        firstPiece_[n + 1] = pieces_.size();
        if (!drawn[n]) continue;
        const Held& held = primitives_[n];
        const Prepared& primitive = prepared[n];
        const bool hidden = overlap(primitive.box, above);
        const bool hides = seeksCovers(primitive) && overlap(primitive.box, below[n]);
        above = unite(above, primitive.box);
        whole[n] = !hidden;
        if (!hidden && !hides) continue;
        forEachSpan(primitive, corners_.data() + held.firstCorner, held.cornerCount,
                    [&](int row, int x0, int x1, int32_t u, int32_t v) {
            std::vector<std::pair<int, int>>& covered = covered_[static_cast<size_t>(row)];
            // What it covers matters only where nothing later does.
            covers.clear();
            auto piece = [&](int a, int b) {
                const int32_t pu = stepped(u, a - x0, primitive.steps.du), pv = stepped(v, a - x0, primitive.steps.dv);
                if (hidden) pieces_.push_back(Piece{row, a, b, pu, pv});
                if (hides) forEachCover(primitive, pu, pv, a, b, opaque, [&](int c, int d) { covers.emplace_back(c, d); });
            };
            int x = x0;
            for (const auto& [a, b] : covered) {
                if (b <= x) continue;
                if (a >= x1) break;
                if (a > x) piece(x, a);
                x = std::max(x, b);
                if (x >= x1) break;
            }
            if (x < x1) piece(x, x1);
            if (covers.empty()) return;
            merged.clear();
            size_t i = 0, j = 0;
            while (i < covered.size() || j < covers.size()) {
                const std::pair<int, int> next =
                    j == covers.size() || (i < covered.size() && covered[i].first < covers[j].first) ? covered[i++]
                                                                                                     : covers[j++];
                if (!merged.empty() && next.first <= merged.back().second) {
                    merged.back().second = std::max(merged.back().second, next.second);
                } else {
                    merged.push_back(next);
                }
            }
            covered.swap(merged);
        });
    }
    firstPiece_[0] = pieces_.size();

    // First to last, each whole or with its pieces, which were found last primitive
    // first.
    for (size_t n = 0; n < count; ++n) {
        if (!drawn[n]) continue;
        const Target& target = primitives_[n].target;
        const Prepared& primitive = prepared[n];
        const size_t end = firstPiece_[n], begin = firstPiece_[n + 1];
        if (!whole[n] && begin == end) continue;
#if defined(__SSE2__)
        ++primitiveSerial;
#endif
        if (whole[n]) {
            forEachSpan(primitive, corners_.data() + primitives_[n].firstCorner, primitives_[n].cornerCount,
                        [&](int row, int x0, int x1, int32_t u, int32_t v) {
                            writeSpan(target, primitive.paint, primitive.kind, primitive.steps, row, u, v, x0, x1);
                        });
            continue;
        }
        for (size_t k = begin; k < end; ++k) {
            const Piece& piece = pieces_[k];
            writeSpan(target, primitive.paint, primitive.kind, primitive.steps, piece.row, piece.u, piece.v, piece.x0,
                      piece.x1);
        }
    }
}

// ---- frames drawn again

namespace {

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameRect(const PixelRect& a, const PixelRect& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

bool samePaint(const Paint& a, const Paint& b) {
    return a.color == b.color && a.texture == b.texture && sameBits(a.ux, b.ux) && sameBits(a.uy, b.uy) &&
           sameBits(a.u0, b.u0) && sameBits(a.vx, b.vx) && sameBits(a.vy, b.vy) && sameBits(a.v0, b.v0) &&
           sameRect(a.texels, b.texels) && a.linear == b.linear && a.luminance == b.luminance && a.blend == b.blend;
}

// Every pixel a primitive with these corners may cover within `bounds`, and a
// little more.
PixelRect reachOf(const Point* corners, int count, const PixelRect& clip, const PixelRect& bounds) {
    float minX = 1e6f, minY = 1e6f, maxX = -1e6f, maxY = -1e6f;
    for (int i = 0; i < count; ++i) {
        const Point& p = corners[i];
        if (std::isnan(p.x) || std::isnan(p.y)) return clip.intersect(bounds);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    auto low = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e6f, 1e6f))) - 1; };
    auto high = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e6f, 1e6f))) + 1; };
    return PixelRect{low(minX), low(minY), high(maxX), high(maxY)}.intersect(clip).intersect(bounds);
}

long long areaOf(const PixelRect& r) {
    return r.empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
}

// Damaged rectangles kept apart while they lie apart (and few); one that reaches
// near another joins it.
constexpr int kNear = 8;
constexpr size_t kMostRects = 8;

void addDamage(std::vector<PixelRect>& rects, PixelRect rect) {
    if (rect.empty()) return;
    for (bool joined = true; joined;) {
        joined = false;
        const PixelRect near{rect.x0 - kNear, rect.y0 - kNear, rect.x1 + kNear, rect.y1 + kNear};
        for (size_t i = 0; i < rects.size(); ++i) {
            if (rects[i].intersect(near).empty()) continue;
            rect = unite(rect, rects[i]);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            joined = true;
            break;
        }
    }
    rects.push_back(rect);
    if (rects.size() > kMostRects) {
        PixelRect all;
        for (const PixelRect& r : rects) all = unite(all, r);
        rects.assign(1, all);
    }
}

void fillRect(Image& image, const PixelRect& rect, const Rgba& color) {
    const Pixel value = pack(color.r, color.g, color.b, color.a);
    for (int y = rect.y0; y < rect.y1; ++y) {
        uint8_t* row = image.row(y);
        for (int x = rect.x0; x < rect.x1; ++x) store(row + 4 * x, value);
    }
}

}  // namespace

bool Batch::sameAsLast(size_t n, size_t l, const std::vector<const Image*>& changed) const {
    const Held& a = primitives_[n];
    const Held& b = last_[l];
    if (a.target.image != b.target.image || !sameRect(a.target.clip, b.target.clip) ||
        a.cornerCount != b.cornerCount || !samePaint(a.paint, b.paint)) {
        return false;
    }
    for (int i = 0; i < a.cornerCount; ++i) {
        const Point& p = corners_[a.firstCorner + static_cast<size_t>(i)];
        const Point& q = lastCorners_[b.firstCorner + static_cast<size_t>(i)];
        if (!sameBits(p.x, q.x) || !sameBits(p.y, q.y)) return false;
    }
    return !a.paint.texture || !std::binary_search(changed.begin(), changed.end(), a.paint.texture);
}

void Batch::flushFrame(Image& image, const Rgba& background, std::vector<const Image*> changed) {
    const PixelRect bounds{0, 0, image.width(), image.height()};
    bool whole = !lastValid_ || lastImage_ != &image || lastWidth_ != image.width() || lastHeight_ != image.height();
    damage_.clear();
    if (!whole) {
        std::sort(changed.begin(), changed.end());
        // What primitive i of a frame (this one's or the last's) may reach is damaged.
        auto damage = [&](const std::vector<Held>& held, const std::vector<Point>& corners, size_t i) {
            const Held& one = held[i];
            addDamage(damage_, reachOf(corners.data() + one.firstCorner, one.cornerCount, one.target.clip, bounds));
        };
        auto damageNew = [&](size_t n) { damage(primitives_, corners_, n); };
        auto damageLast = [&](size_t l) { damage(last_, lastCorners_, l); };
        const size_t count = primitives_.size(), lastCount = last_.size();
        if (count == lastCount) {
            // The same scene most often: primitive by primitive.
            for (size_t n = 0; n < count; ++n) {
                if (sameAsLast(n, n, changed)) continue;
                damageNew(n);
                damageLast(n);
            }
        } else {
            // Some came or went: what lies between the same first and last ones.
            size_t first = 0;
            while (first < count && first < lastCount && sameAsLast(first, first, changed)) ++first;
            size_t end = count, lastEnd = lastCount;
            while (end > first && lastEnd > first && sameAsLast(end - 1, lastEnd - 1, changed)) --end, --lastEnd;
            for (size_t n = first; n < end; ++n) damageNew(n);
            for (size_t l = first; l < lastEnd; ++l) damageLast(l);
        }
        long long area = 0;
        for (const PixelRect& rect : damage_) area += areaOf(rect);
        // Most of the picture changed: drawn whole, once.
        whole = 2 * area > areaOf(bounds);
    }
    if (whole) {
        image.fill(background);
        draw(image, bounds);
    } else {
        // Each damaged rectangle as the whole draw leaves it: cleared, and every
        // primitive drawn into it.
        for (const PixelRect& rect : damage_) {
            fillRect(image, rect, background);
            draw(image, rect);
        }
    }
    last_.swap(primitives_);
    lastCorners_.swap(corners_);
    primitives_.clear();
    corners_.clear();
    lastValid_ = true;
    lastImage_ = &image;
    lastWidth_ = image.width();
    lastHeight_ = image.height();
}

void Batch::forgetFrame() { lastValid_ = false; }

}  // namespace raster
}  // namespace engine
