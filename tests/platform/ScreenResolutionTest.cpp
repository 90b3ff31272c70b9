/*
 * Checks how a frame size becomes a design size, a content scale and a resource folder, and which
 * part of the design is then visible. A test sets the frame on the view, runs the strategy, and
 * reads the outcome back from the view, the director and the file search paths. These are shared
 * instances, so a frame set in one step still counts in the next. The visible rectangle has a
 * longer life: it is kept from its first non-empty use and must be reset before each test.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "platform/GameLocalize.h"
#include "platform/ScreenResolutionStrategy.h"
#include "platform/VisibleRect.h"
#include "support/EngineFixture.h"

using engine::Director;
using engine::Files;
using engine::GlView;
using engine::Point;
using engine::Size;

namespace {

class ScreenResolution : public testing_support::EngineFixture {
protected:
    bool startsScene() const override { return false; }

    // Without the reset, a rectangle taken by an earlier test in the same process would be
    // returned to the next one, whatever its frame.
    void SetUp() override {
        EngineFixture::SetUp();
        VisibleRect::reset();
    }

    // The frame must be set first: the strategy takes no argument and works from the view's
    // current frame.
    void applyFor(const Size& frame) {
        GlView::getInstance()->setFrameSize(frame.width, frame.height);
        ScreenResolutionStrategy::setScreenResolution();
    }

    // Search paths are listed with a closing slash, so the expected folder carries one too.
    std::string folder(const std::string& name) const { return resourceRoot() + "/" + name + "/"; }

    // Each side is tested on its own: two negative sides make a positive area.
    static std::vector<Size> framesWithoutArea() {
        // NaN fails every ordered comparison, so a check such as "side <= 0" would let it through;
        // infinity is positive but gives no usable ratio.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        return {{960, 0}, {0, 0}, {0, 640}, {-960, 640}, {960, -640}, {-960, -640}, {nan, 640}, {inf, 640}};
    }
};

TEST_F(ScreenResolution, DesignSizeOfEveryFrameInTheTable) {
    // Frames wider than 3:2 keep the height 320 and scale the width: 800 x 480 gives 800 * 320 /
    // 480 = 533.33. Narrower ones keep the width 480: 1024 x 769 gives 480 * 769 / 1024 = 360.47.
    // The two tablet sizes are matched exactly, so a single pixel more falls back to the narrow
    // rule.
    struct Row {
        Size frame;
        Size design;
    } rows[] = {
        {{480, 320}, {480, 320}},         {{960, 640}, {480, 320}},  // exactly 3:2 takes the narrow rule
        {{800, 480}, {533.3333f, 320}},   {{854, 480}, {569.3334f, 320}},
        {{960, 540}, {568.8889f, 320}},   {{1280, 720}, {568.8889f, 320}},
        {{1920, 1080}, {568.8889f, 320}}, {{1024, 600}, {546.1334f, 320}},
        {{1280, 800}, {512, 320}},        {{2560, 1600}, {512, 320}},
        {{800, 600}, {480, 360}},         {{640, 480}, {480, 360}},  // any other 4:3 frame
        {{1024, 768}, {512, 384}},        {{2048, 1536}, {512, 384}},  // the two tablets
        {{1024, 769}, {480, 360.4688f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.frame.width << " x " << row.frame.height);
        applyFor(row.frame);
        const GlView* view = GlView::getInstance();
        // Most of the widths are no exact floats, hence a tolerance instead of equality.
        EXPECT_NEAR(view->getDesignResolutionSize().width, row.design.width, 1e-3);
        EXPECT_NEAR(view->getDesignResolutionSize().height, row.design.height, 1e-3);
        EXPECT_EQ(view->getResolutionPolicy(), engine::kResolutionNoBorder);
        EXPECT_TRUE(ScreenResolutionStrategy::isHDDevice());
        EXPECT_EQ(Director::getInstance()->getContentScaleFactor(), 2.0f);
        // The resource set replaces the list; the root stays searched right after it.
        EXPECT_EQ(Files::getInstance()->getSearchPaths(), (std::vector<std::string>{folder("hd"), resourceRoot() + "/"}));
    }
}

TEST_F(ScreenResolution, OnlyAFrameWithoutPositiveHeightIsSd) {
    // This path must be gone from the lists expected below, which shows that the strategy replaces
    // the list and does not add to it.
    Files::getInstance()->addSearchPath("earlier");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float height : {0.0f, -1.0f, nan}) {
        SCOPED_TRACE(height);
        applyFor({960, height});
        EXPECT_FALSE(ScreenResolutionStrategy::isHDDevice());
        EXPECT_EQ(Director::getInstance()->getContentScaleFactor(), 1.0f);
        EXPECT_EQ(Files::getInstance()->getSearchPaths(), (std::vector<std::string>{folder("sd"), resourceRoot() + "/"}));
    }
    // The strategy is not run again here: the answer follows the current frame at once, and a
    // height of 1 is enough.
    GlView::getInstance()->setFrameSize(960, 1);
    EXPECT_TRUE(ScreenResolutionStrategy::isHDDevice());
}

TEST_F(ScreenResolution, AFrameWithoutAreaKeepsTheLastDesignSizeAndShowsNothing) {
    // Gives the view a design size of 480 x 320, the one that has to survive every frame below.
    applyFor({960, 640});
    for (const Size& frame : framesWithoutArea()) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        engine::LogSink::clear();
        applyFor(frame);
        const GlView* view = GlView::getInstance();
        EXPECT_EQ(view->getDesignResolutionSize(), Size(480, 320));
        EXPECT_EQ(view->getResolutionPolicy(), engine::kResolutionNoBorder);
        EXPECT_TRUE(engine::LogSink::contains("has no area; the design size stays"));
        EXPECT_EQ(view->getVisibleSize(), Size(0, 0));
        EXPECT_EQ(view->getVisibleOrigin(), Point(0, 0));
        // Reading the rectangle while nothing is visible must not fix it at zero, or the wider
        // frame after the loop could not be picked up.
        EXPECT_EQ(VisibleRect::getVisibleRect().size, Size(0, 0)) << "nothing to take yet";
    }
    // The surface back: the rectangle is taken from it.
    applyFor({1280, 720});
    // 1280 * 320 / 720 = 568.89: the new frame replaces the kept design size.
    EXPECT_NEAR(GlView::getInstance()->getDesignResolutionSize().width, 568.8889f, 1e-3);
    EXPECT_NEAR(VisibleRect::getVisibleRect().size.width, 568.8889f, 1e-3);
    EXPECT_NEAR(VisibleRect::getVisibleRect().size.height, 320, 1e-3);
}

TEST_F(ScreenResolution, AFirstFrameWithoutAreaGivesNoDesignSize) {
    for (const Size& frame : framesWithoutArea()) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        // A new view for each row, because the design size set at the end of the previous row
        // would otherwise stay. The director is handed the new view before the strategy runs, as
        // the old one is gone.
        GlView::destroyInstance();
        GlView* view = GlView::getInstance();
        Director::getInstance()->setOpenGLView(view);
        applyFor(frame);
        EXPECT_EQ(view->getDesignResolutionSize(), Size(0, 0));
        EXPECT_EQ(view->getVisibleSize(), Size(0, 0));
        // The surface that comes later sets it.
        applyFor({960, 640});
        EXPECT_EQ(view->getDesignResolutionSize(), Size(480, 320));
    }
}

TEST_F(ScreenResolution, RoundingBasePixelMovesHalfADevicePixel) {
    applyFor({960, 640});  // scale 2
    // The point goes to pixels, gains half a pixel and goes back: (0 * 2 + 0.5) / 2 = 0.25.
    Point p = ScreenResolutionStrategy::convertToRoundingBasePixel({0, 0});
    EXPECT_FLOAT_EQ(p.x, 0.25f);
    EXPECT_FLOAT_EQ(p.y, 0.25f);
    // Not rounded to a whole pixel first: 10.3 points are 20.6 pixels, plus a half.
    p = ScreenResolutionStrategy::convertToRoundingBasePixel({10.3f, -4});
    EXPECT_FLOAT_EQ(p.x, (10.3f * 2 + 0.5f) / 2);
    // The half is added upward for negative values too: (-4 * 2 + 0.5) / 2 = -3.75, not -4.25.
    EXPECT_FLOAT_EQ(p.y, -3.75f);
}

TEST_F(ScreenResolution, DownloadedPackageNamesCarryTheHdMarkOnEveryPositiveHeight) {
    for (float height : {1.0f, 320.0f, 1536.0f}) {
        // Setting the frame is enough; the name depends on its current height, with no run of the
        // strategy in between.
        GlView::getInstance()->setFrameSize(960, height);
        EXPECT_EQ(DOWNLOAD_RES_NAME("game", ".zip"), "game_hd.zip");
    }
    GlView::getInstance()->setFrameSize(960, 0);
    EXPECT_EQ(DOWNLOAD_RES_NAME("game", ".zip"), "game.zip");
}

// The rectangle is static for the process, so one test follows it through its life.
TEST_F(ScreenResolution, VisibleRectIsTakenAtFirstNonEmptyUseAndKept) {
    // No surface yet: the view shows nothing, and the rectangle stays to be taken.
    GlView::getInstance()->setFrameSize(0, 0);
    EXPECT_EQ(VisibleRect::getVisibleRect().size, Size(0, 0));

    // A 960 x 640 frame under a 480 x 360 design: scale 2 fills the width, so 20
    // points are cut off at the top and at the bottom.
    GlView::getInstance()->setFrameSize(960, 640);
    // No border takes the larger scale, 960 / 480 = 2 against 640 / 360 = 1.78. The visible height
    // is then 640 / 2 = 320, and the origin lies at (360 - 320) / 2 = 20.
    GlView::getInstance()->setDesignResolutionSize(480, 360, engine::kResolutionNoBorder);
    const engine::Rect r = VisibleRect::getVisibleRect();
    EXPECT_EQ(r.origin, Point(0, 20));
    EXPECT_EQ(r.size, Size(480, 320));

    struct Row {
        const char* name;
        // A plain function pointer fits, as the getters are static and take no argument. Their
        // points include the origin: top is 20 + 320 = 340, and the middle is 20 + 160 = 180, not
        // 160.
        Point (*get)();
        Point expected;
    } rows[] = {
        {"left", VisibleRect::left, {0, 180}},          {"right", VisibleRect::right, {480, 180}},
        {"top", VisibleRect::top, {240, 340}},          {"bottom", VisibleRect::bottom, {240, 20}},
        {"center", VisibleRect::center, {240, 180}},    {"leftTop", VisibleRect::leftTop, {0, 340}},
        {"rightTop", VisibleRect::rightTop, {480, 340}}, {"leftBottom", VisibleRect::leftBottom, {0, 20}},
        {"rightBottom", VisibleRect::rightBottom, {480, 20}},
    };
    for (const Row& row : rows) EXPECT_EQ(row.get(), row.expected) << row.name;

    // A later change of the view does not reach it.
    applyFor({1280, 720});
    // Taken anew, the width would be 568.89; 480 shows that the first rectangle is still in use.
    // Code that needs the new one has to call reset first.
    EXPECT_EQ(VisibleRect::getVisibleRect().size, Size(480, 320));
    EXPECT_EQ(VisibleRect::center(), Point(240, 180));
}

}  // namespace
