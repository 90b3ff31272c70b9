// The treasure-dig tutorial on the game scene: each event against the sub-step it
// meets (what the mask points at, the cell kept, the next sub-step), the cell a
// touch on the map is sent to, and the first round of the walk-through as the
// player plays it: the touch through the hole on the dig button, the dig's hint,
// the touch through the hole on the cell and the walk there.

#include <gtest/gtest.h>

#include <string>

#include "MapSceneFixture.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "game/util/ViewManager.h"
#include "session/ZQAI.h"
#include "session/ZQMaskView.h"
#include "support/Frames.h"

using engine::Point;
using engine::Rect;
using map_testing::gameReply;
using testing_support::StandInReply;

namespace {

constexpr int kTutorial = 25;
const Rect kEarlierHole(1, 1, 7, 7);

class TreasureTutorialTest : public map_testing::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // Tall enough for the tutorial's cells.
        writeMap("town", map_testing::MapSpec::ground(10, 64).with("sptx", "5").with("spty", "50"));
        writeFile("data/LANGUAGE_sc", R"({"U_ZQAI_001":"tap to dig","U_ZQAI_039":"dig here",)"
                                      R"("U_ZQAI_040":"walk here","M_GAMELAYER_018":"digging"})");
        GameLocalize::getInstance()->init();
        testing_support::addFrame("xbbutton1.png", 40, 40);
        testing_support::addFrame("xbbutton2.png", 40, 40);
        setLeadingActor(R"(,"gold":10,"actorTreasuerMap":{"count":0,"freeTimes":3})");
        scene_ = startScene();
        scene_->doShowDigTreasuer(true);
        layer_ = scene_->getGameLayer();
        ai_ = ZQAI::getAI();
    }
    void TearDown() override {
        ai_->StepType = -1;
        ai_->TreasureSubStep = 0;
        ai_->setTreasureCell(Point());
        MapSceneFixture::TearDown();
    }

    static ZQMaskView* mask() { return ViewManager::getInstance()->getMaskView(); }
    // The guide's rectangle around a cell, worked out apart from the layer's own.
    Rect cellRect(const Point& cell) const {
        const Point at = layer_->convertToWorldSpace(layer_->getPixelPoint(static_cast<int>(cell.x),
                                                                           static_cast<int>(cell.y)));
        return Rect(at.x - 15, at.y - 15, 30, 30);
    }
    // The hole over a target: on its centre, no larger than it and at most a few
    // points smaller (the mask may keep its hole just inside the target).
    static bool sameRect(const Rect& hole, const Rect& target) {
        const auto close = [](float a, float b, float by) { return a - b <= by && b - a <= by; };
        return close(hole.getMidX(), target.getMidX(), 0.5f) && close(hole.getMidY(), target.getMidY(), 0.5f) &&
               hole.size.width <= target.size.width && hole.size.height <= target.size.height &&
               close(hole.size.width, target.size.width, 4) && close(hole.size.height, target.size.height, 4);
    }

    MultiLayerScene* scene_ = nullptr;
    GameLayer* layer_ = nullptr;
    ZQAI* ai_ = nullptr;
};

// Released: auto-play ended, the mask lets every touch through.
enum class Pointing { Nothing, Hidden, DigButton, Cell, Released };

TEST_F(TreasureTutorialTest, EachEventMeetsItsSubStep) {
    struct Case {
        int subStep, event;
        Pointing pointing;
        Point cell;       // TreasureCell afterwards
        int next;         // TreasureSubStep afterwards
        int stepType = kTutorial;
    };
    const Point none, first(5, 58), second(4, 47), third(6, 47);
    const Case cases[] = {
        {0, 0, Pointing::DigButton, none, 1},
        {1, 10, Pointing::Hidden, none, 2},
        {1, 0, Pointing::Hidden, none, 2},
        {2, 0, Pointing::Nothing, none, 3},
        {3, 0, Pointing::Cell, first, 4},
        {4, 10, Pointing::Hidden, none, 5},
        {5, 0, Pointing::DigButton, none, 6},
        {6, 0, Pointing::Hidden, none, 7},
        {7, 0, Pointing::Hidden, none, 8},
        {8, 0, Pointing::Cell, second, 9},
        {9, 10, Pointing::Hidden, none, 10},
        {10, 0, Pointing::DigButton, none, 11},
        // A touch in the hole hides what the sub-step just pointed at.
        {10, 10, Pointing::Hidden, none, 11},
        {11, 0, Pointing::Hidden, none, 12},
        {12, 0, Pointing::Hidden, none, 13},
        {13, 0, Pointing::Cell, third, 14},
        {14, 0, Pointing::Hidden, none, 15},
        {15, 0, Pointing::DigButton, none, 16},
        {16, 0, Pointing::Nothing, none, 17},
        {17, 0, Pointing::Nothing, none, 18},
        // The end: the chest found, a cancel or a failure, at any sub-step.
        {17, 9, Pointing::Released, none, 0},
        {3, 9, Pointing::Released, none, 0},
        {12, -1, Pointing::Released, none, 0},
        // Only the tutorial's own step type listens.
        {3, 0, Pointing::Nothing, none, 3, 24},
        {0, 9, Pointing::Nothing, none, 0, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sub-step " + std::to_string(c.subStep) + ", event " + std::to_string(c.event) + ", type " +
                     std::to_string(c.stepType));
        ai_->StepType = c.stepType;
        ai_->mask_SetView(kEarlierHole, "earlier", true, "");
        mask()->setDirection(0);
        ai_->TreasureSubStep = c.subStep;
        ai_->setTreasureCell(none);
        const unsigned exits = ai_->hookCalls("ai_Exit");

        ai_->maskCall_TreasureStep(c.event);

        EXPECT_EQ(ai_->TreasureSubStep, c.next);
        EXPECT_EQ(ai_->getTreasureCell(), c.cell);
        const bool ends = c.stepType == kTutorial && (c.event == 9 || c.event == -1);
        EXPECT_EQ(ai_->hookCalls("ai_Exit"), exits + (ends ? 1 : 0));
        if (ends) { EXPECT_EQ(ai_->StepType, -1); }
        const Rect hole = mask()->getHoleRect();
        switch (c.pointing) {
            case Pointing::Nothing: EXPECT_TRUE(sameRect(hole, kEarlierHole)); break;
            case Pointing::Released:
                EXPECT_EQ(hole.size.width, 0);
                EXPECT_FALSE(mask()->getIsMask());
                break;
            case Pointing::Hidden:
                EXPECT_EQ(hole.size.width, 0);
                EXPECT_TRUE(mask()->getIsMask()) << "touches stay blocked";
                break;
            case Pointing::DigButton:
                EXPECT_TRUE(sameRect(hole, scene_->mask_doTreasuerButton()));
                EXPECT_EQ(mask()->getDirection(), 4);
                EXPECT_NE(testing_support::findByText(mask(), "dig here"), nullptr);
                EXPECT_NE(testing_support::findByText(mask(), "tap to dig"), nullptr);
                EXPECT_TRUE(mask()->getIsMask());
                break;
            case Pointing::Cell:
                EXPECT_TRUE(sameRect(hole, cellRect(c.cell)));
                EXPECT_EQ(mask()->getDirection(), 2);
                EXPECT_NE(testing_support::findByText(mask(), "walk here"), nullptr);
                EXPECT_TRUE(layer_->getClickMarker()->isVisible());
                EXPECT_EQ(layer_->getClickMarker()->getPosition(), layer_->getPixelPoint(static_cast<int>(c.cell.x),
                                                                                         static_cast<int>(c.cell.y)));
                break;
        }
    }
}

TEST_F(TreasureTutorialTest, TheTouchedCellIsTheOneTheTutorialPointsAt) {
    struct Case {
        int subStep;
        Point stored, answer;
        int stepType = kTutorial;
    };
    const Case cases[] = {
        {4, Point(), Point(5, 58)},          {7, Point(5, 58), Point(5, 58)},
        {10, Point(5, 58), Point(4, 47)},    {14, Point(), Point(6, 47)},
        // Sharing a coordinate with the chosen cell keeps the stored one.
        {14, Point(4, 47), Point(4, 47)},
        // Between the cells the stored one stands.
        {2, Point(3, 3), Point(3, 3)},       {8, Point(5, 58), Point(5, 58)},
        {10, Point(5, 58), Point(), 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subStep);
        ai_->StepType = c.stepType;
        ai_->TreasureSubStep = c.subStep;
        ai_->setTreasureCell(c.stored);
        EXPECT_EQ(ai_->maskCall_TreasurePoint(), c.answer);
    }
}

TEST_F(TreasureTutorialTest, ATouchOnTheMapAtSubStepTenWalksToTheSecondCell) {
    ai_->StepType = kTutorial;
    ai_->TreasureSubStep = 10;
    tap(Point(100, 100));
    EXPECT_TRUE(layer_->getClickMarker()->isVisible());
    EXPECT_EQ(layer_->getClickMarker()->getPosition(), layer_->getPixelPoint(4, 47));
    EXPECT_EQ(ai_->getTreasureCell(), Point(4, 47));
}

TEST_F(TreasureTutorialTest, TheFirstRoundAsThePlayerPlaysIt) {
    replyGame("digTreasuer", StandInReply::ok(gameReply(0, R"({"count":1,"freeTimes":3,"gold":2,"tips":10})")));
    ai_->StepType = kTutorial;
    ai_->TreasureSubStep = 0;
    ai_->maskCall_TreasureStep(0);
    ASSERT_TRUE(sameRect(mask()->getHoleRect(), scene_->mask_doTreasuerButton()));
    stepFrames(2);

    // A touch beside the button is swallowed by the mask.
    const Rect button = scene_->mask_doTreasuerButton();
    tap(Point(button.origin.x - 20, button.origin.y + button.size.height / 2));
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_EQ(ai_->TreasureSubStep, 1);
    // The touch through the hole reaches the button: the hole hides (10), the dig
    // starts (0 at sub-step 2).
    tap(testing_support::worldCentre(scene_->getDigButton()));
    EXPECT_TRUE(layer_->getIsTreasuer());
    EXPECT_EQ(ai_->TreasureSubStep, 3);
    EXPECT_EQ(mask()->getHoleRect().size.width, 0);
    // The hint points at the first cell.
    ASSERT_TRUE(waitForReplies());
    ASSERT_TRUE(runUntil([this] { return !layer_->getIsTreasuer(); }, 400));
    EXPECT_EQ(ai_->TreasureSubStep, 4);
    ASSERT_TRUE(sameRect(mask()->getHoleRect(), cellRect(Point(5, 58))));
    // The touch through that hole walks there.
    tap(testing_support::worldCentre(layer_->getClickMarker()));
    EXPECT_EQ(ai_->TreasureSubStep, 5);
    EXPECT_EQ(layer_->getClickMarker()->getPosition(), layer_->getPixelPoint(5, 58));
    EXPECT_TRUE(layer_->getLeadingRole()->isWalking());
}

}  // namespace
