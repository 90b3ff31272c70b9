/*
 * Checks how the outlined label measures its text, when it draws its picture and what goes into
 * that picture. A label lays itself out at once but draws only on entering the scene, or on a
 * visit while it is still dirty; after that, a setter draws again only if the value differs. The
 * tests see a redraw as a change of the canvas pointer, and read the drawing steps from the visits
 * the canvas has noted. Plain TtfLabel objects of the same text serve as the measure for sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CELabelTTFStroke;
using testing_support::EngineFixture;

namespace {

class CELabelTest : public EngineFixture {
protected:
    // An empty box size leaves the text unwrapped at its natural size. The label is not in a scene
    // yet, so it has no picture.
    CELabelTTFStroke* label(const std::string& text, float size = 12, const Size& box = Size()) {
        return CELabelTTFStroke::create(text, "Arial", size, box, kAlignLeft, kAlignTop);
    }
    // A label in the running scene, drawn.
    CELabelTTFStroke* shownLabel(const std::string& text) {
        CELabelTTFStroke* shown = label(text);
        runningScene()->addChild(shown);
        return shown;
    }
};

TEST_F(CELabelTest, IsTheTextWithOnePointOfOutlineOnEverySide) {
    const Size plain = TtfLabel::create("Gold 1200", "Arial", 12)->getContentSize();
    // One point on the left and right and one above and below add 2 to each dimension.
    EXPECT_EQ(label("Gold 1200")->getContentSize(), plain + Size(2, 2));

    // The box includes the outline: the text wraps 2 points narrower.
    const std::string longText = "a text long enough to wrap more than once at this width";
    // 138 is the box width of 140 less a point of outline on either side. The height is left at 0,
    // so it follows from the number of lines.
    const Size wrapped =
        TtfLabel::create(longText, "Arial", 12, Size(138, 0), kAlignLeft, kAlignTop)->getContentSize();
    const Size boxed = label(longText, 12, Size(140, 0))->getContentSize();
    EXPECT_EQ(boxed.width, 140);
    EXPECT_EQ(boxed.height, wrapped.height + 2);
    // More than two lines high, so the text did wrap more than once and the comparison above
    // covers real line breaks.
    EXPECT_GT(wrapped.height, plain.height * 2);
}

TEST_F(CELabelTest, EmptyTextOrNoSizeGivesNoPicture) {
    // The first case starts with an empty text and changes nothing. The others start with a drawn
    // label, which has to give up the picture it already has.
    const std::function<void(CELabelTTFStroke*)> cases[] = {
        [](CELabelTTFStroke*) {},
        [](CELabelTTFStroke* l) { l->setString(""); },
        [](CELabelTTFStroke* l) { l->setFontSize(0); },
        // A negative size counts as 0.
        [](CELabelTTFStroke* l) { l->setLabel("still text", "Arial", -4, Size(), kAlignLeft, kAlignTop); },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CELabelTTFStroke* shown = shownLabel(i == 0 ? "" : "text");
        cases[i](shown);
        EXPECT_EQ(shown->getContentSize(), Size()) << "case " << i;
        EXPECT_EQ(shown->getTexture(), nullptr) << "case " << i;
        EXPECT_EQ(shown->getCanvas(), nullptr) << "case " << i;
        EXPECT_EQ(shown->getTextureRect(), Rect()) << "case " << i;
        // Having nothing to draw counts as done; a flag left set would make the next visit try
        // again.
        EXPECT_FALSE(shown->isDirty()) << "case " << i;
    }
}

TEST_F(CELabelTest, OffTheSceneOnlyLaysOutAndDrawsOnEntering) {
    CELabelTTFStroke* waiting = label("Level 12");
    EXPECT_TRUE(waiting->isDirty());
    EXPECT_EQ(waiting->getCanvas(), nullptr);
    // A change made while waiting only replaces the text. The picture made on entering is the
    // first one, and it shows the last value.
    waiting->setString("Level 13");
    EXPECT_EQ(waiting->getCanvas(), nullptr);

    runningScene()->addChild(waiting);
    ASSERT_NE(waiting->getCanvas(), nullptr);
    EXPECT_FALSE(waiting->isDirty());
    EXPECT_EQ(waiting->getString(), "Level 13");
}

TEST_F(CELabelTest, AVisitDrawsALabelThatIsStillDirty) {
    CELabelTTFStroke* loose = label("loose");
    // The label has no parent here, so the visit itself is what triggers the drawing.
    loose->visit();
    EXPECT_NE(loose->getCanvas(), nullptr);
    EXPECT_FALSE(loose->isDirty());
    EXPECT_TRUE(LogSink::contains("visit---------------->"));
    EXPECT_TRUE(LogSink::contains("-->loose"));
}

TEST_F(CELabelTest, ThePictureIsTheOutlineInBlackThenTwoWhiteFills) {
    struct Case {
        float scale;
        unsigned outlineCopies;
    };
    // The number of outline copies grows with the content scale, so with the two fills there are 7
    // visits at scale 1 and 11 at scale 2.
    for (const Case& c : {Case{1, 5}, Case{2, 9}}) {
        // Has to be set before the label is made, since adding it to the scene draws it at the
        // current scale.
        Director::getInstance()->setContentScaleFactor(c.scale);
        CELabelTTFStroke* shown = shownLabel("Tinted");
        shown->setColor(colors::red);
        const RenderTarget* canvas = shown->getCanvas();
        ASSERT_NE(canvas, nullptr);
        const std::vector<RenderTarget::Visit>& visits = canvas->getVisits();
        ASSERT_EQ(visits.size(), c.outlineCopies + 2) << "scale " << c.scale;

        const Size& size = shown->getContentSize();
        // The size is cut to whole points and then halved as an integer: a label of 51.6 by 17.2
        // has its centre at (25, 8).
        const Point centre(static_cast<float>(static_cast<int>(size.width) / 2),
                           static_cast<float>(static_cast<int>(size.height) / 2));
        for (unsigned i = 0; i < visits.size(); ++i) {
            const RenderTarget::Visit& visit = visits[i];
            EXPECT_EQ(visit.scaleY, -1) << "upside down";
            if (i < c.outlineCopies) {
                EXPECT_EQ(visit.color, colors::black);
                // The copies lie on a circle of radius 1 around the centre, which gives the one
                // point outline. Their distance is a rounded float, hence the tolerance; the fills
                // must match exactly.
                EXPECT_NEAR(visit.position.distance(centre), 1, 1e-4) << "copy " << i;
            } else {
                // The label was already tinted red, yet the fills are white: the sprite's colour
                // multiplies the picture, turning white into the tint and leaving the black
                // outline black.
                EXPECT_EQ(visit.color, colors::white);
                EXPECT_EQ(visit.position, centre);
            }
        }
        // The tint is the sprite's own colour; it draws nothing again.
        EXPECT_EQ(shown->getColor(), colors::red);
        EXPECT_EQ(shown->getCanvas(), canvas);
        shown->removeFromParent();
    }
}

TEST_F(CELabelTest, TheTextureCoversTheLabelInWholePoints) {
    CELabelTTFStroke* shown = shownLabel("Wide text");
    const Size laidOut = label("Wide text")->getContentSize();
    // Adding 0.99 and cutting rounds up to whole points: 50.2 becomes 51.19 and then 51, while an
    // exact 50 stays 50.
    const float w = static_cast<float>(static_cast<int>(laidOut.width + 0.99f));
    const float h = static_cast<float>(static_cast<int>(laidOut.height + 0.99f));
    EXPECT_EQ(shown->getTextureRect(), Rect(0, 0, w, h));
    EXPECT_EQ(shown->getCanvas()->getContentSize(), Size(w, h));
    ASSERT_NE(shown->getTexture(), nullptr);
    // The label shows the canvas's own texture, not a copy of it.
    EXPECT_EQ(shown->getTexture(), shown->getCanvas()->getSprite()->getTexture());
    EXPECT_TRUE(shown->getTexture()->isAntiAlias());
}

TEST_F(CELabelTest, AnEqualValueDrawsNothingAndAnotherDrawsOnce) {
    struct Case {
        const char* name;
        std::function<void(CELabelTTFStroke*)> same;
        std::function<void(CELabelTTFStroke*)> changed;
    };
    // Each "same" entry repeats what shownLabel() sets: this text, Arial, 12, no box, left and
    // top. If those defaults change, the entries have to follow.
    const Case cases[] = {
        {"string", [](CELabelTTFStroke* l) { l->setString("00:59"); },
         [](CELabelTTFStroke* l) { l->setString("00:58"); }},
        {"font", [](CELabelTTFStroke* l) { l->setFontName("Arial"); },
         [](CELabelTTFStroke* l) { l->setFontName("ArialRoundedMTBold"); }},
        {"size", [](CELabelTTFStroke* l) { l->setFontSize(12); }, [](CELabelTTFStroke* l) { l->setFontSize(14); }},
        {"dimensions", [](CELabelTTFStroke* l) { l->setDimensions(Size()); },
         [](CELabelTTFStroke* l) { l->setDimensions(Size(80, 0)); }},
        {"horizontal", [](CELabelTTFStroke* l) { l->setHorizontalAlignment(kAlignLeft); },
         [](CELabelTTFStroke* l) { l->setHorizontalAlignment(kAlignRight); }},
        {"vertical", [](CELabelTTFStroke* l) { l->setVerticalAlignment(kAlignTop); },
         [](CELabelTTFStroke* l) { l->setVerticalAlignment(kAlignBottom); }},
        {"label", [](CELabelTTFStroke* l) { l->setLabel("00:59", "Arial", 12, Size(), kAlignLeft, kAlignTop); },
         [](CELabelTTFStroke* l) { l->setLabel("00:59", 13); }},
    };
    for (const Case& c : cases) {
        CELabelTTFStroke* shown = shownLabel("00:59");
        const RenderTarget* drawn = shown->getCanvas();
        c.same(shown);
        c.same(shown);
        EXPECT_EQ(shown->getCanvas(), drawn) << c.name;
        c.changed(shown);
        EXPECT_NE(shown->getCanvas(), drawn) << c.name;
        const RenderTarget* redrawn = shown->getCanvas();
        // The value set a moment ago is now the current one, so the same call draws nothing this
        // time.
        c.changed(shown);
        EXPECT_EQ(shown->getCanvas(), redrawn) << c.name;
        EXPECT_FALSE(shown->isDirty()) << c.name;
    }
}

TEST_F(CELabelTest, AMissingTextIsReportedAndTakenAsEmpty) {
    CELabelTTFStroke* shown = shownLabel("text");
    shown->setString(static_cast<const char*>(nullptr));
    EXPECT_EQ(shown->getString(), "");
    EXPECT_EQ(shown->getContentSize(), Size());
    shown->setFontName(static_cast<const char*>(nullptr));
    EXPECT_EQ(shown->getFontName(), "");
    // One report for each of the two null pointers, and none from the layout that follows with an
    // empty text or font name.
    EXPECT_EQ(AssertState::count(), 2);
    EXPECT_TRUE(LogSink::contains("Invalid string"));
}

}  // namespace
