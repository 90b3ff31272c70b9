/*
 * Builds a small modal panel and hands out its spinner and two buttons through getters; it sets no
 * callbacks, so the user of the view has to connect them.
 */
#include "game/view/SplitArticleView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CENumSpinner/CENumSpinner.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/view/control/ControlParts.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using control_parts::kCentre;
using engine::Point;

namespace {
const engine::Size kPanelSize(260, 150);
constexpr int kSpinnerMin = 1;
constexpr int kSpinnerMax = 99;
}  // namespace

bool SplitArticleView::init() {
    if (!DialogViewL::init()) return false;
    setModal(true);
    // The priority is in place before touch is enabled, so the panel does not start out under
    // another one.
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setContentSize(kPanelSize);
    numSpinner_ = ce::createNumSpinner(kSpinnerMin, kSpinnerMax);
    sureBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_062"));
    cancelBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_053"));
    // All three are tested before the first is added.
    if (!numSpinner_ || !sureBtn_ || !cancelBtn_) return false;
    EngineUtil::addChildToParent(numSpinner_, this, Point(130, 85), kCentre);
    EngineUtil::addChildToParent(sureBtn_, this, Point(180, 24), kCentre);
    EngineUtil::addChildToParent(cancelBtn_, this, Point(80, 24), kCentre);
    return true;
}
