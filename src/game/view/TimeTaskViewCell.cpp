/*
 * Lays out one row with a tile and two empty labels, which the user of the cell fills through the
 * getters. init succeeds only when all three exist, so they need no null check on a finished row.
 */
#include "game/view/TimeTaskViewCell.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "game/view/TimeTaskView.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"

using namespace control_parts;

namespace {

const char* const kBackground = "item_bg_005_normal.png";
const char* const kLitBackground = "item_bg_005_hl.png";
constexpr float kNameSize = 11;
constexpr float kInfoSize = 9;

// A missing picture is logged and returned as null, which goes on to initWithNode. The lower left
// anchor lines the picture up with the row's origin.
engine::Sprite* background(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setAnchorPoint(kBottomLeft);
    } else {
        engine::warn("TimeTaskViewCell: no background %s", frame);
    }
    return sprite;
}

}  // namespace

bool TimeTaskViewCell::init() {
    if (!initWithNode(background(kBackground), background(kLitBackground))) return false;
    setContentSize(engine::Size(TimeTaskView::kRowWidth, kHeight));
    spiritItem_ = addTile(this, engine::Point(4, 3), kBottomLeft);
    nameTL_ = addLabel(this, "", kNameSize, kWhite, engine::Point(44, 22), kBottomLeft);
    infoTL_ = addLabel(this, "", kInfoSize, kSecondary, engine::Point(44, 7), kBottomLeft);
    return spiritItem_ && nameTL_ && infoTL_;
}
