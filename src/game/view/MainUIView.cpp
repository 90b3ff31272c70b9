#include "game/view/MainUIView.h"

#include "game/view/MainUISmallBtn.h"
#include "platform/EngineUtil.h"

bool MainUIView::init() {
    if (!DialogView::init()) return false;
    mailSmallBtn_ = MainUISmallBtn::createWithFrameName("icon_remind_mail.png", "icon_remind_hl.png");
    if (mailSmallBtn_) EngineUtil::addChildToParent(mailSmallBtn_, this, engine::Point(6, 46));
    return true;
}
