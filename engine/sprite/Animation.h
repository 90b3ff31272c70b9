#pragma once
// Frame animations: a list of sprite frames, each shown for a number of delay
// units, a duration per unit, a loop count and whether the sprite gets its former
// frame back at the end. The animation cache keeps them by name.

#include <string>

#include "engine/base/Object.h"

namespace engine {

class Array;
class SpriteFrame;

class AnimationFrame : public Object {
public:
    AnimationFrame() = default;
    ~AnimationFrame() override;

    // None for no frame.
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits = 1);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, float delayUnits);

    SpriteFrame* getSpriteFrame() const { return frame_; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return delayUnits_; }
    void setDelayUnits(float units) { delayUnits_ = units; }

    Object* copyWithZone(Zone* zone) override;

private:
    SpriteFrame* frame_ = nullptr;
    float delayUnits_ = 1;
};

class Animation : public Object {
public:
    Animation();
    ~Animation() override;

    static Animation* create();
    // `frames` holds sprite frames (one delay unit each) or animation frames;
    // `delayPerUnit` is in seconds.
    static Animation* create(const Array* frames, float delayPerUnit, unsigned loops = 1);
    virtual bool init();
    virtual bool initWithFrames(const Array* frames, float delayPerUnit, unsigned loops);

    // One delay unit; a warning for no frame.
    void addFrame(SpriteFrame* frame);
    // The whole image of a file; a warning when it cannot be read.
    void addFrameFromFile(const std::string& file);
    // The animation frames in order.
    Array* getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    float getTotalDelayUnits() const;
    // One loop, in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    // The frames are shared, the list is new.
    Object* copyWithZone(Zone* zone) override;

private:
    void addAnimationFrame(AnimationFrame* frame);

    Array* frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
