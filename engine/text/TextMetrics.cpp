#include "engine/text/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/sprite/ContentScale.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// A glyph as FreeType rendered it: coverage bytes, row 0 at the top, placed
// `left` pixels right of the pen and `top` pixels above the baseline. Empty for a
// glyph without ink (a space).
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// The character a font without full-width forms draws for one: the full-width
// ASCII forms and the ideographic comma and full stop, which CJK texts put between
// words in any language; 0 for any other character.
char32_t halfWidthStandIn(char32_t code) {
    if (code >= 0xFF01 && code <= 0xFF5E) return code - 0xFEE0;
    if (code == 0x3001) return ',';
    if (code == 0x3002) return '.';
    return 0;
}

// Whether the stand-in of a full-width form sits at the right of its em, as a CJK
// font sets an opening bracket against the text after it (the others sit at the
// left, against the text before them).
bool standsRight(char32_t code) { return code == 0xFF08 || code == 0xFF3B || code == 0xFF5B; }

// One font file's unscaled metrics, in font units. Without the file every
// character is one em wide and a line one em high.
struct Face {
    FT_Face face = nullptr;
    int64_t unitsPerEm = 1;
    int64_t ascender = 1;
    int64_t descender = 0;
    std::unordered_map<char32_t, int32_t> advances;
    // Rendered glyphs by pixel size (26.6) and character; none for characters the
    // font lacks, which are drawn as boxes.
    std::unordered_map<uint64_t, std::unique_ptr<GlyphBitmap>> bitmaps;

    int32_t advance(char32_t code) {
        auto cached = advances.find(code);
        if (cached != advances.end()) return cached->second;
        int32_t units = static_cast<int32_t>(unitsPerEm);
        FT_Fixed value = 0;
        const FT_UInt glyph = face ? FT_Get_Char_Index(face, code) : 0;
        if (glyph != 0 && FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &value) == 0) {
            units = static_cast<int32_t>(value);
        }
        advances.emplace(code, units);
        return units;
    }

    bool hasGlyph(char32_t code) const { return drawnGlyph(code) != 0; }
    bool ownsGlyph(char32_t code) const { return face && FT_Get_Char_Index(face, code) != 0; }

    // The glyph drawn for a character: its own, or the half-width stand-in's for a
    // full-width form the font lacks (measured one em wide all the same).
    FT_UInt drawnGlyph(char32_t code) const {
        if (!face) return 0;
        const FT_UInt own = FT_Get_Char_Index(face, code);
        if (own != 0) return own;
        const char32_t standIn = halfWidthStandIn(code);
        return standIn ? FT_Get_Char_Index(face, standIn) : 0;
    }

    const GlyphBitmap* bitmap(char32_t code, int64_t pixels64) {
        const uint64_t key = (static_cast<uint64_t>(pixels64) << 32) | code;
        auto cached = bitmaps.find(key);
        if (cached != bitmaps.end()) return cached->second.get();
        std::unique_ptr<GlyphBitmap> made;
        const FT_UInt glyph = drawnGlyph(code);
        if (glyph != 0 && FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixels64), 72, 72) == 0 &&
            FT_Load_Glyph(face, glyph, FT_LOAD_RENDER) == 0 && face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const FT_Bitmap& rendered = face->glyph->bitmap;
            made.reset(new GlyphBitmap());
            made->left = face->glyph->bitmap_left;
            made->top = face->glyph->bitmap_top;
            made->width = static_cast<int>(rendered.width);
            made->height = static_cast<int>(rendered.rows);
            made->coverage.resize(static_cast<size_t>(made->width) * made->height);
            for (int y = 0; y < made->height; ++y) {
                const unsigned char* from = rendered.buffer + static_cast<ptrdiff_t>(y) * rendered.pitch;
                std::copy(from, from + made->width, made->coverage.begin() + static_cast<ptrdiff_t>(y) * made->width);
            }
        }
        const GlyphBitmap* result = made.get();
        bitmaps.emplace(key, std::move(made));
        return result;
    }
};

// White ink of `coverage` over the pixel, premultiplied.
void inkPixel(Image& image, int x, int y, int coverage) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height() || coverage <= 0) return;
    uint8_t* p = image.row(y) + x * 4;
    for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(coverage + p[k] * (255 - coverage) / 255);
}

void inkBitmap(Image& image, const GlyphBitmap& glyph, int x, int y) {
    for (int row = 0; row < glyph.height; ++row) {
        const uint8_t* from = glyph.coverage.data() + static_cast<ptrdiff_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column) inkPixel(image, x + column, y + row, from[column]);
    }
}

// The box of a character the font lacks: one em wide, its outline inset by a pixel.
void inkMissingGlyph(Image& image, int x, int baseline, int em) {
    const int left = x + 1, right = x + em - 2;
    const int bottom = baseline - 1, top = baseline - std::max(2, em * 7 / 10);
    if (right <= left || bottom <= top) return;
    for (int px = left; px <= right; ++px) {
        inkPixel(image, px, top, 255);
        inkPixel(image, px, bottom, 255);
    }
    for (int py = top + 1; py < bottom; ++py) {
        inkPixel(image, left, py, 255);
        inkPixel(image, right, py, 255);
    }
}


double usableSize(float fontSize) {
    return fontSize > 0 ? std::min<double>(fontSize, TextMetrics::kLargestFontSize) : 0;  // NaN gives 0
}

// Font units to pixels and points for one font at one size, in integers so that
// rounding up is exact.
class Scale {
public:
    Scale(const Face& face, float fontSize)
        : face_(face),
          contentScale_(contentScale()),
          pixels64_(std::llround(usableSize(fontSize) * contentScale_ * 64)) {}

    int64_t pixelsRoundedUp(int64_t units) const {
        const int64_t denominator = 64 * face_.unitsPerEm;
        return (units * pixels64_ + denominator - 1) / denominator;
    }
    float points(int64_t units) const { return static_cast<float>(pixelsRoundedUp(units)) / contentScale_; }
    // Whether `units` rounded up to pixels stay within `width` points.
    bool fits(int64_t units, float width) const {
        return pixelsRoundedUp(units) <= static_cast<int64_t>(std::floor(width * contentScale_ + 1e-3f));
    }
    int64_t lineUnits() const { return face_.ascender - face_.descender; }
    int64_t pixels64() const { return pixels64_; }
    // Where the pen stands after `units`, in whole pixels (the fraction dropped).
    int pixelsFloor(int64_t units) const {
        return static_cast<int>(units * pixels64_ / (64 * face_.unitsPerEm));
    }
    float lineHeight() const {
        return static_cast<float>(static_cast<double>(lineUnits()) * pixels64_ / (64.0 * face_.unitsPerEm) /
                                  contentScale_);
    }

private:
    const Face& face_;
    float contentScale_;
    int64_t pixels64_;
};

struct Glyph {
    size_t begin;  // byte range in the text
    size_t end;
    int32_t units;
    char32_t code;
};

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int64_t unitsOf(const std::vector<Glyph>& glyphs, size_t from, size_t to) {
    int64_t units = 0;
    for (size_t i = from; i < to; ++i) units += glyphs[i].units;
    return units;
}

void decode(std::string_view text, Face& face, std::vector<Glyph>& glyphs) {
    glyphs.clear();
    for (size_t pos = 0; pos < text.size();) {
        const size_t begin = pos;
        const char32_t code = decodeUtf8(text, pos);
        glyphs.push_back(Glyph{begin, pos, face.advance(code), code});
    }
}

// Greedy wrapping of one line (no "\n" in it) at `width` points; 0 means no wrapping.
void wrapLine(std::string_view line, const std::vector<Glyph>& glyphs, const Scale& scale, float width,
              TextLayout& out, int64_t& widest) {
    auto emit = [&](size_t from, size_t to) {
        const int64_t units = unitsOf(glyphs, from, to);
        const size_t begin = from < to ? glyphs[from].begin : 0;
        const size_t end = from < to ? glyphs[to - 1].end : 0;
        out.lines.push_back(TextLine{std::string(line.substr(begin, end - begin)), scale.points(units)});
        widest = std::max(widest, units);
    };
    const size_t count = glyphs.size();
    if (width <= 0 || count == 0) {
        emit(0, count);
        return;
    }
    size_t start = 0;
    while (start < count) {
        int64_t units = 0;
        size_t next = start;
        while (next < count && scale.fits(units + glyphs[next].units, width)) units += glyphs[next++].units;
        if (next == count) {
            emit(start, count);
            return;
        }
        if (next == start) {  // a single character wider than the box still takes a line
            emit(start, start + 1);
            ++start;
            continue;
        }
        // The last place to break at or before the character that does not fit.
        size_t cut = next;
        while (cut > start && isAsciiLetterOrDigit(glyphs[cut].code)) --cut;
        if (cut == start) cut = next;
        emit(start, cut);
        start = glyphs[cut].code == ' ' ? cut + 1 : cut;
    }
}

}  // namespace

// The two font files, opened when first asked for, and the names that stand for them.
struct TextMetrics::Fonts {
    FT_Library library = nullptr;
    std::unique_ptr<Face> regular;
    std::unique_ptr<Face> bold;
    std::unordered_map<std::string, Face*> byName;

    Fonts() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            log("TextMetrics: FreeType cannot start; every character measures one em");
        }
    }
    // Closing the library closes its faces.
    ~Fonts() {
        if (library) FT_Done_FreeType(library);
    }

    std::unique_ptr<Face> open(const char* path) {
        std::unique_ptr<Face> face(new Face());
        if (!library || FT_New_Face(library, path, 0, &face->face) != 0) {
            face->face = nullptr;
            log("TextMetrics: cannot open the font \"%s\"; every character measures one em", path);
            return face;
        }
        face->unitsPerEm = std::max<int64_t>(1, face->face->units_per_EM);
        face->ascender = face->face->ascender;
        face->descender = face->face->descender;
        return face;
    }

    Face& faceFor(const std::string& font) {
        auto known = byName.find(font);
        if (known != byName.end()) return *known->second;
        Face* face;
        if (font == "ArialRoundedMTBold") {
            if (!bold) bold = open(ENGINE_FONT_BOLD);
            face = bold.get();
        } else {
            if (font != "Arial") log("TextMetrics: font \"%s\" is measured as DejaVu Sans", font.c_str());
            if (!regular) regular = open(ENGINE_FONT_REGULAR);
            face = regular.get();
        }
        byName.emplace(font, face);
        return *face;
    }
};

TextMetrics* TextMetrics::instance_ = nullptr;

TextMetrics* TextMetrics::getInstance() {
    if (!instance_) instance_ = new TextMetrics();
    return instance_;
}

void TextMetrics::destroyInstance() {
    delete instance_;
    instance_ = nullptr;
}

TextMetrics::TextMetrics() : fonts_(new Fonts()) {}

TextMetrics::~TextMetrics() = default;

TextLayout TextMetrics::layout(std::string_view text, const std::string& font, float fontSize, const Size& box) {
    Face& face = fonts_->faceFor(font);
    const Scale scale(face, fontSize);
    const float width = std::max(0.0f, box.width);
    const float height = std::max(0.0f, box.height);
    TextLayout out;
    out.lineHeight = scale.lineHeight();
    int64_t widest = 0;
    if (!text.empty()) {
        std::vector<Glyph> glyphs;
        size_t begin = 0;
        for (;;) {
            const size_t newline = text.find('\n', begin);
            const size_t length = newline == std::string_view::npos ? newline : newline - begin;
            const std::string_view line = text.substr(begin, length);
            decode(line, face, glyphs);
            wrapLine(line, glyphs, scale, width, out, widest);
            if (newline == std::string_view::npos) break;
            begin = newline + 1;
        }
    }
    const int64_t lines = static_cast<int64_t>(out.lines.size());
    out.size.width = width > 0 ? width : scale.points(widest);
    out.size.height = height > 0 ? height : scale.points(lines * scale.lineUnits());
    return out;
}

float TextMetrics::lineWidth(std::string_view text, const std::string& font, float fontSize) {
    Face& face = fonts_->faceFor(font);
    std::vector<Glyph> glyphs;
    decode(text, face, glyphs);
    return Scale(face, fontSize).points(unitsOf(glyphs, 0, glyphs.size()));
}

float TextMetrics::lineHeight(const std::string& font, float fontSize) {
    return Scale(fonts_->faceFor(font), fontSize).lineHeight();
}

void TextMetrics::drawLine(std::string_view text, const std::string& font, float fontSize, Image& image, int x,
                           int top) {
    Face& face = fonts_->faceFor(font);
    const Scale scale(face, fontSize);
    const int baseline = top + scale.pixelsFloor(face.ascender);
    const int em = static_cast<int>((scale.pixels64() + 32) / 64);
    int64_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t code = decodeUtf8(text, pos);
        int pen = x + scale.pixelsFloor(units);
        if (standsRight(code) && face.hasGlyph(code) && !face.ownsGlyph(code)) {
            pen += scale.pixelsFloor(face.advance(code) - face.advance(halfWidthStandIn(code)));
        }
        if (const GlyphBitmap* glyph = face.bitmap(code, scale.pixels64())) {
            inkBitmap(image, *glyph, pen + glyph->left, baseline - glyph->top);
        } else if (!face.hasGlyph(code) && code != ' ') {
            inkMissingGlyph(image, pen, baseline, em);
        }
        units += face.advance(code);
    }
}

}  // namespace engine
