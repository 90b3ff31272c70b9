/*
 * Shows the game's overlays on the running scene (messages, prompts, loading signs, tool tips) and
 * builds buttons, tab bars and small controls through their factories. Overlays are found again by
 * tag among the scene's direct children; the tag decides what a new overlay replaces and what a
 * removal takes away, and the z order decides what covers what. Prompts are answered by tapping
 * their real buttons, with recorders noting who was called. Every test depends on the sprite
 * frames that the fixture registers first, and on the assertion count for telling a reported
 * problem from a silent one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CEButtonTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CECheckBox.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "ces/CEParticle/CEToolTip.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEController.h"
#include "common/ce/CEView.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/control/EditBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "support/EngineFixture.h"

using namespace engine;
using ces_test::AlertRecorder;
using testing_support::EngineFixture;
using testing_support::findByClass;
using testing_support::findByText;

namespace {

// Every frame that the overlays and factories name, sized so the tests can tell them apart.
void addOverlayFrames() {
    for (const char* name :
         {"bg_rect_002.png", "bg_rect_002_9scale.png", "bg_rect_004.png", "input_bg_001.png", "hud_loading.png",
          "hud_suc.png", "hud_fail.png", "hud_info.png", "icon_cm.png", "button_003_normal.png", "button_003_hl.png",
          "button_004s_normal.png", "checkbox_001_normal.png", "checkbox_001_selected.png", "icon_star_001_marked.png",
          "icon_star_001_none.png"}) {
        ces_test::addFrame(name, 30, 30);
    }
    float width = 60;
    for (const char* family : {"button_000", "button_001", "button_002", "button_000s", "button_001s", "button_002s"}) {
        ces_test::addFrame(std::string(family) + "_normal.png", width, 30);
        ces_test::addFrame(std::string(family) + "_disable.png", width, 30);
        // Widths run from 60 for button_000 to 80 for button_002s in steps of 4, so a size taken
        // from the wrong family shows up in a position worked out from the width.
        width += 4;
    }
    for (const char* family : {"button_nav_001", "button_v_001", "button_v_002", "button_v_003", "button_v_004"}) {
        ces_test::addFrame(std::string(family) + "_normal.png", 50, 30);
        // The two groups end differently, and the eighth letter tells them apart: button_nav_001
        // gets _selected.png, button_v_001 gets _seleted.png. The names have to match letter for
        // letter, since frames are looked up by name.
        ces_test::addFrame(std::string(family) + (family[7] == 'n' ? "_selected.png" : "_seleted.png"), 50, 30);
    }
}

// The scene's children with `tag`, in the order they are drawn.
std::vector<Node*> childrenTagged(int tag) {
    std::vector<Node*> found;
    // This needs a running scene and looks at direct children, not deeper ones. The tests that run
    // without a scene therefore can't use it.
    for (Object* child : *Director::getInstance()->getRunningScene()->getChildren()) {
        Node* node = static_cast<Node*>(child);
        if (node->getTag() == tag) found.push_back(node);
    }
    return found;
}

class CEOverlayTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, as it sets up the engine; the frames must then be in place
        // before a test asks for an overlay or a button.
        EngineFixture::SetUp();
        addOverlayFrames();
        window = Director::getInstance()->getWinSize();
    }
    Size window;
    // Alerts hold this recorder as their target, so it lives in the fixture and not in a single
    // block of a test.
    AlertRecorder answers;
};

TEST_F(CEOverlayTest, EachOverlaySitsAtItsDepthAndTag) {
    struct Case {
        const char* name;
        std::function<void(AlertRecorder*)> show;
        int tag;
        int z;
    };
    // Tags and depths are written as plain numbers, so a changed constant in the code makes this
    // table fail. Higher depths cover lower ones: a result message at 24 lies over a loading sign
    // at 23, which lies over an alert at 22. The two loading signs share a depth but not a tag, so
    // they can be shown and removed apart.
    const std::vector<Case> cases = {
        {"tool tip", [](AlertRecorder*) { ce::showToolTipAtPos(Point(10, 10), "Sword"); }, 65, 20},
        {"option list",
         [](AlertRecorder*) {
             ce::showOption({{1, "Trade"}}, "Ming");
         },
         64, 21},
        {"alert", [](AlertRecorder* r) { ce::showAlert("Sure?", "Yes", r, ALERT_FN(AlertRecorder::onButton)); }, 63,
         22},
        {"alert with text field",
         [](AlertRecorder* r) {
             ce::showAlertWithEditBox("Name?", "Rename", "Yes", "No", r, ALERT_FN(AlertRecorder::onButton), "name");
         },
         63, 22},
        {"loading", [](AlertRecorder*) { ce::showLoadingMsg("Loading"); }, 62, 23},
        {"own loading", [](AlertRecorder*) { ce::showOwnLoading(); }, 66, 23},
        {"success", [](AlertRecorder*) { ce::showSucMsg("Saved", 1); }, 61, 24},
        {"failure", [](AlertRecorder*) { ce::showFailMsg("Failed", 1); }, 61, 24},
        {"information", [](AlertRecorder*) { ce::showInfoMsg("Note", 1); }, 61, 24},
        {"article detail",
         [](AlertRecorder*) {
             ce::showArticleDetailMsg("Sword", Rgb(255, 0, 0), "Level 3", Rgb(0, 255, 0), "Sharp", Rgb(0, 0, 255));
         },
         60, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is emptied first, so the single match below can only come from this case.
        runningScene()->removeAllChildren();
        c.show(&answers);
        const std::vector<Node*> shown = childrenTagged(c.tag);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getZOrder(), c.z);
    }
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(CEOverlayTest, ResultMessagesReplaceEachOtherAndLeaveByTheirTimer) {
    ce::showSucMsg("first", 1);
    ce::showSucMsg("second", 1);
    ASSERT_EQ(childrenTagged(ce::kResultMsgTag).size(), 1u);
    EXPECT_EQ(findByText(nullptr, "first"), nullptr);
    EXPECT_NE(findByText(nullptr, "second"), nullptr);
    ce::showFailMsg("broken", 1);
    // The success and failure messages share one tag, so a failure also replaces a success.
    ASSERT_EQ(childrenTagged(ce::kResultMsgTag).size(), 1u);
    EXPECT_EQ(findByText(nullptr, "second"), nullptr);
    EXPECT_NE(findByText(nullptr, "broken"), nullptr);
    // The message was given 1 second; 65 frames are enough for it to go without any removal call.
    stepFrames(65);
    EXPECT_TRUE(childrenTagged(ce::kResultMsgTag).empty());
}

TEST_F(CEOverlayTest, ResultMessageWithoutTimeIsReportedAndShownAsGiven) {
    ce::showInfoMsg("Note", 0);
    // A time of 0 raises one assertion that names the function, but the message still appears.
    // With no time to leave by, it is there after 200 frames.
    ASSERT_EQ(AssertState::count(), 1);
    EXPECT_NE(AssertState::messages()[0].find("showInfoMsg"), std::string::npos);
    stepFrames(200);
    EXPECT_EQ(childrenTagged(ce::kResultMsgTag).size(), 1u);
}

// A screen that titles its buttons later makes them with an empty title: every
// Disable form takes it without an assertion, as a button titled "" in both states.
TEST_F(CEOverlayTest, DisableFactoriesTakeAnEmptyTitleWithoutAnAssertion) {
    using Make = ce::CEButton* (*)(const std::string&, const std::string&);
    // Each factory is held as a pointer taking two strings, so one loop can run the same checks on
    // all of them.
    const std::pair<const char*, Make> factories[] = {
        {"disable", ce::createDisableBtnWithString},
        {"optimize disable", ce::createOptimizeDisableBtnWithString},
        {"short disable", ce::createDisableShortBtnWithString},
        {"short disable badge", ce::createDisableAndBadgeShortBtnWithString},
        {"short optimize disable", ce::createOptimizeDisableShortBtnWithString},
        {"short optimize disable badge", ce::createOptimizeDisableAndBadgeShortBtnWithString},
        {"long disable", ce::createDisableLongBtnWithString},
        {"long disable badge", ce::createDisableAndBadgeLongBtnWithString},
        {"long optimize disable", ce::createOptimizeDisableLongBtnWithString},
        {"long optimize disable badge", ce::createOptimizeDisableAndBadgeLongBtnWithString},
    };
    LogSink::clear();
    for (const auto& [name, make] : factories) {
        SCOPED_TRACE(name);
        ce::CEButton* button = make("", "");
        ASSERT_NE(button, nullptr);
        ce::CEMenuItem* item = button->getMenuItem();
        // An empty title still makes a label for both states, which a screen can fill in later.
        // The disabled one already has its grey.
        EXPECT_EQ(item->getTitleByState(ce::kCEItemStateNormal)->getString(), "");
        EXPECT_EQ(item->getTitleByState(ce::kCEItemStateDisabled)->getString(), "");
        EXPECT_EQ(item->getTitleByState(ce::kCEItemStateDisabled)->getColor(), Rgb(200, 200, 200));
    }
    EXPECT_EQ(AssertState::count(), 0);
    EXPECT_FALSE(LogSink::contains("Assert failed"));
}

TEST_F(CEOverlayTest, OneLoadingMessageAtATimeUntilRemoved) {
    ce::removeMsg();  // nothing shown: nothing happens
    ce::showLoadingMsg("one");
    ce::showLoading();
    // Both calls use the same tag, so the sign without text replaces the one that says "one".
    ASSERT_EQ(childrenTagged(ce::kLoadingTag).size(), 1u);
    EXPECT_EQ(findByText(nullptr, "one"), nullptr);
    // Unlike a result message, a loading sign has no timer: it survives 640 frames and goes when
    // removeLoading is called.
    stepFrames(640);
    EXPECT_EQ(childrenTagged(ce::kLoadingTag).size(), 1u);
    ce::removeLoading();
    EXPECT_TRUE(childrenTagged(ce::kLoadingTag).empty());
}

// The own loading message is its owner's alone: the shared one's removal, which
// every reply runs, leaves it, and its own removal leaves the shared one.
TEST_F(CEOverlayTest, TheOwnLoadingMessageStaysUntilItsOwnerRemovesIt) {
    ce::showOwnLoading();
    ce::showOwnLoading();
    ce::showLoading();
    // Showing the own sign twice leaves one. It carries a tag of its own, which is why neither
    // removeLoading nor removeMsg below can reach it.
    ASSERT_EQ(childrenTagged(ce::kOwnLoadingTag).size(), 1u);
    ce::removeLoading();
    ce::removeMsg();
    EXPECT_EQ(childrenTagged(ce::kOwnLoadingTag).size(), 1u);
    ce::showLoading();
    ce::removeOwnLoading();
    EXPECT_TRUE(childrenTagged(ce::kOwnLoadingTag).empty());
    EXPECT_EQ(childrenTagged(ce::kLoadingTag).size(), 1u);
}

TEST_F(CEOverlayTest, AlertsStackWithTheNewestOnTop) {
    ce::showAlert("older", "OK", &answers, ALERT_FN(AlertRecorder::onButton));
    ce::showAlert("newer", "Yes", "No", &answers, ALERT_FN(AlertRecorder::onButton));
    step();
    std::vector<Node*> alerts = childrenTagged(ce::kAlertTag);
    // Alerts don't replace each other, unlike result messages and option lists: the second is
    // added beside the first under the same tag.
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(findByText(alerts[1], "newer"), nullptr);  // drawn last, so on top
    // Both sit on the same place; the tap reaches the newer one's buttons.
    Menu* buttons = findByClass<Menu>(alerts[1]);
    // A button's tag is the index reported to the target, so 1 is the second button, "No".
    Node* no = buttons->getChildByTag(1);
    tap(ces_test::worldCentre(no));
    // A single entry shows that the tap did not pass through to the older alert lying under the
    // same point.
    EXPECT_EQ(answers.indices, std::vector<int>{1});
    alerts = childrenTagged(ce::kAlertTag);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(findByText(alerts[0], "older"), nullptr);
    ce::removeAlert();
    EXPECT_TRUE(childrenTagged(ce::kAlertTag).empty());
}

TEST_F(CEOverlayTest, PromptsWithoutTheirBackgroundFrameAreReportedAndStillAnswer) {
    // The frame is missing for this test alone, since the fixture adds the whole set again before
    // each one.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("bg_rect_004.png");
    ces_test::Recorder chosen;
    struct Case {
        const char* name;
        std::function<void()> show;
        int tag;
        const char* text;
        const char* source;
    };
    const Case cases[] = {
        {"alert", [this] { ce::showAlert("Sure?", "Yes", &answers, ALERT_FN(AlertRecorder::onButton)); },
         ce::kAlertTag, "Sure?", "ces/CEPrompt/CEAlertPrompt"},
        {"option list",
         [&chosen] {
             ce::CEOptionPrompt* options = ce::showOption({{1, "Trade"}}, "Ming");
             // A failed ASSERT returns from this lambda, not from the test; the check on the
             // number of shown prompts then stops the test.
             ASSERT_NE(options, nullptr);
             options->setTarget(&chosen, MENU_FN(ces_test::Recorder::onClick));
         },
         ce::kOptionTag, "Trade", "ces/CEPrompt/CEOptionPrompt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssertState::reset();
        LogSink::clear();
        c.show();
        step();
        const std::vector<Node*> shown = childrenTagged(c.tag);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(findByText(shown[0], c.text), nullptr);
        // Each prompt reports the missing frame once, from its own source, and the log must name
        // that source. Resetting the count and the log for each case keeps the two reports apart.
        EXPECT_EQ(AssertState::count(), 1);
        EXPECT_TRUE(LogSink::contains(c.source, "engine"));
        Menu* buttons = findByClass<Menu>(shown[0]);
        ASSERT_NE(buttons, nullptr);
        // The first button is taken by its place in the menu because the tags differ: the alert
        // numbers its buttons from 0, the option list uses the option's own key, here 1.
        tap(ces_test::worldCentre(static_cast<Node*>(buttons->getChildren()->objectAtIndex(0))));
        EXPECT_TRUE(childrenTagged(c.tag).empty());
    }
    EXPECT_EQ(answers.indices, std::vector<int>{0});
    EXPECT_EQ(chosen.senders.size(), 1u);
}

TEST_F(CEOverlayTest, AnswersAfterTheTargetWasForgottenCallNobody) {
    ces_test::Recorder chosen;
    ce::showAlert("Sure?", "Yes", &answers, ALERT_FN(AlertRecorder::onButton));
    ce::CEOptionPrompt* options = ce::showOption({{1, "Trade"}}, "Ming");
    options->setTarget(&chosen, MENU_FN(ces_test::Recorder::onClick));
    step();
    // Both prompts are already on the scene, so forgetting has to reach into those that are shown.
    // Each target is forgotten separately, the alert's first and then the option list's.
    ce::forgetOverlayTarget(&answers);
    ce::forgetOverlayTarget(&chosen);
    for (int tag : {ce::kAlertTag, ce::kOptionTag}) {
        SCOPED_TRACE(tag);
        Node* button =
            findByClass<Menu>(runningScene()->getChildByTag(tag))->getChildByTag(tag == ce::kAlertTag ? 0 : 1);
        tap(ces_test::worldCentre(button));
        // The prompt still closes on the tap; the call to the target is all that is left out.
        EXPECT_EQ(runningScene()->getChildByTag(tag), nullptr);
    }
    EXPECT_TRUE(answers.indices.empty());
    EXPECT_TRUE(chosen.senders.empty());
}

namespace {

// A screen controller that answers an alert.
class AskingController : public CEController {
public:
    CE_CONTROLLER_CREATE_FUNC(AskingController, CEView)
    explicit AskingController(CEView* view) : CEController(view) {}
    void onAnswer(ce::CEAlertPrompt*, int index) { answers->push_back(index); }
    // The controller is gone by the time the result is checked, so it writes into a list that
    // belongs to the test.
    std::vector<int>* answers = nullptr;
};

}  // namespace

TEST_F(CEOverlayTest, AnAlertOutlivingItsUnloadedControllerCallsNobody) {
    std::vector<int> answers;
    AskingController* controller = AskingController::create(CEView::create());
    // This reference keeps the controller alive until the explicit release below, so the test
    // decides when it goes.
    controller->retain();
    controller->answers = &answers;
    ce::showAlert("Sure?", "Yes", controller, ALERT_FN(AskingController::onAnswer));
    step();
    // The alert stays on the scene with this controller as its target, and the test does not call
    // forgetOverlayTarget itself. Unloading and releasing the controller has to be enough to stop
    // the call when the button is tapped.
    controller->unload();
    controller->release();
    step();

    Node* button = findByClass<Menu>(runningScene()->getChildByTag(ce::kAlertTag))->getChildByTag(0);
    tap(ces_test::worldCentre(button));
    EXPECT_EQ(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
    EXPECT_TRUE(answers.empty());
}

TEST_F(CEOverlayTest, AlertWithTextFieldColoursTypedAndPlaceholderText) {
    ce::showAlertWithEditBox("Name?", "Rename", "Yes", "", &answers, ALERT_FN(AlertRecorder::onButton), "your name");
    // The cast checks the type as well as the presence of the child: a different node with the
    // alert's tag would give null and stop the test.
    auto* alert = dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag));
    ASSERT_NE(alert, nullptr);
    EditBox* box = alert->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPlaceHolder(), "your name");
    // The checks here cover the placeholder, the size of the field and the heading "Rename", which
    // is passed separately from the question.
    EXPECT_EQ(box->getContentSize(), Size(184, 20));
    EXPECT_NE(findByText(alert, "Rename"), nullptr);
}

TEST_F(CEOverlayTest, NewOptionListReplacesTheOneShown) {
    ce::showOption({{1, "Trade"}}, "first");
    ce::CEOptionPrompt* second = ce::showOption({{2, "Whisper"}}, "second");
    const std::vector<Node*> shown = childrenTagged(ce::kOptionTag);
    ASSERT_EQ(shown.size(), 1u);
    // The pointer handed back is the list now on the scene, so a caller can set its target
    // straight away.
    EXPECT_EQ(shown[0], second);
}

TEST_F(CEOverlayTest, ToolTipIsReusedAndOpensAwayFromTheNearestEdges) {
    ce::showToolTipAtPos(Point(10, 10), "Sword");
    auto* tip = dynamic_cast<ce::CEToolTip*>(runningScene()->getChildByTag(ce::kToolTipTag));
    ASSERT_NE(tip, nullptr);
    // At (10, 10), near the lower left, the anchor is (0, 0), so the tip extends up and to the
    // right. Five units from the upper right corner it becomes (1, 1) and the tip extends down and
    // to the left, which keeps it on the screen.
    EXPECT_EQ(tip->getAnchorPoint(), Point(0, 0));
    const Point upperRight(window.width - 5, window.height - 5);
    ce::showToolTipAtPos(upperRight, "Shield");
    ASSERT_EQ(childrenTagged(ce::kToolTipTag).size(), 1u);
    // The second call moves the existing tip and ignores the new text. To show another text, the
    // tip has to be removed first.
    EXPECT_EQ(runningScene()->getChildByTag(ce::kToolTipTag), tip);
    EXPECT_NE(findByText(tip, "Sword"), nullptr);  // the reused tip keeps its text
    EXPECT_EQ(tip->getPosition(), upperRight);
    EXPECT_EQ(tip->getAnchorPoint(), Point(1, 1));
    ce::removeToolTip();
    EXPECT_EQ(runningScene()->getChildByTag(ce::kToolTipTag), nullptr);
}

class CEOverlayWithoutSceneTest : public CEOverlayTest {
protected:
    // The rest of the fixture still runs, frames included, so the one difference from the tests
    // above is that the director has no running scene.
    bool startsScene() const override { return false; }
};

TEST_F(CEOverlayWithoutSceneTest, OverlaysDoNothing) {
    ASSERT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(ce::showOption({{1, "Trade"}}, "Ming"), nullptr);
    ce::showToolTipAtPos(Point(1, 1), "tip");
    ce::showAlert("Sure?", "Yes", &answers, ALERT_FN(AlertRecorder::onButton));
    ce::showLoadingMsg("Loading");
    // A time of 0 is among the calls on purpose: showInfoMsg reports it when there is a scene,
    // whereas here no assertion may be raised.
    ce::showSucMsg("Saved", 0);
    ce::showArticleDetailMsg("a", Rgb(), "b", Rgb(), "c", Rgb());
    ce::removeAlert();
    ce::removeMsg();
    ce::removeToolTip();
    EXPECT_EQ(AssertState::count(), 0);
}

// ---- factories

bool shows(Node* image, const std::string& frameName) {
    // A null image gives a null cast and so false. The factory test relies on this for buttons
    // without a disabled image, where it expects false and not a crash.
    auto* sprite = dynamic_cast<Sprite*>(image);
    return sprite && sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName(frameName));
}

TEST_F(CEOverlayTest, EveryButtonFactoryUsesItsFramesTitleAndBadge) {
    using Make = ce::CEButton* (*)(const std::string&, const std::string&);
    using MakeOne = ce::CEButton* (*)(const std::string&);
    struct Case {
        const char* name;
        std::function<ce::CEButton*()> make;
        const char* family;
        bool disabled;
        bool optimize;
        bool badge;
    };
    // These wrap a factory into a call without arguments, so that one and two string factories fit
    // the same table. The parameter type also fixes which signature is meant. The pointer is
    // captured by value, as the parameter is gone once the wrapper is returned.
    auto one = [](MakeOne f) { return [f] { return f("Go"); }; };
    auto two = [](Make f) { return [f] { return f("Go", "Wait"); }; };
    const std::vector<Case> cases = {
        {"plain", one(ce::createBtnWithString), "button_002", false, false, false},
        {"badge", one(ce::createBadgeBtnWithString), "button_002", false, false, true},
        {"disable", two(ce::createDisableBtnWithString), "button_002", true, false, false},
        {"optimize", one(ce::createOptimizeBtnWithString), "button_002s", false, true, false},
        {"optimize badge", one(ce::createOptimizeBadgeBtnWithString), "button_002s", false, true, true},
        {"optimize disable", two(ce::createOptimizeDisableBtnWithString), "button_002s", true, true, false},
        {"short", one(ce::createShortBtnWithString), "button_001", false, false, false},
        {"short badge", one(ce::createShortBadgeBtnWithString), "button_001", false, false, true},
        {"short disable", two(ce::createDisableShortBtnWithString), "button_001", true, false, false},
        {"short disable badge", two(ce::createDisableAndBadgeShortBtnWithString), "button_001", true, false, true},
        {"short optimize", one(ce::createOptimizeShortBtnWithString), "button_001s", false, true, false},
        {"short optimize badge", one(ce::createOptimizeShortBadgeBtnWithString), "button_001s", false, true, true},
        {"short optimize disable", two(ce::createOptimizeDisableShortBtnWithString), "button_001s", true, true, false},
        {"short optimize disable badge", two(ce::createOptimizeDisableAndBadgeShortBtnWithString), "button_001s", true,
         true, true},
        {"long", one(ce::createLongBtnWithString), "button_000", false, false, false},
        {"long badge", one(ce::createLongBadgeBtnWithString), "button_000", false, false, true},
        {"long disable", two(ce::createDisableLongBtnWithString), "button_000", true, false, false},
        {"long disable badge", two(ce::createDisableAndBadgeLongBtnWithString), "button_000", true, false, true},
        {"long optimize", one(ce::createOptimizeLongBtnWithString), "button_000s", false, true, false},
        {"long optimize badge", one(ce::createOptimizeLongBadgeBtnWithString), "button_000s", false, true, true},
        {"long optimize disable", two(ce::createOptimizeDisableLongBtnWithString), "button_000s", true, true, false},
        {"long optimize disable badge", two(ce::createOptimizeDisableAndBadgeLongBtnWithString), "button_000s", true,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ce::CEButton* button = c.make();
        ASSERT_NE(button, nullptr);
        ce::CEMenuItem* item = button->getMenuItem();
        ASSERT_NE(dynamic_cast<ce::CEScaleMenuItem*>(item), nullptr);
        // The factories leave the target empty, so a screen has to set one before a tap can reach
        // it.
        EXPECT_EQ(button->getTarget(), nullptr);
        const std::string family = c.family;
        EXPECT_TRUE(shows(item->getNormalImage(), family + "_normal.png"));
        // Comparing with the flag checks both directions: a disabled frame must be there for the
        // Disable factories and must be absent for the others.
        EXPECT_EQ(shows(item->getDisabledImage(), family + "_disable.png"), c.disabled);
        const Size& size = item->getContentSize();
        ce::CELabelTTFStroke* normalTitle = item->getTitleByState(ce::kCEItemStateNormal);
        ASSERT_NE(normalTitle, nullptr);
        EXPECT_EQ(normalTitle->getString(), "Go");
        // The optimize buttons have a fixed title size of 13; on the others it follows the height,
        // so an item 30 high gets 30 * 0.65 = 19.5.
        EXPECT_FLOAT_EQ(normalTitle->getFontSize(), c.optimize ? 13 : size.height * 0.65f);
        if (c.disabled) {
            EXPECT_EQ(item->getTitleByState(ce::kCEItemStateDisabled)->getString(), "Wait");
            EXPECT_EQ(item->getTitleByState(ce::kCEItemStateDisabled)->getColor(), Rgb(200, 200, 200));
        }
        // This also fails for a badge that was not asked for. As an ASSERT it guards the two reads
        // of the badge below.
        ASSERT_EQ(button->getBadge() != nullptr, c.badge);
        if (c.badge) {
            // The badge sits at nine tenths of the width and height. On the optimize buttons 10 of
            // the height is left out and half of it added back below: for a height of 30 that is
            // 20 * 0.9 + 5 = 23 instead of 27.
            const Point expected = c.optimize ? Point(size.width * 0.9f, (size.height - 10) * 0.9f + 5)
                                              : Point(size.width * 0.9f, size.height * 0.9f);
            EXPECT_FLOAT_EQ(button->getBadge()->getPositionX(), expected.x);
            EXPECT_FLOAT_EQ(button->getBadge()->getPositionY(), expected.y);
        }
    }
    EXPECT_EQ(AssertState::count(), 0);
}

TEST_F(CEOverlayTest, DisableButtonWithoutSecondTextGreysTheSameText) {
    ce::CEButton* button = ce::createDisableBtnWithString("Buy");
    ce::CEMenuItem* item = button->getMenuItem();
    EXPECT_EQ(item->getTitleByState(ce::kCEItemStateNormal)->getString(), "Buy");
    EXPECT_EQ(item->getTitleByState(ce::kCEItemStateNormal)->getColor(), Rgb(255, 255, 255));
    // With one text given, the disabled state repeats it, and the colour alone, 200 against 255 in
    // each channel, shows the difference.
    EXPECT_EQ(item->getTitleByState(ce::kCEItemStateDisabled)->getString(), "Buy");
    EXPECT_EQ(item->getTitleByState(ce::kCEItemStateDisabled)->getColor(), Rgb(200, 200, 200));
}

TEST_F(CEOverlayTest, TabBarFactoriesPickKindAndTagListsByPosition) {
    const ce::TabTitleList list = {"Bag", "Gear", "Skills"};
    struct Case {
        const char* name;
        ce::CETabBar* bar;
        ce::CETabBarType kind;
    };
    // All the bars are built here, before the loop starts, so the trace names below cover the
    // checks and not the building.
    const std::vector<Case> cases = {
        {"horizontal", ce::createHorTabBar(list), ce::kCETabBarHorizontal},
        {"right", ce::createVerRightTabBar(list), ce::kCETabBarVerticalRight},
        {"left", ce::createVerLeftTabBar(list), ce::kCETabBarVerticalLeft},
        {"right icon", ce::createVerRightIconTabBar(list), ce::kCETabBarVerticalRightIcon},
        {"left icon", ce::createVerLeftIconTabBar(list), ce::kCETabBarVerticalLeftIcon},
        {"right big", ce::createVerRightBigTabBar(list), ce::kCETabBarVerticalRight},
        {"left big", ce::createVerLeftBigTabBar(list), ce::kCETabBarVerticalLeft},
        {"right big icon", ce::createVerRightBigIconTabBar(list), ce::kCETabBarVerticalRightIcon},
        {"left big icon", ce::createVerLeftBigIconTabBar(list), ce::kCETabBarVerticalLeftIcon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.bar, nullptr);
        // The big factories give the same kind as their smaller counterparts, so this check can't
        // tell those two apart.
        EXPECT_EQ(c.bar->getKind(), c.kind);
        // A plain list numbers the tabs by position from 0. The map further down uses its own keys
        // as tags, 7 and 9, with no tab needed at the numbers between.
        for (int tag : {0, 1, 2}) EXPECT_NE(c.bar->getChildByTag(tag), nullptr) << tag;
    }
    ce::CETabBar* mapped = ce::createHorTabBar(ce::TabTitles{{7, "Bag"}, {9, "Gear"}});
    EXPECT_NE(mapped->getChildByTag(7), nullptr);
    EXPECT_NE(mapped->getChildByTag(9), nullptr);
}

TEST_F(CEOverlayTest, SmallControlFactories) {
    ce::CENumSpinner* spinner = ce::createNumSpinner(1, 9);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getMinValue(), 1);
    EXPECT_EQ(spinner->getMaxValue(), 9);
    EXPECT_NE(dynamic_cast<ce::CEScaleMenuItem*>(spinner->getMinusItem()), nullptr);
    // The signs are the full width characters, not the ASCII minus and plus, so a search for the
    // ASCII ones would find nothing.
    EXPECT_NE(findByText(spinner->getMinusItem(), "－"), nullptr);
    EXPECT_NE(findByText(spinner->getPlusItem(), "＋"), nullptr);

    ce::CEStarLevel* stars = ce::createWithStarAmount(5);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getCount(), 5u);

    ce::CECheckBox* plain = ce::createCheckBox();
    ce::CECheckBox* labelled = ce::createCheckBoxWithString("Auto");
    ASSERT_TRUE(plain && labelled);
    // Looking for the same text in both boxes shows that the label comes from the string passed in
    // and is not part of every check box.
    EXPECT_EQ(findByText(plain, "Auto"), nullptr);
    EXPECT_NE(findByText(labelled, "Auto"), nullptr);
}

}  // namespace
