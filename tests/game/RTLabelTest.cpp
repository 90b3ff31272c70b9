// The rich-text label: font runs in their face, size and colour and pictures, left
// to right on one base line; what the markup may hold and what it may not; and
// markup that does not parse, which shows as plain text.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemTestSupport.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/RTLabel.h"

using ce::CELabelTTFStroke;
using engine::LogSink;
using engine::Node;
using engine::Point;
using engine::Rgb;
using engine::Size;

namespace {

// The parts of a label in order, as "text" for a run and "[frame]" for a picture.
std::vector<std::string> partsOf(const RTLabel* label) {
    std::vector<std::string> parts;
    // A child that is neither a stroke label nor a sprite gets no entry, so a comparison with the
    // expected parts covers only these two kinds.
    for (Node* child : engine::each<Node>(label->getChildren())) {
        if (auto* text = dynamic_cast<CELabelTTFStroke*>(child)) {
            parts.push_back(text->getString());
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
            parts.push_back("[" + sprite->getFrameName() + "]");
        }
    }
    return parts;
}

// The index counts pictures as well as runs, and the result is null where that child is a picture.
// It must lie within the children, which is why callers check the parts or the count first, or
// know the markup gives a run there.
CELabelTTFStroke* run(const RTLabel* label, unsigned index) {
    return dynamic_cast<CELabelTTFStroke*>(label->getChildren()->objectAtIndex(index));
}

using Parts = std::vector<std::string>;

class RTLabelTest : public item_test::ItemFixture {
protected:
    void SetUp() override {
        ItemFixture::SetUp();
        testing_support::addFrame("icon_gold.png", 16, 16);
        // The 20 by 36 size is used as plain numbers in the base line test: 20 as the step to the
        // next run, 36 as the least label height.
        testing_support::addFrame("icon_tall.png", 20, 36);
    }
};

TEST_F(RTLabelTest, FontRunsTakeTheirFaceSizeAndColour) {
    struct Case {
        const char* markup;
        float size;
        Rgb colour;
        const char* font;
    };
    // A size that is missing, zero, negative, unreadable or too large for a float falls back to
    // 10. Colour differs: a missing attribute gives white, but an empty or unreadable one gives
    // black. For 'ddbe06' the bytes dd, be and 06 are 221, 190 and 6; '1ff0000' loses its leading
    // 1 and leaves ff0000, red.
    const std::vector<Case> cases = {
        {"<font>a</font>", 10, Rgb(255, 255, 255), "Arial"},
        {"<font size='0'>a</font>", 10, Rgb(255, 255, 255), "Arial"},
        {"<font size='-3'>a</font>", 10, Rgb(255, 255, 255), "Arial"},
        {"<font size='big'>a</font>", 10, Rgb(255, 255, 255), "Arial"},
        {"<font size='1e40'>a</font>", 10, Rgb(255, 255, 255), "Arial"},  // not a finite size
        {"<font size = \"13.5\">a</font>", 13.5f, Rgb(255, 255, 255), "Arial"},
        {"<font color='0x00ff00'>a</font>", 10, Rgb(0, 255, 0), "Arial"},
        {"<font color='0xFFFF00'>a</font>", 10, Rgb(255, 255, 0), "Arial"},
        {"<font color='ddbe06'>a</font>", 10, Rgb(221, 190, 6), "Arial"},
        {"<font color=' 0X0000ff'>a</font>", 10, Rgb(0, 0, 255), "Arial"},
        {"<font color='1ff0000'>a</font>", 10, Rgb(255, 0, 0), "Arial"},  // the low 24 bits
        {"<font color='green'>a</font>", 10, Rgb(0, 0, 0), "Arial"},       // not hexadecimal
        {"<font color=''>a</font>", 10, Rgb(0, 0, 0), "Arial"},
        {"<font face='ArialRoundedMTBold'>a</font>", 10, Rgb(255, 255, 255), "ArialRoundedMTBold"},
        {"<font face=''>a</font>", 10, Rgb(255, 255, 255), "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        RTLabel* label = RTLabel::create(c.markup);
        // Stops the test before a missing child is indexed; the cases after it are then not run
        // either.
        ASSERT_EQ(label->getChildrenCount(), 1u);
        CELabelTTFStroke* text = run(label, 0);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "a");
        EXPECT_EQ(text->getFontSize(), c.size);
        EXPECT_EQ(text->getColor(), c.colour);
        EXPECT_EQ(text->getFontName(), c.font);
        EXPECT_FALSE(label->isPlain());
    }
}

TEST_F(RTLabelTest, RunsStandSideBySideOnOneBaseLine) {
    RTLabel* label = RTLabel::create("<font>Gold</font><img src='icon_tall.png' type='2'/><font size='20'>12</font>");
    // The parentheses around the list keep its commas from splitting the macro's arguments.
    ASSERT_EQ(partsOf(label), (Parts{"Gold", "[icon_tall.png]", "12"}));
    // Separate labels with the same text, face and size supply the expected measures, so no font
    // metric is written into the test.
    CELabelTTFStroke* gold =
        CELabelTTFStroke::create("Gold", "Arial", 10, Size(), engine::kAlignLeft, engine::kAlignTop);
    CELabelTTFStroke* twelve =
        CELabelTTFStroke::create("12", "Arial", 20, Size(), engine::kAlignLeft, engine::kAlignTop);
    const float goldWidth = gold->getContentSize().width;
    // Widths add up while the height is that of the tallest part: the picture's 36, unless the run
    // of size 20 is taller.
    EXPECT_EQ(label->getContentSize(),
              Size(goldWidth + 20 + twelve->getContentSize().width, std::max(36.0f, twelve->getContentSize().height)));
    // Each x is the sum of the widths before it. If "Gold" were 22 wide, the parts would stand at
    // 0, 22 and 42.
    const std::vector<Point> expected = {Point(0, 0), Point(goldWidth, 0), Point(goldWidth + 20, 0)};
    for (unsigned i = 0; i < 3; ++i) {
        Node* part = static_cast<Node*>(label->getChildren()->objectAtIndex(i));
        EXPECT_EQ(part->getPosition(), expected[i]) << i;
        // With the anchor in the lower-left corner, an equal y puts the bottoms on one line;
        // centred anchors would line up the middles instead.
        EXPECT_EQ(part->getAnchorPoint(), Point(0, 0)) << i;
    }
    label->setOpacity(100);
    EXPECT_EQ(run(label, 0)->getDisplayedOpacity(), 100) << "opacity cascades";
}

TEST_F(RTLabelTest, OnlyFontAndImageElementsShow) {
    writePicture("coin.png");
    struct Case {
        std::string markup;
        Parts parts;
    };
    // An expected {""} is one run with empty text, while {} is no part at all. Leading blanks
    // survive when text follows them, as in "  5".
    const std::vector<Case> cases = {
        {engine::formatString("<img src='icon_gold.png' type='2' /><font>  %d</font>", 5), {"[icon_gold.png]", "  5"}},
        {"<img src='icon_gold.png'/><font>x</font>", {"x"}},          // no type: no picture, no width
        {"<img src='icon_gold.png' type='3'/>", {}},
        {"<img src='coin.png' type='1'/>", {"[coin.png]"}},          // an image file
        {"<img src='missing.png' type='2'/><font>x</font>", {"x"}},   // left out without a gap
        {"<img src='missing.png' type='1'/>", {}},
        {"<b>bold</b><font>after</font>", {"after"}},                 // other elements are skipped
        {"<font>outer<font>inner</font></font>", {"outer"}},          // nested elements are not read
        {"<font><b>x</b>y</font>", {""}},                             // the first child is no text
        {"between <font>a</font> elements", {"a"}},
        {"<font>   </font><font>x</font>", {"", "x"}},                // blanks alone are no text to the parser
        {"<font>Tom &amp; Jerry &lt;3 &#x263A;</font>", {"Tom & Jerry <3 \xE2\x98\xBA"}},
        {"<font>Tom & Jerry</font>", {"Tom & Jerry"}},               // a lone ampersand stays as it is
        {"<font><![CDATA[<raw>]]></font>", {"<raw>"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        RTLabel* label = RTLabel::create(c.markup);
        EXPECT_EQ(partsOf(label), c.parts) << c.markup;
        // Markup that parses but shows nothing, even the empty string, does not count as plain;
        // that is kept for markup that fails to parse.
        EXPECT_FALSE(label->isPlain()) << c.markup;
    }
    // An image without a type still yields an element, with image type 0, but no child and no
    // width. Elements and children therefore need not match in number.
    RTLabel* noType = RTLabel::create("<img src='icon_gold.png'/>");
    EXPECT_EQ(noType->getContentSize(), Size(0, 0));
    ASSERT_EQ(noType->getElements()->count(), 1u);
    EXPECT_EQ(static_cast<RT_Element*>(noType->getElements()->objectAtIndex(0))->getImageType(), 0);
}

TEST_F(RTLabelTest, TheMarkupIsKeptWrappedAndTheSameMarkupChangesNothing) {
    RTLabel* label = RTLabel::create("");
    EXPECT_EQ(label->getString(), "<html></html>");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    label->setString("<font>a</font>");
    // Kept only to compare addresses; it is not dereferenced after the second setString.
    Node* first = static_cast<Node*>(label->getChildren()->objectAtIndex(0));
    label->setString("<font>a</font>");
    EXPECT_EQ(label->getChildren()->objectAtIndex(0), first) << "not rebuilt";

    // setString wraps whatever it is given, so passing getString back wraps twice. The outer
    // element then holds only an html element, which is skipped like any other unknown one, and
    // the earlier run is gone.
    label->setString(label->getString());
    EXPECT_EQ(label->getString(), "<html><html><font>a</font></html></html>");
    EXPECT_TRUE(partsOf(label).empty()) << "the doubled wrapper leaves no run at the top";
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(RTLabelTest, MarkupThatDoesNotParseShowsItsWordsPlainly) {
    // The fallback drops the tags, and pictures with them, and joins the rest into one run. A '<'
    // that opens no tag stays, as in "HP < 10", and a tag ends at its '>' even when a quote is
    // left open. Entities are decoded once, so "&amp;amp;" becomes "&amp;" and not "&".
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"<font color='0xff0000'>HP < 10</font>", "HP < 10"},  // a text from data, not escaped
        {"<font>unclosed", "unclosed"},
        {"<font color='red>x</font>", "x"},
        {"<font>a</b></font>", "a"},
        {"<img src='icon_gold.png' type='2'/><font>Fish &amp; chips</font></b>", "Fish & chips"},
        {"<font>&lt;b&gt; &amp;amp; &nbsp;</font><", "<b> &amp; &nbsp;<"},  // one pass; unknown entities stay
    };
    for (const auto& [markup, words] : broken) {
        SCOPED_TRACE(markup);
        // Cleared for each case, so that the message found below comes from this markup and not
        // from an earlier one.
        LogSink::clear();
        RTLabel* label = RTLabel::create(markup);
        EXPECT_TRUE(label->isPlain());
        EXPECT_EQ(partsOf(label), Parts{words});
        CELabelTTFStroke* text = run(label, 0);
        EXPECT_EQ(text->getFontSize(), 10);
        // The first case asks for 0xff0000 yet shows white: attributes have no effect in the
        // fallback.
        EXPECT_EQ(text->getColor(), Rgb(255, 255, 255));
        EXPECT_EQ(label->getContentSize(), text->getContentSize());
        EXPECT_TRUE(LogSink::contains("does not parse"));
        // Very short words are left out because they can occur in the message by chance: "a" is
        // already in "does not parse".
        if (words.size() > 3) { EXPECT_FALSE(LogSink::contains(words)) << "the text itself stays out of the log"; }
    }
}

TEST_F(RTLabelTest, EscapedTextCannotAddElements) {
    // The name holds an ampersand, a whole image tag and both kinds of quote. It must come back
    // unchanged as one run; unescaped, the tag would end the run's text early.
    const std::string name = "Tom & <img src='icon_gold.png' type='2'/> \"Jerry\" 'x'";
    RTLabel* label = RTLabel::create("<font color='0x00ff00'>" + RTLabel::escape(name) + "</font><font>!</font>");
    EXPECT_FALSE(label->isPlain());
    EXPECT_EQ(partsOf(label), (Parts{name, "!"}));
    // Unescaped, the apostrophe after "a" would close the face attribute and start a src
    // attribute. The whole string must arrive as the font name instead.
    const std::string attribute = "a' src='x";
    RTLabel* quoted = RTLabel::create("<font face='" + RTLabel::escape(attribute) + "'>b</font>");
    EXPECT_EQ(run(quoted, 0)->getFontName(), attribute);
}

TEST_F(RTLabelTest, PictureNamesStayInsideTheirFolders) {
    writePicture("secret.png");
    LogSink::clear();
    // The names cover a parent folder, an absolute path and a backslash, across both image types.
    // A refused name shows the tile_unknown.png picture, unlike a missing picture, which is left
    // out.
    for (const char* markup : {"<img src='../secret.png' type='1'/>", "<img src='/etc/secret.png' type='1'/>",
                               "<img src='..\\secret.png' type='2'/>"}) {
        RTLabel* label = RTLabel::create(markup);
        EXPECT_EQ(partsOf(label), Parts{"[tile_unknown.png]"}) << markup;
    }
    EXPECT_TRUE(LogSink::contains("RTLabel: refused the picture name \"../secret.png\""));
}

}  // namespace
