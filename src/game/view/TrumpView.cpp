/*
 * Places one TrumpControl on the page and fails without it; half the page's width, 105 of 210,
 * centres it.
 */
#include "game/view/TrumpView.h"

#include "game/view/control/MountedControl.h"
#include "platform/EngineUtil.h"

bool TrumpView::init() {
    if (!DialogViewM::init()) return false;
    trumpControl_ = TrumpControl::create();
    if (!trumpControl_) return false;
    EngineUtil::addChildToParent(trumpControl_, this, engine::Point(getContentSize().width / 2, 142),
                                 engine::Point(0.5f, 0.5f));
    return true;
}
