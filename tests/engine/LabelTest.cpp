// Labels: text metrics over the DejaVu fonts, wrapping, TTF labels and
// character-map labels. Sizes are the measured values of the fonts Debian ships,
// at the game's content scale 2.

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TtfLabel.h"

using namespace engine;

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSink::clear();
        AssertState::reset();
        Director::getInstance()->setContentScaleFactor(2);
        Files::getInstance()->setResourceRoot(std::string(TEST_FIXTURE_DIR) + "/engine/");
        pool_.reset(new PoolScope());
    }
    void TearDown() override {
        pool_.reset();
        TextMetrics::destroyInstance();
        TextureCache::destroyInstance();
        Director::destroyInstance();
        Files::destroyInstance();
        EXPECT_EQ(AssertState::count(), 0);
    }

    static TextLayout layout(const std::string& text, const char* font, float size, const Size& box = Size()) {
        return TextMetrics::getInstance()->layout(text, font, size, box);
    }

    std::unique_ptr<PoolScope> pool_;
};

const char* const kFox = "The quick brown fox jumps over the lazy dog";

struct Measured {
    const char* text;
    const char* font;
    float size;
    Size box;
    Size expected;
    std::vector<std::string> lines;
};

// Measured once; the same on every run and machine with these fonts.
const std::vector<Measured>& measuredTexts() {
    static const std::vector<Measured> cases = {
        {"Hello", "Arial", 12, Size(), Size(30.5f, 14), {"Hello"}},
        {"Hello", "ArialRoundedMTBold", 12, Size(), Size(35, 14), {"Hello"}},
        {"Level 12", "Arial", 20, Size(), Size(85, 23.5f), {"Level 12"}},
        {"a\n\nb", "Arial", 12, Size(), Size(8, 42), {"a", "", "b"}},
        {"\n", "Arial", 12, Size(), Size(0, 28), {"", ""}},
        {"", "Arial", 12, Size(), Size(0, 0), {}},
        {"", "Arial", 12, Size(80, 20), Size(80, 20), {}},
        {"", "Arial", 12, Size(80, 0), Size(80, 0), {}},
        {"Hello", "Arial", 12, Size(100, 50), Size(100, 50), {"Hello"}},
        // Characters the font lacks are one em wide.
        {"中文", "Arial", 12, Size(), Size(24, 14), {"中文"}},
        // Wrapped at spaces, which are dropped; a (w, 0) box grows downwards.
        {kFox, "Arial", 12, Size(100, 0), Size(100, 42), {"The quick brown", "fox jumps over", "the lazy dog"}},
        {kFox, "Arial", 12, Size(138, 0), Size(138, 42), {"The quick brown fox", "jumps over the lazy", "dog"}},
        {kFox, "Arial", 12, Size(138, 20), Size(138, 20), {"The quick brown fox", "jumps over the lazy", "dog"}},
        // A run of letters longer than the box breaks between letters.
        {"Supercalifragilisticexpialidocious", "Arial", 12, Size(60, 0), Size(60, 56),
         {"Supercalif", "ragilistice", "xpialidoci", "ous"}},
        // Before any character that is not a letter or digit.
        {"HP+120,MP-30", "Arial", 12, Size(40, 0), Size(40, 56), {"HP", "+120", ",MP", "-30"}},
        {"你好世界你好世界", "Arial", 12, Size(50, 0), Size(50, 28), {"你好世界", "你好世界"}},
        // A box no wider than one character still shows every character.
        {"abc", "Arial", 12, Size(1, 0), Size(1, 42), {"a", "b", "c"}},
    };
    return cases;
}

TEST_F(LabelTest, MeasuredSizesAndLines) {
    for (const Measured& c : measuredTexts()) {
        const std::string what = std::string("\"") + c.text + "\" " + c.font + " in (" +
                                 std::to_string(c.box.width) + ", " + std::to_string(c.box.height) + ")";
        const TextLayout measured = layout(c.text, c.font, c.size, c.box);
        EXPECT_FLOAT_EQ(measured.size.width, c.expected.width) << what;
        EXPECT_FLOAT_EQ(measured.size.height, c.expected.height) << what;
        std::vector<std::string> lines;
        for (const TextLine& line : measured.lines) {
            lines.push_back(line.text);
            if (c.box.width > 1) {
                EXPECT_LE(line.width, c.box.width) << what << ": " << line.text;
            }
        }
        EXPECT_EQ(lines, c.lines) << what;
    }
}

TEST_F(LabelTest, SizesAreRepeatable) {
    std::vector<Size> first;
    for (const Measured& c : measuredTexts()) first.push_back(layout(c.text, c.font, c.size, c.box).size);
    // Again from cached advances, and again from freshly opened fonts.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < first.size(); ++i) {
            const Measured& c = measuredTexts()[i];
            EXPECT_EQ(layout(c.text, c.font, c.size, c.box).size, first[i]) << c.text << ", round " << round;
        }
        TextMetrics::destroyInstance();
    }
}

TEST_F(LabelTest, MetricsScaleWithSizeAndStandInFonts) {
    TextMetrics* metrics = TextMetrics::getInstance();
    // One em per missing character, at any size; line height ascender − descender.
    EXPECT_FLOAT_EQ(metrics->lineWidth("中", "Arial", 11), 11);
    EXPECT_FLOAT_EQ(metrics->lineWidth("中中中", "Arial", 11), 33);
    EXPECT_FLOAT_EQ(metrics->lineHeight("Arial", 12), 13.96875f);
    // Totals round up to whole pixels of the content scale.
    EXPECT_FLOAT_EQ(metrics->lineWidth("x", "Arial", 11), 7);
    Director::getInstance()->setContentScaleFactor(1);
    EXPECT_FLOAT_EQ(metrics->lineWidth("x", "Arial", 11), 7);
    EXPECT_FLOAT_EQ(metrics->lineWidth("中", "Arial", 11), 11);
    Director::getInstance()->setContentScaleFactor(2);

    // Other names are measured as DejaVu Sans, with one log line per name.
    EXPECT_FLOAT_EQ(metrics->lineWidth("Hello", "Helvetica", 12), metrics->lineWidth("Hello", "Arial", 12));
    metrics->lineWidth("Hello", "Helvetica", 14);
    EXPECT_EQ(LogSink::count("\"Helvetica\" is measured as DejaVu Sans"), 1u);
    EXPECT_FALSE(LogSink::contains("\"Arial\""));
}

// A full-width comma or letter the font lacks draws as its half-width glyph, an
// ideograph it lacks as the empty box; both keep their one em.
TEST_F(LabelTest, FullWidthFormsTheFontLacksDrawAsTheirHalfWidthGlyphs) {
    TextMetrics* metrics = TextMetrics::getInstance();
    auto drawn = [metrics](const std::string& text) {
        Image image(40, 30);
        metrics->drawLine(text, "Arial", 12, image, 2, 2);
        return std::vector<uint8_t>(image.data(), image.data() + 40 * 30 * 4);
    };
    for (const char* pair : {"\xef\xbc\x8c|,", "\xe3\x80\x81|,", "\xef\xbc\xa1|A", "\xef\xbc\x9a|:"}) {
        const std::string text(pair);
        const std::string wide = text.substr(0, text.find('|'));
        const std::string narrow = text.substr(text.find('|') + 1);
        SCOPED_TRACE(narrow);
        EXPECT_EQ(drawn(wide), drawn(narrow));
        EXPECT_FLOAT_EQ(metrics->lineWidth(wide, "Arial", 12), 12);
    }
    EXPECT_NE(drawn("\xe4\xb8\xad"), drawn(""));

    // As a CJK font sets them: an opening bracket against the text after it, at
    // the right of its em, a closing one at the left.
    auto inkColumns = [metrics](const std::string& text) {
        Image image(40, 30);
        metrics->drawLine(text, "Arial", 12, image, 2, 2);
        int first = 40, last = -1;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (image.data()[(y * 40 + x) * 4 + 3] == 0) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        return std::make_pair(first, last);
    };
    const int em = static_cast<int>(metrics->lineWidth("\xef\xbc\x88", "Arial", 12) *
                                    Director::getInstance()->getContentScaleFactor());
    for (const char* pair : {"\xef\xbc\x88|(", "\xef\xbc\xbb|[", "\xef\xbd\x9b|{"}) {
        const std::string text(pair);
        const std::string wide = text.substr(0, text.find('|'));
        const std::string narrow = text.substr(text.find('|') + 1);
        SCOPED_TRACE(narrow);
        // Moved right by the em less its glyph's advance (measured in whole pixels).
        const int advance = static_cast<int>(metrics->lineWidth(narrow, "Arial", 12) *
                                             Director::getInstance()->getContentScaleFactor());
        const int moved = inkColumns(wide).first - inkColumns(narrow).first;
        EXPECT_GE(moved, em - advance);
        EXPECT_LE(moved, em - advance + 1);
        EXPECT_LT(inkColumns(wide).second, 2 + em) << "within its em";
    }
    EXPECT_EQ(inkColumns("\xef\xbc\x89"), inkColumns(")"));
}

TEST_F(LabelTest, BrokenUtf8MeasuresWithoutFault) {
    TextMetrics* metrics = TextMetrics::getInstance();
    const float replacement = metrics->lineWidth("\xEF\xBF\xBD", "Arial", 12);  // U+FFFD itself
    ASSERT_GT(replacement, 0);
    struct Case {
        const char* text;
        int replacements;
    } cases[] = {
        {"\xFF", 1},             // no character starts so
        {"\xE4\xB8", 2},         // cut short: each byte on its own
        {"\xC0\xAF", 2},         // overlong
        {"\xED\xA0\x80", 3},     // a surrogate
        {"\xF4\x90\x80\x80", 4}, // past Unicode
    };
    for (const Case& c : cases) {
        const TextLayout measured = layout(c.text, "Arial", 12, Size(10, 0));
        float width = 0;
        for (const TextLine& line : measured.lines) width += line.width;
        EXPECT_FLOAT_EQ(width, c.replacements * replacement) << c.replacements;
    }
}

TEST_F(LabelTest, TtfLabelTakesItsSizeFromTheLayout) {
    TtfLabel* label = TtfLabel::create("Hello", "Arial", 12);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(30.5f, 14));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getContentSizeInPixels(), Size(61, 28));
    EXPECT_NE(label->description().find("text=\"Hello\""), std::string::npos) << label->description();

    label->setString(kFox);
    label->setDimensions(Size(100, 0));
    EXPECT_EQ(label->getContentSize(), Size(100, 42));
    EXPECT_EQ(label->getLayout().lines.size(), 3u);
    label->setFontName("ArialRoundedMTBold");
    label->setFontSize(20);
    label->setDimensions(Size());
    EXPECT_EQ(label->getContentSize(), layout(kFox, "ArialRoundedMTBold", 20).size);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());

    TtfLabel* boxed = TtfLabel::create("Hi", "Arial", 12, Size(40, 30), kAlignCenter, kAlignBottom);
    ASSERT_NE(boxed, nullptr);
    EXPECT_EQ(boxed->getContentSize(), Size(40, 30));
    EXPECT_EQ(boxed->getHorizontalAlignment(), kAlignCenter);
    EXPECT_EQ(boxed->getVerticalAlignment(), kAlignBottom);
}

// Font sizes come from markup and server texts: one whose pixels pass the largest
// texture side keeps its texture at that side rather than casting past the range.
TEST_F(LabelTest, HugeFontSizeKeepsItsTextureWithinTheLargestSide) {
    TtfLabel* label = TtfLabel::create("cc", "Arial", 1e9f);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 16384u);
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), 16384u);
    EXPECT_EQ(Texture::pixelsFor(-3, 2), 0u);
    EXPECT_EQ(Texture::pixelsFor(10.2f, 2), 21u);
}

// Sizes past the largest measure as the largest; none, negative or not a number as
// nothing at all, whatever the text.
TEST_F(LabelTest, FontSizesOutOfRangeMeasureAtTheirBound) {
    const float largest = TextMetrics::kLargestFontSize;
    EXPECT_EQ(layout("c\nc", "Arial", 5.5e15f).size, layout("c\nc", "Arial", largest).size);
    EXPECT_GT(layout("c", "Arial", largest).size.height, layout("c", "Arial", largest / 2).size.height);
    for (float none : {0.0f, -12.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(layout("wide text", "Arial", none).size, Size());
    }
}

TEST_F(LabelTest, LinesAreAlignedInsideTheBox) {
    TtfLabel* label = TtfLabel::create("ab\nabcd", "Arial", 12, Size(100, 60), kAlignLeft, kAlignTop);
    ASSERT_NE(label, nullptr);
    const float lineHeight = label->getLayout().lineHeight;
    const float first = label->getLayout().lines[0].width;
    struct Case {
        TextAlignment h;
        VerticalTextAlignment v;
        float x, y;  // line 0's bottom left corner
    } cases[] = {
        {kAlignLeft, kAlignTop, 0, 60 - lineHeight},
        {kAlignCenter, kAlignVCenter, (100 - first) / 2, 30},
        {kAlignRight, kAlignBottom, 100 - first, lineHeight},
    };
    for (const Case& c : cases) {
        label->setHorizontalAlignment(c.h);
        label->setVerticalAlignment(c.v);
        const Rect line = label->lineRect(0);
        EXPECT_FLOAT_EQ(line.origin.x, c.x) << c.h << c.v;
        EXPECT_FLOAT_EQ(line.origin.y, c.y) << c.h << c.v;
        EXPECT_FLOAT_EQ(line.size.width, first);
        EXPECT_FLOAT_EQ(label->lineRect(1).getMaxY(), line.getMinY());
    }
    EXPECT_EQ(label->lineRect(2), Rect());
}

TEST_F(LabelTest, CharMapLabelCellsAndSize) {
    // digits.png: 128 × 140 points of 32 × 70 cells, four to a row, from "0".
    CharMapLabel* label = CharMapLabel::create("1205", "digits.png", 32, 70, '0');
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(128, 70));
    EXPECT_EQ(label->getAnchorPoint(), Point(0.5f, 0.5f));
    const std::vector<CharMapLabel::Glyph>& glyphs = label->getGlyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    struct Case {
        int cell;
        Rect source;
        Rect destination;
    } cases[] = {
        {1, Rect(32, 0, 32, 70), Rect(0, 0, 32, 70)},
        {2, Rect(64, 0, 32, 70), Rect(32, 0, 32, 70)},
        {0, Rect(0, 0, 32, 70), Rect(64, 0, 32, 70)},
        {5, Rect(32, 70, 32, 70), Rect(96, 0, 32, 70)},
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].cell, cases[i].cell) << i;
        EXPECT_EQ(glyphs[i].source, cases[i].source) << i;
        EXPECT_EQ(glyphs[i].destination, cases[i].destination) << i;
    }

    label->setString("9 ");
    EXPECT_EQ(label->getContentSize(), Size(64, 70));
    EXPECT_EQ(label->getGlyphs()[0].cell, -1);
    EXPECT_EQ(label->getGlyphs()[1].cell, -1);
    EXPECT_EQ(LogSink::count("no cell for the character"), 2u);
    EXPECT_NE(label->description().find("text=\"9 \""), std::string::npos);

    EXPECT_EQ(CharMapLabel::create("1", "missing.png", 32, 70, '0'), nullptr);
    EXPECT_EQ(CharMapLabel::create("1", "digits.png", 0, 70, '0'), nullptr);
}

}  // namespace
