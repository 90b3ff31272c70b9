#include "game/view/ClanDetailView.h"

#include "engine/text/TtfLabel.h"

bool ClanDetailView::init() {
    if (!DialogViewM::init()) return false;
    shaikhNameTL_ = engine::TtfLabel::create("", "Arial", 12);
    if (!shaikhNameTL_) return false;
    shaikhNameTL_->setAnchorPoint(engine::Point(0, 0.5f));
    shaikhNameTL_->setPosition(engine::Point(20, getContentSize().height - 40));
    addChild(shaikhNameTL_);
    return true;
}
