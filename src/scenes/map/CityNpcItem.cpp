/*
 * Builds a touchable NPC icon and passes its choice on to a delegate. The factory hands the new
 * object to ZQinit, which makes the picture, the name and a hidden selection frame. From onEnter
 * to onExit the icon is registered for touches, and each touch that begins sets the frame's
 * visibility afresh, so icons that hear the same touch need not know of each other.
 */
#include "scenes/map/CityNpcItem.h"

#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

constexpr const char* kUnknownPicture = "tile_unknown.png";
constexpr const char* kSelectionFrame = "tile_fg_000.png";
constexpr float kSelectionSide = 39;
constexpr float kNameSize = 10;
constexpr float kNameBelow = -10;

}  // namespace

CityNpcItem* CityNpcItem::ZQcreate(MapNPCVO* npc) {
    CityNpcItem* item = new CityNpcItem();
    return engine::autoreleased(item, item->ZQinit(npc));
}

bool CityNpcItem::ZQinit(MapNPCVO* npc) {
    // Both a missing npc and one without a record end here as null, which gives an empty image
    // name and an empty label.
    NPCVO* record = npc ? npc->getNpc() : nullptr;
    const std::string image = record ? record->getImage() : std::string();
    engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByString(image, kUnknownPicture);
    if (!frame) engine::warn("CityNpcItem: no picture \"%s\" nor \"%s\"", image.c_str(), kUnknownPicture);
    if (!(frame ? initWithSpriteFrame(frame) : init())) return false;
    setCityMapNpc(npc);

    const Size& size = getContentSize();
    nameLabel_ = GameUtil::createStrokeLabel(record ? record->getMapName() : std::string(), kNameSize,
                                             engine::Rgb(255, 255, 0), "Arial");
    nameLabel_->setPosition(Point(size.width / 2, kNameBelow));
    addChild(nameLabel_);

    selectionFrame_ = engine::NineSlice::createWithSpriteFrameName(kSelectionFrame);
    if (selectionFrame_) {
        selectionFrame_->setPreferredSize(Size(kSelectionSide, kSelectionSide));
        selectionFrame_->setAnchorPoint(Point(0, 0));
        // With its corner anchored at (-1, -1) and a side of 39, the frame spans -1 to 38 on both
        // axes, whatever the picture's size.
        selectionFrame_->setPosition(Point(-1, -1));
        selectionFrame_->setVisible(false);
        addChild(selectionFrame_);
    } else {
        engine::warn("CityNpcItem: no frame \"%s\" for the selection", kSelectionFrame);
    }
    return true;
}

bool CityNpcItem::containsTouchLocation(const engine::Touch* touch) const {
    const Size& size = getContentSize();
    return Rect(-size.width / 2, -size.height / 2, size.width, size.height)
        .containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool CityNpcItem::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // A hidden icon counts as missed, so its delegate hears nothing and its frame is hidden.
    const bool chosen = containsTouchLocation(touch) && isVisible();
    if (chosen && delegate_) delegate_->onShowFunctionIF(getCityMapNpc());
    if (selectionFrame_) selectionFrame_->setVisible(chosen);
    return true;
}

void CityNpcItem::onEnter() {
    Sprite::onEnter();
    // The false turns swallowing off: ccTouchBegan returns true for every touch, which would
    // otherwise keep them all from later delegates.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CityNpcItem::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}
