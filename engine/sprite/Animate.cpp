#include "engine/sprite/Animate.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

Animate::~Animate() {
    safeRelease(originalFrame_);
    safeRelease(animation_);
}

Animate* Animate::create(Animation* animation) {
    Animate* action = new Animate();
    return autoreleased(action, action->initWithAnimation(animation));
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        warn("Animate: no animation");
        return false;
    }
    assignRetained(animation_, animation);
    frameStarts_.clear();
    totalUnits_ = 0;
    for (const AnimationFrame* frame : each<AnimationFrame>(animation->getFrames())) {
        frameStarts_.push_back(totalUnits_);
        totalUnits_ += frame->getDelayUnits();
    }
    return IntervalAction::initWithDuration(animation->getDuration() * std::max(1u, animation->getLoops()));
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    shownFrame_ = -1;
    safeRelease(originalFrame_);
    Sprite* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        warn("Animate: the target is not a sprite");
        return;
    }
    if (animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite->displayFrame();
        originalFrame_->retain();
    }
}

void Animate::stop() {
    Sprite* sprite = dynamic_cast<Sprite*>(getTarget());
    if (sprite && originalFrame_) sprite->setDisplayFrame(originalFrame_);
    safeRelease(originalFrame_);
    IntervalAction::stop();
}

void Animate::update(float t) {
    Sprite* sprite = dynamic_cast<Sprite*>(getTarget());
    if (!sprite || frameStarts_.empty()) return;
    const unsigned loops = std::max(1u, animation_->getLoops());
    const float progress = std::min(std::max(t, 0.0f), 1.0f) * static_cast<float>(loops);
    const unsigned loop = std::min(static_cast<unsigned>(progress), loops - 1);
    const float units = (progress - static_cast<float>(loop)) * totalUnits_;
    // The last frame starting at or before `units`; the first starts at 0.
    const int frame =
        static_cast<int>(std::upper_bound(frameStarts_.begin(), frameStarts_.end(), units) - frameStarts_.begin()) - 1;
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    const AnimationFrame* shown = static_cast<const AnimationFrame*>(animation_->getFrames()->objectAtIndex(frame));
    sprite->setDisplayFrame(shown->getSpriteFrame());
}

IntervalAction* Animate::reverse() {
    Array* frames = Array::create();
    Array* own = animation_->getFrames();
    for (unsigned i = own->count(); i > 0; --i) frames->addObject(own->objectAtIndex(i - 1));
    Animation* reversed = Animation::create(frames, animation_->getDelayPerUnit(), animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return Animate::create(reversed);
}

Object* Animate::copyWithZone(Zone* zone) {
    Animate* copy = copyWithBase<Animate, IntervalAction>(this, zone);
    copy->initWithAnimation(animation_);
    return copy;
}

}  // namespace engine
