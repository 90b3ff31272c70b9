/*
 * Builds one tile out of stacked sprites and a caption, and keeps those children in step with the
 * data, the selection and the flags set on it. The image setters create a sprite on first need and
 * change its frame afterwards; given none, those for picture, border and mark remove it. Blinking
 * is not started by the setters: they raise a dirty flag, and the next visit rebuilds the action.
 * Taps come in through the control event registered in init and leave as a CEEvent for whoever
 * listens.
 */
#include "game/view/control/GridTileItem.h"

#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEEvent.h"
#include "common/extensions/BYGraySprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"

using engine::Point;
using engine::Sprite;
using engine::SpriteFrame;

namespace {

const char* const kBackgroundFrame = "tile_bg_001.png";
const char* const kSelectedFrame = "tile_selected_001.png";
const char* const kAddMarkFrame = "tile_add.png";
const char* const kFlashFrame = "tileitem_flash.png";
const char* const kClickSound = "sound/click.mp3";
const char* const kLabelFont = "ArialRoundedMTBold";
constexpr float kLabelSize = 10;
const engine::Rgb kLabelColour{0, 255, 0};

SpriteFrame* cachedFrame(const char* name) { return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name); }

// Takes the member pointer by reference so that it is nulled together with the removal; the tile
// does not retain its children, and the next setter would use a stale pointer.
template <class SpriteClass>
void removeChildOf(engine::Node* parent, SpriteClass*& child) {
    if (!child) return;
    parent->removeChild(child, true);
    child = nullptr;
}

// The blink of a mark: out, a pause, in, a pause, for ever.
engine::Action* blinking() {
    // One cycle lasts 0.6 + 0.2 + 0.6 + 0.2 = 1.6 seconds. It begins by fading out, so the mark
    // has to be fully opaque when it starts.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeOut::create(0.6f), engine::DelayTime::create(0.2f), engine::FadeIn::create(0.6f),
        engine::DelayTime::create(0.2f)));
}

// Two flashes eased in and out, then the flash goes.
engine::Action* flashing(engine::Object* tile, engine::CallFn done) {
    // One flash takes 0.4 + 0.3 + 0.3 + 0.1 = 1.1 seconds, the pair 2.2.
    engine::IntervalAction* once = engine::Sequence::create(
        engine::FadeIn::create(0.4f), engine::DelayTime::create(0.3f), engine::FadeOut::create(0.3f),
        engine::DelayTime::create(0.1f));
    return engine::Sequence::create(engine::EaseInOut::create(engine::Repeat::create(once, 2), 0.75f),
                                    engine::CallFunc::create(tile, done));
}

}  // namespace

GridTileItem::~GridTileItem() { engine::safeRelease(data_); }

bool GridTileItem::init() {
    if (!CEControl::init()) return false;
    setContentSize(engine::Size(kSize, kSize));
    setTouchPriority(kDefaultTouchPriority);
    setCascadeOpacityEnabled(true);
    background_ = addCentred<Sprite>(cachedFrame(kBackgroundFrame), kZBackground);
    if (!background_) {
        // The tile still works without its picture; it only looks bare.
        engine::warn("GridTileItem: no frame \"%s\"", kBackgroundFrame);
        // An empty sprite stands in because setBorderImage and setBgImage use background_ without
        // a check.
        background_ = Sprite::create();
        background_->setPosition(Point(kSize / 2, kSize / 2));
        addChild(background_, kZBackground);
    }
    selectedFrame_ = addCentred<Sprite>(cachedFrame(kSelectedFrame), kZSelected);
    if (selectedFrame_) selectedFrame_->setVisible(false);
    label_ = GameUtil::createBoldStrokeLabel("", kLabelSize, kLabelColour, kLabelFont);
    label_->setAnchorPoint(Point(1, 0));
    label_->setPosition(Point(kSize, -1));
    addChild(label_, kZLabel);
    addTargetWithActionForControlEvents(this, CONTROL_FN(GridTileItem::onTapped), kEventTouchUpInside);
    return true;
}

template <class SpriteClass>
SpriteClass* GridTileItem::addCentred(SpriteFrame* frame, int z) {
    if (!frame) return nullptr;
    SpriteClass* sprite = SpriteClass::createWithSpriteFrame(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(Point(kSize / 2, kSize / 2));
    addChild(sprite, z);
    return sprite;
}

// The data must change before the state is applied again, since setISMState looks at data_ to
// choose between the add mark and none. With a non-zero state this replaces a mark set earlier, so
// a caller's own mark has to be set after the data.
void GridTileItem::setData(engine::Object* data) {
    engine::assignRetained(data_, data);
    setISMState(addMarkState_);
}

void GridTileItem::setContentImage(SpriteFrame* frame) {
    if (!frame) {
        removeChildOf(this, content_);
        return;
    }
    if (content_) {
        content_->setDisplayFrame(frame);
        return;
    }
    content_ = addCentred<BYGraySprite>(frame, kZContent);
    // A new sprite knows nothing of an earlier grayingContent call, so the remembered flag is
    // applied here.
    if (content_ && gray_) content_->setGray(true);
}

void GridTileItem::setBorderImage(SpriteFrame* frame) {
    if (!frame) {
        background_->setVisible(true);
        removeChildOf(this, border_);
        return;
    }
    if (border_) {
        border_->setDisplayFrame(frame);
    } else {
        border_ = addCentred<Sprite>(frame, kZBorder);
    }
    background_->setVisible(false);
}

void GridTileItem::setBgImage(SpriteFrame* frame) {
    if (frame) background_->setDisplayFrame(frame);
}

void GridTileItem::setSelectedImage(SpriteFrame* frame) {
    if (!frame) return;
    if (selectedFrame_) {
        selectedFrame_->setDisplayFrame(frame);
        return;
    }
    selectedFrame_ = addCentred<Sprite>(frame, kZSelected);
    // Reached when init found no frame: setSelected had no sprite to show, so the current state is
    // caught up here.
    if (selectedFrame_) selectedFrame_->setVisible(isSelected());
}

void GridTileItem::setMarkImage(SpriteFrame* frame) {
    if (!frame) {
        removeChildOf(this, mark_);
        return;
    }
    if (mark_) {
        mark_->setDisplayFrame(frame);
        return;
    }
    mark_ = addCentred<Sprite>(frame, kZMark);
    // Only a new sprite needs its blinking set up; one that merely changes its frame goes on with
    // the action it runs.
    markAnimateIsDirty_ = true;
}

void GridTileItem::setMarkIsTwinkle(bool twinkle) {
    // A repeated value returns early, so refreshing a tile does not restart its blinking.
    if (twinkle == twinkle_) return;
    twinkle_ = twinkle;
    markAnimateIsDirty_ = true;
}

void GridTileItem::setISMState(int state) {
    addMarkState_ = state;
    if (state == 0) return;
    if (data_) {
        setMarkImage(nullptr);
    } else if (SpriteFrame* frame = cachedFrame(kAddMarkFrame)) {
        setMarkImage(frame);
    } else {
        engine::warn("GridTileItem: no frame \"%s\"", kAddMarkFrame);
    }
}

void GridTileItem::setLabel(const std::string& text) { label_->setString(text); }

void GridTileItem::setLabelColor(const engine::Rgb& colour) { label_->setColor(colour); }

void GridTileItem::setSelected(bool selected) {
    CEControl::setSelected(selected);
    if (selectedFrame_) selectedFrame_->setVisible(selected);
}

void GridTileItem::grayingContent(bool gray) {
    gray_ = gray;
    if (content_) content_->setGray(gray);
}

void GridTileItem::palyFlashAnimate() {
    if (!flash_) {
        flash_ = addCentred<Sprite>(cachedFrame(kFlashFrame), kZFlash);
        if (!flash_) {
            engine::warn("GridTileItem: no frame \"%s\"", kFlashFrame);
            return;
        }
        flash_->setBlendFunc({engine::gl_blend::SRC_ALPHA, engine::gl_blend::ONE});
    }
    flash_->setOpacity(0);
    // A flash still running has to be stopped first, or its closing callback would remove the
    // sprite in the middle of the new one.
    flash_->stopAllActions();
    flash_->runAction(flashing(this, CALL_FN(GridTileItem::removeFlashSprite)));
}

void GridTileItem::removeFlashSprite() { removeChildOf(this, flash_); }

void GridTileItem::clear() {
    clearFor(nullptr);
    setContentImage(nullptr);
    setBorderImage(nullptr);
    setLabel("");
}

void GridTileItem::clearFor(engine::Object* data) {
    setData(data);
    // With state 0 setData leaves the mark alone, so it is removed here; with any other state
    // setData has just decided it.
    if (addMarkState_ == 0) setMarkImage(nullptr);
    setSelected(false);
}

void GridTileItem::onTapped(engine::Object*, unsigned) {
    if (data_ && GameData::getInstance()->getSoundEffectFlag()) engine::Audio::getInstance()->playEffect(kClickSound);
    dispatchEvent(CEEvent::create(CEEvent::EVENT_TOUCHED));
}

void GridTileItem::onExit() {
    // Stopping the flash also drops its closing callback, so the sprite stays as an invisible
    // child until palyFlashAnimate uses it again.
    if (flash_) {
        flash_->setOpacity(0);
        flash_->stopAllActions();
    }
    if (mark_ && isBlinking()) {
        mark_->stopAllActions();
        markAnimateIsDirty_ = true;
    }
    CEControl::onExit();
}

void GridTileItem::visit() {
    if (markAnimateIsDirty_) {
        updataMarkSpriteAnimate();
        engine::androidLog(engine::kLogDebug, "GridTileItem",
                           "GridTileItem::visit()-->updataMarkSpriteAnimate()----->_markAnimateIsDirty = false--->%p",
                           static_cast<void*>(this));
    }
    CEControl::visit();
}

void GridTileItem::updataMarkSpriteAnimate() {
    markAnimateIsDirty_ = false;
    if (!mark_) return;
    // A blink stopped halfway would leave the mark half transparent, so the opacity is restored
    // before it stays still or blinks anew.
    mark_->stopAllActions();
    mark_->setOpacity(255);
    if (isBlinking()) mark_->runAction(blinking());
}
