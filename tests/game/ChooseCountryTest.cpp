// The country choice as the joining step opens it: each country's button starts its
// one auto-play route and closes the dialog; the close button starts nothing.

#include <string>

#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "game/controller/ChooseCountryController.h"
#include "game/util/ViewManager.h"
#include "game/view/ChooseCountryView.h"
#include "session/ZQAI.h"
#include "support/Frames.h"

namespace {

class ChooseCountryTest : public screen_test::ScreenFixture {
protected:
    // The base fixture is set up first, then the frames are added before the controller is
    // requested. A null controller is a fatal failure here, so the test body is skipped instead of
    // dereferencing it.
    void SetUp() override {
        ScreenFixture::SetUp();
        testing_support::addFrame("button_002_normal.png", 80, 28);
        testing_support::addFrame("item_bg_006_normal.png", 300, 50);
        choice = ViewManager::getInstance()->getChooseCountryController();
        ASSERT_NE(choice, nullptr);
    }
    void open() {
        showDialog(choice->getView(), false);
        stepFrames(10);
    }
    // A closed dialog is one whose view has lost its parent. The check waits for that, as it need
    // not happen in the same frame as the tap.
    bool closes() {
        return runUntil([&] { return choice->getView()->getParent() == nullptr; }, 120);
    }

    ChooseCountryController* choice = nullptr;
};

TEST_F(ChooseCountryTest, EachButtonStartsItsOneRouteAndCloses) {
    const struct {
        const char* name;
        // A pointer to a const getter lets one loop body drive both buttons; it is called on the
        // view with ->* below.
        ce::CEButton* (ChooseCountryView::*button)() const;
        const char* route;
    } cases[] = {{"chaoge", &ChooseCountryView::getGotoChaoGeBtn, "map:chaoge|npcaction:22,15"},
                 {"xiqi", &ChooseCountryView::getGotoXiQiBtn, "map:xiqi|npcaction:33,15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the route started by the previous pass, so the second button is tapped with the
        // first country's auto-play ended.
        ZQAI::getAI()->ai_Exit();
        open();
        ce::CEButton* button = (choice->getView()->*c.button)();
        ASSERT_NE(button, nullptr);
        tap(testing_support::worldCentre(button));
        EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), c.route);
        EXPECT_TRUE(closes());
    }
}

TEST_F(ChooseCountryTest, TheCloseButtonClosesWithoutStartingAnything) {
    ZQAI::getAI()->ai_doStartByCode("map:home");
    ZQAI::getAI()->ai_Exit();
    // The snapshot is taken after the exit and compared after the tap, so the test does not depend
    // on what ai_Exit leaves in the started steps.
    const std::string before = ZQAI::getAI()->getStartedSteps();
    open();
    ASSERT_NE(choice->getView()->getCloseButton(), nullptr);
    tap(testing_support::worldCentre(choice->getView()->getCloseButton()));
    EXPECT_TRUE(closes());
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), before);
}

TEST_F(ChooseCountryTest, TheJoiningStepOpensItAndStopsAutoPlay) {
    // A second step is placed behind joincountry on purpose: the queue must end up empty, so
    // map:chaoge has to be dropped and not left waiting behind the dialog. The test never calls
    // open() itself, so a parent on the view shows that the step opened it.
    ZQAI::getAI()->ai_doStartByCode("joincountry|map:chaoge");
    stepFrames(10);
    EXPECT_NE(choice->getView()->getParent(), nullptr);
    EXPECT_TRUE(ZQAI::getAI()->getStepQueue().empty());
}

}  // namespace
