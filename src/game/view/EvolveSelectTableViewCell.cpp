/*
 * Lays out one candidate row and switches its pictures afterwards. init creates each sprite with
 * its "off" frame; setTouched and setMarks then only swap frames on those same sprites, so the row
 * can be refilled without rebuilding it. Both need init to have run, since they use the sprites
 * without a null check.
 */
#include "game/view/EvolveSelectTableViewCell.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;

namespace {

const char* const kUnticked = "checkbox_001_normal.png";
const char* const kTicked = "checkbox_001_selected.png";
constexpr float kTitleSize = 11;

engine::Sprite* addSprite(engine::Node* parent, const char* frame, const Point& position, const Point& anchor) {
    engine::Sprite* sprite = EngineUtil::spriteOrEmpty(frame);
    EngineUtil::addChildToParent(sprite, parent, position, anchor);
    return sprite;
}

// Swaps the frame only when it differs from the one on show, so repeating the same state skips the
// frame lookup.
void showFrame(engine::Sprite* sprite, const char* frame) {
    if (sprite->getFrameName() != frame) sprite->setDisplayFrame(EngineUtil::getSpriteFrame(frame));
}

}  // namespace

bool EvolveSelectTableViewCell::init() {
    if (!ce::CETableViewCell::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    // Half of 178 x 42 puts the background's centre at (89, 21), and the check box and tile share
    // that middle height of 21.
    addSprite(this, "item_bg_005_normal.png", Point(kWidth / 2, kHeight / 2), kCentre);
    symbolSp_ = addSprite(this, kUnticked, Point(8, 21), kLeftMiddle);
    gtItem_ = addTile(this, Point(32, 21), kLeftMiddle);
    titleLabel_ = addLabel(this, "", kTitleSize, kWhite, Point(72, 22), kBottomLeft);
    iconSp1_ = addSprite(this, "icon_uncultivated.png", Point(72, 5), kBottomLeft);
    iconSp2_ = addSprite(this, "icon_unmounted.png", Point(92, 5), kBottomLeft);
    // Only the tile and the title decide the result.
    return gtItem_ && titleLabel_;
}

void EvolveSelectTableViewCell::setTouched(bool touched) {
    ce::CETableViewCell::setTouched(touched);
    showFrame(symbolSp_, touched ? kTicked : kUnticked);
}

// Each call sets both marks, in either direction, so a row reused for another mercenary keeps
// nothing from the one before. For example, (true, false) shows the cultivated mark beside the
// unmounted one.
void EvolveSelectTableViewCell::setMarks(bool cultivated, bool mounted) {
    showFrame(iconSp1_, cultivated ? "icon_cultivated.png" : "icon_uncultivated.png");
    showFrame(iconSp2_, mounted ? "icon_mounted.png" : "icon_unmounted.png");
}
