/*
 * Puts alert, message and option prompts on a running scene and checks what they report and when
 * they leave. The helpers build a prompt, add it to the scene and step one frame; the tests then
 * find its buttons by tag, tap them at their world centre and compare what a recorder noted. The
 * prompts get the recorder's address, so it is a fixture member that outlives the test body. The
 * scene holds the prompts, so a test that asks about one after it has left searches the scene by
 * class or retains it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CEButtonTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "engine/base/Array.h"
#include "engine/control/EditBox.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;
using ce::CEAlertPrompt;
using ce::CEMessagePrompt;
using ce::CEOptionPrompt;
using ces_test::AlertRecorder;
using ces_test::worldCentre;
using testing_support::EngineFixture;
using testing_support::findByClass;
using testing_support::findByText;
using testing_support::kFrame;

namespace {

class CEPromptTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ces_test::addFrame("bg.png", 40, 40);
        ces_test::addFrame("btn.png", 60, 24);
        ces_test::addFrame("btn_hl.png", 60, 24);
        ces_test::addFrame("input.png", 40, 20);
        // The message node test counts on this size: its 30 is the icon's width and its 15 is half
        // of that.
        ces_test::addFrame("icon.png", 30, 30);
        window = Director::getInstance()->getWinSize();
    }

    // An empty button2 gives an alert with one button. The returned pointer is not retained, so do
    // not use it once a tap on a button has taken the alert off the scene.
    CEAlertPrompt* showAlert(const std::string& button2, bool withEditBox = false) {
        CEAlertPrompt* alert = CEAlertPrompt::createWithMsg("Leave the clan?", "", "bg.png", "Yes", button2, "btn.png",
                                                            "", withEditBox, "input.png", ce::kCEButtonTypeScale,
                                                            &answers, ALERT_FN(AlertRecorder::onButton));
        runningScene()->addChild(alert);
        step();
        return alert;
    }

    // The tags of the menu's children are the button index in an alert (0, 1) and the option's key
    // in an option prompt (1, 3).
    static Menu* buttonsOf(Node* prompt) { return findByClass<Menu>(prompt); }

    Size window;
    AlertRecorder answers;
};

TEST_F(CEPromptTest, AlertWithOneButtonHasASingleCentredButtonTaggedZero) {
    CEAlertPrompt* alert = showAlert("");
    Menu* menu = buttonsOf(alert);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    Node* item = static_cast<Node*>(menu->getChildren()->objectAtIndex(0));
    EXPECT_EQ(item->getTag(), 0);
    EXPECT_FLOAT_EQ(worldCentre(item).x, window.width / 2);
    // Without an edit box the text getter still answers, with an empty string, while getEditBox
    // gives null.
    EXPECT_EQ(alert->getEdidBoxText(), "");
    EXPECT_EQ(alert->getEditBox(), nullptr);
}

TEST_F(CEPromptTest, EachButtonReportsItsIndexBeforeTheAlertLeaves) {
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        // The recorder lasts for the whole test, so the first round's answer would otherwise still
        // stand in these lists in the second round.
        answers.indices.clear();
        answers.texts.clear();
        answers.stillShown.clear();
        CEAlertPrompt* alert = showAlert("No", true);
        ASSERT_NE(alert->getEditBox(), nullptr);
        alert->getEditBox()->setText("Ming");
        Node* item = buttonsOf(alert)->getChildByTag(index);
        ASSERT_NE(item, nullptr);
        tap(worldCentre(item));
        // Comparing whole lists also catches a button that answers twice: {0, 0} is not {0}.
        EXPECT_EQ(answers.indices, std::vector<int>{index});
        EXPECT_EQ(answers.texts, std::vector<std::string>{"Ming"});
        EXPECT_EQ(answers.stillShown, std::vector<bool>{true}) << "answered before it left";
        // Looks the alert up by class because nothing here keeps the old pointer alive. It also
        // shows that the next round starts without a leftover alert.
        EXPECT_EQ(findByClass<CEAlertPrompt>(runningScene()), nullptr);
    }
}

TEST_F(CEPromptTest, AlertBlocksTheButtonsBeneathAndIgnoresTapsBesideItsOwn) {
    ces_test::Recorder below;
    ce::CEButton* button = ce::CEButton::createWithFrameName("btn.png", &below, MENU_FN(ces_test::Recorder::onClick),
                                                             ce::kCEButtonTypeNormal);
    button->setPosition(30, 30);
    runningScene()->addChild(button);
    CEAlertPrompt* alert = showAlert("No");
    // This one tap checks both sides: the button at (30, 30) would take it if the alert let it
    // through, and the alert itself must neither answer nor close.
    tap(Point(30, 30));
    EXPECT_TRUE(below.senders.empty());
    EXPECT_TRUE(answers.indices.empty());
    EXPECT_EQ(alert->getParent(), runningScene());
}

TEST_F(CEPromptTest, MessageWithoutTextShowsTheIconOnAtLeastTheSmallestFrame) {
    CEMessagePrompt* prompt = CEMessagePrompt::createWithMsg("", "bg.png", "icon.png", false, 0, false);
    ASSERT_NE(prompt, nullptr);
    NineSlice* background = findByClass<NineSlice>(prompt);
    ASSERT_NE(background, nullptr);
    // The 40 × 40 frame and the 30 × 30 icon are both smaller than this, so the size has to come
    // from the prompt's own minimum.
    EXPECT_EQ(background->getContentSize(), Size(170, 60));
    EXPECT_EQ(findByClass<ce::CELabelTTFStroke>(prompt), nullptr);
    EXPECT_EQ(background->getPosition(), Point(window.width / 2, window.height / 2));
}

TEST_F(CEPromptTest, MessageNodeKeepsSixteenPointsBetweenIconAndText) {
    Sprite* icon = Sprite::createWithSpriteFrameName("icon.png");
    ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create("Saved", "Arial", 12, Rgb(255, 255, 255));
    const Size labelSize = label->getContentSize();
    Node* node = ce::createMessageNode(icon, label);
    EXPECT_FLOAT_EQ(node->getContentSize().width, 30 + labelSize.width + 16);
    EXPECT_FLOAT_EQ(node->getContentSize().height, std::max(30.0f, labelSize.height));
    // The label's x counts as its right edge and the icon's x as its centre. So x minus the
    // label's width is the label's left edge, x plus 15 is the icon's right edge, and the
    // difference is the gap.
    EXPECT_FLOAT_EQ(label->getPositionX() - labelSize.width - (icon->getPositionX() + 15), 16);
}

TEST_F(CEPromptTest, TimedMessageLeavesInTheFirstFrameAfterItsTimeAndANegativeTimeStays) {
    CEMessagePrompt* timed = CEMessagePrompt::createWithMsg("Saved", "bg.png", "icon.png", false, 1.0f, false);
    CEMessagePrompt* lasting = CEMessagePrompt::createWithMsg("Wait", "bg.png", "icon.png", true, -1.0f, true);
    runningScene()->addChild(timed);
    runningScene()->addChild(lasting);
    // The scene's reference goes when the prompt leaves, and its parent is still read after that;
    // the release below balances this.
    timed->retain();
    stepFrames(64);  // exactly 1.0 s
    EXPECT_EQ(timed->getParent(), runningScene());
    // A prompt is still up when its time has run out exactly, at frame 64; frame 65 takes it away.
    step();
    EXPECT_EQ(timed->getParent(), nullptr);
    timed->release();
    stepFrames(640);
    EXPECT_EQ(lasting->getParent(), runningScene());
    // A prompt without a time limit reports 0 remaining, so 0 alone does not mean that it is about
    // to leave.
    EXPECT_EQ(lasting->getRemaining(), 0);
}

class CEOptionPromptTest : public CEPromptTest {
protected:
    CEOptionPrompt* showOptions() {
        // Key 3 is listed before key 1, so the order test can tell sorted options from options
        // left in the order given.
        CEOptionPrompt* prompt = CEOptionPrompt::createWithTitles(
            {{3, "Trade"}, {1, "Whisper"}}, "btn.png", "btn_hl.png", "bg.png", "Ming", ce::kCEButtonTypeNormal);
        prompt->setTarget(&chosen, MENU_FN(ces_test::Recorder::onClick));
        runningScene()->addChild(prompt);
        step();
        return prompt;
    }
    ces_test::Recorder chosen;
};

TEST_F(CEOptionPromptTest, OptionsStandInAscendingKeyOrderAndTheTouchedOneIsReported) {
    CEOptionPrompt* prompt = showOptions();
    Node* whisper = buttonsOf(prompt)->getChildByTag(1);
    Node* trade = buttonsOf(prompt)->getChildByTag(3);
    ASSERT_TRUE(whisper && trade);
    EXPECT_GT(worldCentre(whisper).y, worldCentre(trade).y);
    tap(worldCentre(trade));
    ASSERT_EQ(chosen.senders.size(), 1u);
    // Only addresses are compared, since the prompt has already left the scene with its items.
    EXPECT_EQ(chosen.senders[0], trade);
    EXPECT_EQ(findByClass<CEOptionPrompt>(runningScene()), nullptr);
}

TEST_F(CEOptionPromptTest, ATouchBesideTheOptionsClosesTheListWithoutAChoice) {
    showOptions();
    tap(Point(5, 5));
    EXPECT_TRUE(chosen.senders.empty());
    EXPECT_EQ(findByClass<CEOptionPrompt>(runningScene()), nullptr);
}

TEST_F(CEOptionPromptTest, TitleStylesReachEveryOption) {
    CEOptionPrompt* prompt = showOptions();
    // The titles exist by now, so the setters have to change the labels already made and not just
    // store a value for later ones.
    prompt->setBtnTitlesColor(Rgb(1, 2, 3));
    prompt->setBtnTitlesFontSize(9);
    for (int key : {1, 3}) {
        auto* item = dynamic_cast<ce::CEMenuItem*>(buttonsOf(prompt)->getChildByTag(key));
        ASSERT_NE(item, nullptr);
        for (unsigned state : {1u, 2u}) {
            ASSERT_NE(item->getTitleByState(state), nullptr);
            EXPECT_EQ(item->getTitleByState(state)->getColor(), Rgb(1, 2, 3));
            EXPECT_EQ(item->getTitleByState(state)->getFontSize(), 9);
        }
    }
}

}  // namespace
