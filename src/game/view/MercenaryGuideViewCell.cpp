/*
 * Builds one list row from a normal and a touched background, three empty labels and a head tile,
 * which are filled through the getters.
 */
#include "game/view/MercenaryGuideViewCell.h"

#include "engine/sprite/Sprite.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"

using namespace control_parts;
using engine::Point;

bool MercenaryGuideViewCell::init() {
    engine::Sprite* normal = EngineUtil::spriteOrEmpty("item_bg_005_normal.png");
    engine::Sprite* touched = EngineUtil::spriteOrEmpty("item_bg_005_hl.png");
    // Both sprites exist even without their pictures, so neither is checked; the shared corner
    // makes them cover the same place.
    for (engine::Sprite* background : {normal, touched}) background->setAnchorPoint(kBottomLeft);
    if (!initWithNode(normal, touched)) return false;
    // MercenaryGuideView::kRowHeight is 44, so a row of 42 leaves 2 to spare.
    setContentSize(engine::Size(160, 42));
    nameAndStarLevelTL_ = addLabel(this, "", 11, kWhite, Point(44, 28), kLeftMiddle);
    feTL_ = addLabel(this, "", 9, kWhite, Point(44, 12), kLeftMiddle);
    featureTL_ = addLabel(this, "", 9, kCaption, Point(151, 12), kRightMiddle);
    spiritItem_ = addTile(this, Point(4, 21), kLeftMiddle);
    return nameAndStarLevelTL_ && feTL_ && featureTL_ && spiritItem_;
}
