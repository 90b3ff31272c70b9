/*
 * Builds a map item from a picture and an additive copy of it that serves as highlight, and turns
 * touches into delegate calls. Either ZQinit or ccz_init runs first, since the name's place and
 * colour and both touch rectangles depend on the size and item type they set. The record and the
 * delegate are set separately and are read only when a touch lands.
 */
#include "scenes/map/FDPixelSprite.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "scenes/map/FigurePictures.h"

using engine::Point;
using engine::Rect;
using engine::Rgb;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;

namespace {

constexpr const char* kFigure = "FDPixelSprite";
constexpr const char* kFallbackPicture = "defaultNPC.png";

constexpr uint8_t kStillHighlightOpacity = 150;
constexpr uint8_t kAnimatedHighlightOpacity = 180;
constexpr float kNameSize = 10;
constexpr float kNameAbove = 10;

}  // namespace

FDPixelSprite::~FDPixelSprite() { engine::safeRelease(mapNpcData_); }

void FDPixelSprite::setMapNpcData(engine::Object* data) { engine::assignRetained(mapNpcData_, data); }

// A refused name and a name without a picture take the same path to the fallback. Names are noted
// only when the fallback is missing too, so an item showing the fallback adds nothing to the
// report.
SpriteFrame* FDPixelSprite::findPicture(const std::string& frameName, FigurePictures& pictures) {
    SpriteFrame* frame = nullptr;
    // The name may come from a record, and an image file of that name is read.
    if (FigurePictures::acceptName(kFigure, "picture", frameName)) frame = EngineUtil::getSpriteFrame(frameName);
    if (!frame) frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kFallbackPicture);
    if (!frame) {
        pictures.noteMissing(frameName);
        pictures.noteMissing(kFallbackPicture);
    }
    return frame;
}

void FDPixelSprite::store(const std::string& frameName, int itemType) {
    mapName_ = frameName;
    itemType_ = itemType;
}

bool FDPixelSprite::ZQinit(const std::string& frameName, int itemType) {
    FigurePictures pictures(kFigure);
    SpriteFrame* frame = findPicture(frameName, pictures);
    if (!(frame ? initWithSpriteFrame(frame) : init())) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    store(frameName, itemType);

    roleSprite_ = FigurePictures::spriteOf(frame);
    // Anchored and placed at (0, 0), the child starts at the parent's bottom left corner and so
    // covers the parent's own picture.
    roleSprite_->setAnchorPoint(Point(0, 0));
    roleSprite_->setPosition(Point(0, 0));

    highlight_ = FigurePictures::spriteOf(frame);
    highlight_->setAnchorPoint(Point(0, 0));
    highlight_->setPosition(Point(0, 0));
    // Additive blending brightens the picture beneath instead of covering it; the source is
    // weighted by its alpha.
    highlight_->setBlendFunc({engine::gl_blend::SRC_ALPHA, engine::gl_blend::ONE});
    highlight_->setOpacity(kStillHighlightOpacity);
    highlight_->setVisible(false);

    addChild(roleSprite_);
    addChild(highlight_);
    pictures.report();
    return true;
}

bool FDPixelSprite::ccz_init(const std::string& frameName, int itemType) {
    FigurePictures pictures(kFigure);
    SpriteFrame* frame = findPicture(frameName, pictures);
    // Plain init leaves the sprite itself without a picture, so a change of the child's frame is
    // not drawn over a still copy.
    if (!init()) return false;
    roleSprite_ = FigurePictures::spriteOf(frame);
    addChild(roleSprite_);
    // The empty sprite takes its size from the child. This must come before the centring below and
    // before any touch test, which both read the content size.
    setContentSize(roleSprite_->getContentSize());
    setAnchorPoint(Point(0.5f, 0.5f));
    store(frameName, itemType);

    highlight_ = FigurePictures::spriteOf(frame);
    highlight_->setAnchorPoint(Point(0, 0));
    highlight_->setBlendFunc({engine::gl_blend::ONE, engine::gl_blend::ONE});
    highlight_->setOpacity(kAnimatedHighlightOpacity);
    highlight_->setVisible(false);
    addChild(highlight_);

    const Size& size = getContentSize();
    // The picture is placed by its middle: in a 60 by 80 item it goes to (30, 40).
    roleSprite_->setPosition(Point(size.width / 2, size.height / 2));
    pictures.report();
    return true;
}

void FDPixelSprite::setNpcName(const std::string& name) {
    if (nameLabel_) {
        nameLabel_->setString(name);
    } else {
        nameLabel_ = GameUtil::createBoldStrokeLabel(name, kNameSize, Rgb(255, 255, 255), "ArialRoundedMTBold");
        nameLabel_->setHorizontalAlignment(engine::kAlignCenter);
        addChild(nameLabel_);
    }
    // The colour follows the item type at the time of the call; a later setItemType does not
    // recolour the label until the item is named again.
    switch (itemType_) {
        case kNpc: nameLabel_->setColor(Rgb(255, 255, 0)); break;
        case kMonster: nameLabel_->setColor(Rgb(255, 102, 102)); break;
        default: nameLabel_->setColor(Rgb(0, 255, 0)); break;
    }
    const Size& size = getContentSize();
    // A 60 by 80 item gets its name at (30, 90). The place is worked out on every call, so
    // renaming also picks up a changed size.
    nameLabel_->setPosition(Point(size.width / 2, size.height + kNameAbove));
}

void FDPixelSprite::doSetFilp(float scale) {
    // Without a label the scale is not remembered, so an item has to be named before it is
    // mirrored.
    if (nameLabel_) nameLabel_->setScaleX(scale);
}

Rect FDPixelSprite::atlasRect() const {
    const Point anchor = getAnchorPointInPoints();
    const Size& size = getContentSize();
    return Rect(-anchor.x, -anchor.y, size.width, size.height);
}

// The origin moves in by a quarter and the size shrinks by as much, so the right and top edges
// stay put. For 80 by 100 with a centred anchor the quarters are 20 and 25, giving x from -20 to
// 40 and y from -25 to 50. The casts drop fractions: a width of 50 loses 12.
Rect FDPixelSprite::atlasRectAR() const {
    const Point anchor = getAnchorPointInPoints();
    const Size& size = getContentSize();
    const int quarterWidth = static_cast<int>(size.width / 4);
    const int quarterHeight = static_cast<int>(size.height / 4);
    return Rect(quarterWidth - anchor.x, quarterHeight - anchor.y, size.width - quarterWidth,
                size.height - quarterHeight);
}

bool FDPixelSprite::isContainTouchLocation(const engine::Touch* touch) const {
    return atlasRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool FDPixelSprite::isContainTouchLocationAR(const engine::Touch* touch) const {
    return atlasRectAR().containsPoint(convertTouchToNodeSpaceAR(touch));
}

bool FDPixelSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    const bool onItem = isContainTouchLocation(touch) && isContainTouchLocationAR(touch);
    if (highlight_) highlight_->setVisible(onItem);
    if (onItem && delegate_) delegate_->onTouchMapNpc(mapNpcData_, itemType_);
    // Declining the touch means its moves and end are not delivered here, so the highlight stays
    // on until a later touch begins off the inner rectangle.
    return false;
}

void FDPixelSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void FDPixelSprite::ccTouchEnded(engine::Touch*, engine::Event*) {}

void FDPixelSprite::onEnter() {
    Sprite::onEnter();
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority(), true);
}

void FDPixelSprite::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Sprite::onExit();
}
