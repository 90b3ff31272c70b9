#include "engine/sprite/Animation.h"

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

// ---- AnimationFrame

AnimationFrame::~AnimationFrame() { safeRelease(frame_); }

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    AnimationFrame* animationFrame = new AnimationFrame();
    return autoreleased(animationFrame, animationFrame->initWithSpriteFrame(frame, delayUnits));
}

bool AnimationFrame::initWithSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return false;
    setSpriteFrame(frame);
    delayUnits_ = delayUnits;
    return true;
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame) { assignRetained(frame_, frame); }

Object* AnimationFrame::copyWithZone(Zone* zone) {
    AnimationFrame* copy = copyObjectOf<AnimationFrame>(zone);
    copy->setSpriteFrame(frame_);
    copy->delayUnits_ = delayUnits_;
    return copy;
}

// ---- Animation

Animation::Animation() : frames_(new Array()) {}

Animation::~Animation() { frames_->release(); }

Animation* Animation::create() {
    Animation* animation = new Animation();
    return autoreleased(animation, animation->init());
}

Animation* Animation::create(const Array* frames, float delayPerUnit, unsigned loops) {
    Animation* animation = new Animation();
    return autoreleased(animation, animation->initWithFrames(frames, delayPerUnit, loops));
}

bool Animation::init() { return true; }

bool Animation::initWithFrames(const Array* frames, float delayPerUnit, unsigned loops) {
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    if (!frames) return true;
    for (Object* item : *frames) {
        if (SpriteFrame* frame = dynamic_cast<SpriteFrame*>(item)) {
            addFrame(frame);
        } else if (AnimationFrame* animationFrame = dynamic_cast<AnimationFrame*>(item)) {
            addAnimationFrame(animationFrame);
        } else {
            warn("Animation: a frame list holds something that is not a frame");
        }
    }
    return true;
}

void Animation::addAnimationFrame(AnimationFrame* frame) { frames_->addObject(frame); }

void Animation::addFrame(SpriteFrame* frame) {
    if (!frame) {
        warn("Animation::addFrame: no frame");
        return;
    }
    AnimationFrame* animationFrame = new AnimationFrame();
    animationFrame->initWithSpriteFrame(frame, 1);
    addAnimationFrame(animationFrame);
    animationFrame->release();
}

void Animation::addFrameFromFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        warn("Animation::addFrameFromFile: no image \"%s\"", file.c_str());
        return;
    }
    SpriteFrame* frame = new SpriteFrame();
    frame->initWithTexture(texture, Rect(Point(), texture->getContentSize()), false, Point(),
                           texture->getContentSize());
    addFrame(frame);
    frame->release();
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const AnimationFrame* frame : each<AnimationFrame>(frames_)) units += frame->getDelayUnits();
    return units;
}

Object* Animation::copyWithZone(Zone* zone) {
    Animation* copy = copyObjectOf<Animation>(zone);
    copy->initWithFrames(frames_, delayPerUnit_, loops_);
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

}  // namespace engine
