#include "game/view/MainUIView.h"

#include "ces/CEButton/CEToggleBtn.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUISmallBtn.h"
#include "game/view/control/ControlSlot.h"
#include "platform/EngineUtil.h"

namespace {

const engine::Size kHeaderBtn(50, 50);

}  // namespace

bool MainUIView::init() {
    if (!DialogView::init()) return false;
    mailSmallBtn_ = MainUISmallBtn::createWithFrameName("icon_remind_mail.png", "icon_remind_hl.png");
    if (mailSmallBtn_) EngineUtil::addChildToParent(mailSmallBtn_, this, engine::Point(6, 46));

    const engine::Size& size = getContentSize();
    headerBtn_ = control_slot::add(this, kHeaderBtn, engine::Point(4, size.height - kHeaderBtn.height - 4));
    mercenaryBtn_ = control_slot::add(this, engine::Size(50, 50), engine::Point(size.width - 60, 130));
    mercenaryBtn_->setVisible(false);
    mainMenu_ = MainMenu::create();
    EngineUtil::addChildToParent(mainMenu_, this, engine::Point(size.width - MainMenu::kSize, 0));

    // The opening toggle's looks join with the main screen's pictures.
    engine::Node* off = engine::Node::create();
    engine::Node* on = engine::Node::create();
    off->setContentSize(engine::Size(ce::CEToggleBtnWithItem::kClosedStrip, 60));
    on->setContentSize(off->getContentSize());
    ce::CEToggleBtn* toggle = ce::CEToggleBtn::create(off, on, nullptr, nullptr, ce::kCEButtonTypeNormal);
    groupView_ = toggle ? ce::CEToggleBtnWithItem::createWithToggleBtn(toggle, MainUIGroup::create()) : nullptr;
    if (groupView_) {
        // At the top edge, its toggle right of the header button, its list above the
        // mini chat strip.
        EngineUtil::addChildToParent(groupView_, this,
                                     engine::Point(0, size.height - groupView_->getContentSize().height - 4));
        groupView_->doShowListView(true);
    }
    return true;
}
