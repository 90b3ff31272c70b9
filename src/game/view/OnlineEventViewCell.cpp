/*
 * Gives the row the fixed size declared in OnlineEventView and a sprite without a picture, which
 * is left to whoever calls getEventSprite().
 */
#include "game/view/OnlineEventViewCell.h"

#include "engine/sprite/Sprite.h"
#include "game/view/OnlineEventView.h"

bool OnlineEventViewCell::init() {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(engine::Size(OnlineEventView::kRowWidth, OnlineEventView::kRowHeight));
    eventSprite_ = engine::Sprite::create();
    if (!eventSprite_) return false;
    eventSprite_->setAnchorPoint(engine::Point(0, 0));
    eventSprite_->setPosition(engine::Point(0, 0));
    addChild(eventSprite_);
    return true;
}
