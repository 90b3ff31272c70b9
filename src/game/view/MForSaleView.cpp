/*
 * Builds the for-sale page from a vertical tab bar, a framed scroll area and a caption. init()
 * only creates and places them; reacting to a tab and filling the area are done through the two
 * getters. Both of those parts are required, whereas a missing frame is just logged.
 */
#include "game/view/MForSaleView.h"

#include "ces/CEButton/CETabBar.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/sprite/NineSlice.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using engine::Point;

namespace {

const char* const kFrame = "bg_rect_001_9scale.png";
const engine::Size kFrameSize(170, 212);
const engine::Size kAreaSize(160, 208);
const Point kAreaCentre(115, 116);
// This is the bar's top right corner, so the bar grows left and down from it. Its x of 30 is the
// frame's left edge, 115 - 170 / 2; change one and the tabs part from the frame.
const Point kTabBarCorner(30, 217);
constexpr int kTabSpace = -2;
const Point kCaptionAt(32, 224);
constexpr float kCaptionSize = 11;

}  // namespace

bool MForSaleView::init() {
    if (!DialogViewM::init()) return false;
    tabBar_ = ce::createVerLeftTabBar(
        ce::TabTitleList{LOC_TEXT("TABBAR_009"), LOC_TEXT("TABBAR_007"), LOC_TEXT("TABBAR_012")});
    if (!tabBar_) return false;
    tabBar_->setItemSpace(kTabSpace);
    EngineUtil::addChildToParent(tabBar_, this, kTabBarCorner, Point(1, 1));

    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName(kFrame)) {
        frame->setContentSize(kFrameSize);
        EngineUtil::addChildToParent(frame, this, kAreaCentre, kCentre);
    } else {
        engine::warn("MForSaleView: no frame %s", kFrame);
    }
    nodeScrollView_ = ce::CENodeScrollView::createWithNode(kAreaSize);
    if (!nodeScrollView_) return false;
    // A layer ignores its anchor by default; without this the area's lower left corner, not its
    // middle, would land on kAreaCentre.
    nodeScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(nodeScrollView_, this, kAreaCentre, kCentre);

    control_parts::addLabel(this, LOC_TEXT("V_MFORSALE_001"), kCaptionSize, control_parts::kCaption, kCaptionAt,
                            control_parts::kBottomLeft);
    return true;
}
