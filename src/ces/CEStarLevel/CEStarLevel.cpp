/*
 * Builds a fixed row of sprites once and afterwards only changes their frames, never their number.
 * Changes of the amount or of a frame go through _updataAllChildDisplayFrame, which decides by tag
 * what each sprite shows. One extra sprite marks the next level; setCurAmount moves or hides it,
 * while onEnter and onExit start and stop its blinking. The row must be initialised before an
 * amount or a frame is set.
 */
#include "ces/CEStarLevel/CEStarLevel.h"

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ce {

using engine::Point;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;

CEStarLevel::~CEStarLevel() {
    engine::safeRelease(starFrame_);
    engine::safeRelease(bgFrame_);
}

CEStarLevel* CEStarLevel::createWithFrameName(const std::string& starFrameName, const std::string& bgFrameName,
                                              unsigned count) {
    CEStarLevel* level = new CEStarLevel();
    return engine::autoreleased(level, level->initWithFrameName(starFrameName, bgFrameName, count));
}

bool CEStarLevel::initWithFrameName(const std::string& starFrameName, const std::string& bgFrameName,
                                    unsigned count) {
    ENGINE_ASSERT(count > 0, "initWithFrameName: no stars");
    ENGINE_ASSERT(!starFrame_ && !bgFrame_, "initWithFrameName: already initialised");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    SpriteFrame* star = frames->spriteFrameByName(starFrameName);
    SpriteFrame* background = frames->spriteFrameByName(bgFrameName);
    ENGINE_ASSERT(star, "initWithFrameName: no star frame " + starFrameName);
    ENGINE_ASSERT(background, "initWithFrameName: no background frame " + bgFrameName);
    // Leaves before any member is set, so a failed call keeps no frame.
    if (count == 0 || starFrame_ || bgFrame_ || !star || !background) return false;
    if (!SpriteBatch::initWithTexture(star->getTexture())) return false;
    engine::assignRetained(starFrame_, star);
    engine::assignRetained(bgFrame_, background);
    curAmount_ = 0;
    count_ = count;
    // Taken once from the first star frame; setStarFrame does not change it, so the spacing stays
    // the same under a later frame of another size.
    starSize_ = star->getOriginalSize();

    // Tags count from 1 so that a tag can be compared directly with the amount: at 3 of 5, tags 1
    // to 3 are full.
    for (unsigned i = 1; i <= count; ++i) {
        Sprite* empty = Sprite::createWithSpriteFrame(bgFrame_);
        empty->setPosition(starPosition(i));
        addChild(empty, 0, static_cast<int>(i));
    }
    nextStar_ = Sprite::createWithSpriteFrame(starFrame_);
    nextStar_->setPosition(starPosition(1));
    addChild(nextStar_, 1, static_cast<int>(count + 1));

    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setPosition(Point());
    setContentSize(Size(starSize_.width * count + kStarGap * (count - 1), starSize_.height));
    return true;
}

Point CEStarLevel::starPosition(unsigned i) const {
    // For a width of 20 the centres are at 10.1, 30.2 and 50.3, a step of 20.1.
    return Point(starSize_.width * (2.0f * i - 1) / 2 + kStarGap * i, starSize_.height / 2);
}

void CEStarLevel::_updataAllChildDisplayFrame() {
    ENGINE_ASSERT(starFrame_ && bgFrame_, "_updataAllChildDisplayFrame: no frames");
    // The row has count + 1 children with the blinking star, so this allows amounts up to and
    // including the count.
    ENGINE_ASSERT(curAmount_ < getChildrenCount(), "_updataAllChildDisplayFrame: more stars than the row holds");
    if (!starFrame_ || !bgFrame_) return;
    for (engine::Object* object : *getChildren()) {
        Sprite* sprite = dynamic_cast<Sprite*>(object);
        if (!sprite) continue;
        // The blinking star is recognised by pointer, as its tag of count + 1 is above every
        // allowed amount and would give it the background frame.
        const bool full = sprite == nextStar_ || static_cast<unsigned>(sprite->getTag()) <= curAmount_;
        sprite->setDisplayFrame(full ? starFrame_ : bgFrame_);
    }
}

void CEStarLevel::setCurAmount(unsigned amount) {
    // An unchanged amount also leaves the blinking star as setNextVisible set it; a changed one
    // decides its visibility anew.
    if (amount == curAmount_ || getChildrenCount() == 0) return;
    curAmount_ = amount;
    _updataAllChildDisplayFrame();
    // A full row has no star count + 1 to hang over.
    if (amount >= count_) {
        nextStar_->setVisible(false);
        return;
    }
    nextStar_->setPosition(starPosition(amount + 1));
    nextStar_->setVisible(true);
}

void CEStarLevel::setStarFrame(SpriteFrame* frame) {
    engine::assignRetained(starFrame_, frame);
    _updataAllChildDisplayFrame();
}

void CEStarLevel::setBgFrame(SpriteFrame* frame) {
    engine::assignRetained(bgFrame_, frame);
    _updataAllChildDisplayFrame();
}

void CEStarLevel::setNextVisible(bool visible) {
    if (nextStar_) nextStar_->setVisible(visible);
}

void CEStarLevel::onEnter() {
    SpriteBatch::onEnter();
    if (!nextStar_) return;
    // Starts from invisible so that the first fade in does not jump. One round takes 0.2 + 0.3 +
    // 0.2 + 0.3 = 1 second.
    nextStar_->setOpacity(0);
    nextStar_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kFadeTime), engine::DelayTime::create(kHoldTime), engine::FadeOut::create(kFadeTime),
        engine::DelayTime::create(kHoldTime))));
}

void CEStarLevel::onExit() {
    if (nextStar_) {
        nextStar_->setOpacity(0);
        // The action repeats forever, and onEnter adds a new one each time; without the stop, a
        // row entering again would run two blinks at once.
        nextStar_->stopAllActions();
    }
    SpriteBatch::onExit();
}

void CEStarLevel::describe(engine::DumpFields& fields) const {
    SpriteBatch::describe(fields);
    fields.add("stars", std::to_string(curAmount_) + "/" + std::to_string(count_));
}

}  // namespace ce
