/*
 * Lays out the warehouse page once, in init(), and hands its parts out through getters. The scroll
 * view starts empty, and the tab bar and buttons get no handlers here. Any missing control makes
 * init() fail, so a page that was created has all five members set.
 */
#include "game/view/WarehouseView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/scroll/ScrollView.h"
#include "engine/sprite/Sprite.h"
#include "game/util/GameUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kBottomLeft;
using engine::Point;

namespace {

const engine::Size kScrollSize(164, 172);
constexpr float kBackgroundScaleY = 0.8f;
constexpr float kTipsSize = 11;

}  // namespace

bool WarehouseView::init() {
    if (!DialogViewM::init()) return false;
    const float height = getContentSize().height;
    tabBar_ = ce::createVerLeftTabBar(ce::TabTitleList{LOC_TEXT("TABBAR_018")});
    if (!tabBar_) return false;
    // Anchor (1, 1) pins the bar's top right corner, so its tabs extend to the left and downwards
    // from x 30.
    EngineUtil::addChildToParent(tabBar_, this, Point(30, height - 36), Point(1, 1));

    engine::Sprite* background = EngineUtil::spriteOrEmpty("bg_rect_001.png");
    background->setScaleY(kBackgroundScaleY);
    // The offset of 10 lines the background up with the scroll view: at height 256 the centre is
    // 138, and the scroll view spans 52 to 224, also centred on 138. Change the two positions
    // together.
    EngineUtil::addChildToParent(background, this, Point(115, height / 2 + 10), control_parts::kCentre);
    scrollView_ = engine::ScrollView::create(kScrollSize);
    if (!scrollView_) return false;
    scrollView_->setDirection(engine::ScrollView::kDirectionVertical);
    scrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(scrollView_, this, Point(36, 52), kBottomLeft);

    tipsLabel_ = GameUtil::createStrokeLabel(LOC_TEXT("V_WAREHOUSE_001"), kTipsSize, control_parts::kWhite,
                                             control_parts::kFont);
    button1_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_069"));
    button2_ = ce::createOptimizeBtnWithString(LOC_TEXT("BTN_070"));
    // All three are checked before any of them is attached, since the lines below use them without
    // a test.
    if (!tipsLabel_ || !button1_ || !button2_) return false;
    EngineUtil::addChildToParent(tipsLabel_, this, Point(32, 26), kBottomLeft);
    EngineUtil::addChildToParent(button1_, this, Point(32, 6), kBottomLeft);
    EngineUtil::addChildToParent(button2_, this, Point(117, 6), kBottomLeft);
    return true;
}
