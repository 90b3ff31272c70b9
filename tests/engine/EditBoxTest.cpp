/*
 * Exercises the edit box through simulated taps and typed text, and in one test through the pixels
 * of a drawn frame. Taps reach the box by way of the running scene, and what it reports to its
 * delegate is collected in a log that the tests compare as a whole. Typing counts only while the
 * box is being edited, so tests of typing start from addEditingBox, whereas tests of looks and
 * layout set the text directly. Several texts hold characters of more than one byte, to show that
 * the box counts characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"
#include "engine/text/TtfLabel.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

using Log = std::vector<std::string>;

// Writes one line for each callback, with the text for a change, so that a single comparison
// covers the order, the number and the content of the calls.
class BoxListener : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
    Log log;
};

NineSlice* background() {
    // 30 x 30 differs from the size of the test boxes, which shows that the box stretches its
    // background.
    Texture* texture = Texture::createWithPixelSize(30, 30);
    return NineSlice::createWithSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, 30, 30)));
}

class EditBoxTest : public EngineFixture {
protected:
    // 150 x 25 around (480, 320).
    EditBox* addBox() {
        EditBox* box = EditBox::create(Size(150, 25), background());
        // The box covers x from 405 to 555 and y from 307.5 to 332.5; the taps and the pixel
        // checks below rely on these edges.
        box->setPosition(Point(480, 320));
        box->setDelegate(&listener);
        runningScene()->addChild(box);
        return box;
    }
    // Taps the box so that the keyboard opens.
    EditBox* addEditingBox() {
        EditBox* box = addBox();
        tap(Point(480, 320));
        // Drops the "begin" of the tap, so that tests see only what follows.
        listener.log.clear();
        return box;
    }

    BoxListener listener;
};

TEST_F(EditBoxTest, NeedsABackgroundWhichFollowsItsSize) {
    LogSink::clear();
    EXPECT_EQ(EditBox::create(Size(150, 25), nullptr), nullptr);
    EXPECT_TRUE(LogSink::contains("no background"));

    EditBox* box = addBox();
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(150, 25));
    // The middle of the box: 150 / 2 = 75 and 25 / 2 = 12.5. After the change to a height of 40
    // the labels have to sit at 20.
    EXPECT_EQ(box->getBackground()->getPosition(), Point(75, 12.5f));
    EXPECT_EQ(box->getTextLabel()->getPosition(), Point(EditBox::kTextPadding, 12.5f));
    box->setContentSize(Size(200, 40));
    EXPECT_EQ(box->getBackground()->getContentSize(), Size(200, 40));
    EXPECT_EQ(box->getPlaceholderLabel()->getPosition(), Point(EditBox::kTextPadding, 20));

    // The box is in the scene already, so the new priority has to reach the dispatcher and not
    // just the box.
    box->setTouchPriority(-10001);
    EXPECT_EQ(Director::getInstance()->getTouchDispatcher()->priorityOf(box), -10001);
}

TEST_F(EditBoxTest, ATapOnAnEnabledBoxBeginsEditing) {
    EditBox* box = addBox();
    // Outside: the right edge of the box is at 555.
    tap(Point(600, 320));
    EXPECT_FALSE(box->isEditing());

    box->setEnabled(false);
    tap(Point(480, 320));
    EXPECT_FALSE(box->isEditing());

    box->setEnabled(true);
    tap(Point(480, 320));
    EXPECT_TRUE(box->isEditing());
    tap(Point(480, 320));
    EXPECT_EQ(listener.log, Log{"begin"}) << "a second tap while editing changes nothing";
}

TEST_F(EditBoxTest, TheKeyboardsCallbacksInOrder) {
    EditBox* box = addEditingBox();
    box->typeText("abc");
    box->pressReturn();
    // Return also closes the keyboard, and the end is reported before the return.
    EXPECT_EQ(listener.log, (Log{"changed abc", "end", "return"}));
    EXPECT_FALSE(box->isEditing());

    // Closed otherwise, only the end; and nothing types into a closed box.
    tap(Point(480, 320));
    listener.log.clear();
    box->endEditing();
    LogSink::clear();
    box->typeText("d");
    box->pressReturn();
    EXPECT_EQ(listener.log, Log{"end"});
    EXPECT_EQ(box->getText(), "abc");
    // One line for typeText and one for pressReturn; neither reached the text or the delegate.
    EXPECT_EQ(LogSink::count("while not editing"), 2u);

    box->setText("quiet");
    EXPECT_EQ(box->getText(), "quiet");
    EXPECT_EQ(listener.log, Log{"end"}) << "setText calls no delegate";
}

TEST_F(EditBoxTest, DeleteDropsTheLastCharacterNotItsLastByte) {
    EditBox* box = addEditingBox();
    // The second character takes three bytes in UTF-8. Dropping one byte would leave a broken
    // sequence behind, so the box has to go back to the start of the character.
    box->typeText("a\xE4\xBD\xA0");  // a你
    box->deleteBackward();
    EXPECT_EQ(box->getText(), "a");
    box->deleteBackward();
    box->deleteBackward();  // empty: nothing changes
    EXPECT_EQ(box->getText(), "");
    // Three deletions but two reports: the one on the empty text is not a change.
    EXPECT_EQ(listener.log, (Log{"changed a\xE4\xBD\xA0", "changed a", "changed "}));
}

TEST_F(EditBoxTest, TypingIsCutToTheMaximumLengthInCharacters) {
    struct Case {
        int maxLength;
        const char* existing;
        const char* typed;
        const char* result;
    };
    // With a limit of 5 the result has five characters but six bytes. With one character present
    // and a limit of 3, two of the three typed ones fit. A full box takes nothing, and neither
    // does a limit of 0, which is not the same as kNoMaxLength.
    const Case cases[] = {
        {EditBox::kNoMaxLength, "", "any length at all", "any length at all"},
        {5, "", "h\xC3\xA9llo w\xC3\xB6rld", "h\xC3\xA9llo"},                     // héllo wörld
        {3, "\xE4\xBD\xA0", "\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96"},  // 你 + 好世界
        {2, "ab", "c", "ab"},
        {0, "", "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EditBox* box = addEditingBox();
        box->setMaxLength(c.maxLength);
        // setText reports nothing, so the log holds only what the typing caused.
        box->setText(c.existing);
        box->typeText(c.typed);
        EXPECT_EQ(box->getText(), c.result);
        const bool changed = std::string(c.result) != c.existing;
        EXPECT_EQ(listener.log, changed ? Log{std::string("changed ") + c.result} : Log{});
        // The next round puts its box in the same place, and the tap has to reach that one.
        box->removeFromParent();
    }
}

TEST_F(EditBoxTest, ShowsThePlaceholderWhileEmptyAndStarsForPasswords) {
    EditBox* box = addBox();
    box->setPlaceHolder("Name");
    TtfLabel* text = box->getTextLabel();
    TtfLabel* placeholder = box->getPlaceholderLabel();
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(text->isVisible());
    EXPECT_NE(testing_support::findByText(box, "Name"), nullptr);

    // The literal is split because a and b are hex digits and would otherwise be read as part of
    // the last escape.
    box->setText("\xE5\xAF\x86\xE7\xA0\x81" "ab");  // 密码ab
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_TRUE(text->isVisible());
    EXPECT_EQ(text->getString(), "\xE5\xAF\x86\xE7\xA0\x81" "ab");

    box->setInputFlag(EditBox::kInputFlagPassword);
    // Four characters in eight bytes give four stars. Only the label is masked; getText still
    // returns the real text.
    EXPECT_EQ(text->getString(), "****");
    EXPECT_EQ(box->getText(), "\xE5\xAF\x86\xE7\xA0\x81" "ab");
    EXPECT_NE(testing_support::findByText(box, "****"), nullptr);

    box->setText("");
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_FALSE(text->isVisible());
}

TEST_F(EditBoxTest, ThePlaceholderTakesTheTextFontUntilItIsGivenItsOwn) {
    EditBox* box = addBox();
    box->setFont("Arial", 12);
    EXPECT_EQ(box->getPlaceholderLabel()->getFontSize(), 12);
    // From here on the placeholder has a size of its own, and setFont no longer changes it.
    box->setPlaceholderFontSize(9);
    box->setFont("Arial", 14);
    EXPECT_EQ(box->getPlaceholderLabel()->getFontSize(), 9);
    EXPECT_EQ(box->getTextLabel()->getFontSize(), 14);
}

// As a native text field: a long text shows its end, and nothing is drawn outside the box.
TEST_F(EditBoxTest, ALongTextShowsItsEndAndStaysInsideTheBox) {
    Renderer::getInstance()->setDrawingEnabled(true);
    EditBox* box = addBox();
    box->setFont("Arial", 12);
    box->setText("short");
    EXPECT_EQ(box->getTextLabel()->getPosition().x, EditBox::kTextPadding);

    box->setText(std::string(60, 'W'));
    TtfLabel* text = box->getTextLabel();
    const float right = text->getPosition().x + text->getContentSize().width;
    // The label is wider than the box, so it moves left until its right end meets the padding. Its
    // beginning then lies outside the box and must be clipped.
    EXPECT_FLOAT_EQ(right, 150 - EditBox::kTextPadding) << "the end shows";
    step();
    const Image& frame = Renderer::getInstance()->getFrame();
    // Reads the pixel under a point on the middle line of the box. Any colour but black counts as
    // drawn, and alpha is ignored.
    auto lit = [&](float x) {
        const Point pixel = designToPixel(Point(x, 320));
        const Rgba color = frame.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return color.r != 0 || color.g != 0 || color.b != 0;
    };
    bool inside = false;
    // Scans almost the full width, since a single point could fall between two strokes.
    for (float x = 410; x < 550; x += 1) inside = inside || lit(x);
    EXPECT_TRUE(inside) << "the text is drawn";
    // 395 and 380 lie left of the edge at 405; 560 and 600 lie right of the edge at 555.
    for (float x : {395.f, 380.f, 560.f, 600.f}) EXPECT_FALSE(lit(x)) << "drawn outside the box at x " << x;
}

}  // namespace
