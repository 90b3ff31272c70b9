#include "game/view/MercenaryFeatureView.h"

#include "ces/CEScrollView/CETextScrollView.h"
#include "platform/EngineUtil.h"

bool MercenaryFeatureView::init() {
    if (!DialogViewM::init()) return false;
    textScrollView_ = ce::CETextScrollView::createWithText("", engine::Size(164, 162), 11, engine::Rgb(255, 255, 255));
    if (!textScrollView_) return false;
    textScrollView_->ignoreAnchorPointForPosition(false);
    EngineUtil::addChildToParent(textScrollView_, this, engine::Point(16, 232), engine::Point(0, 1));
    return true;
}
