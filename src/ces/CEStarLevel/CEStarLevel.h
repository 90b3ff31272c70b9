#pragma once
// A row of stars showing a level out of a maximum (equipment stars, talisman
// grades): the first curAmount stars show the star frame, the others the empty
// frame, and a blinking star (one-second cycle) hangs over the next level while
// the row is in the running scene.
//
// Stars 1 to count have tags 1 to count and stand a star width + 0.1 apart; the
// blinking star has tag count + 1 and z 1.

#include <string>

#include "engine/sprite/SpriteBatch.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

namespace ce {

class CEStarLevel : public engine::SpriteBatch {
public:
    // Seconds of one blink: fade in, stay, fade out, stay.
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kHoldTime = 0.3f;
    // Points between two stars beyond a star's width.
    static constexpr float kStarGap = 0.1f;

    CEStarLevel() = default;
    ~CEStarLevel() override;

    // None when a frame is unknown or count is 0.
    static CEStarLevel* createWithFrameName(const std::string& starFrameName, const std::string& bgFrameName,
                                            unsigned count);
    virtual bool initWithFrameName(const std::string& starFrameName, const std::string& bgFrameName,
                                   unsigned count);

    virtual unsigned getCurAmount() const { return curAmount_; }
    // Shows n full stars; the blinking star moves over star n + 1, or hides when
    // n reaches the count.
    virtual void setCurAmount(unsigned amount);
    // Each setter retains the new frame, releases the old one and shows it.
    virtual engine::SpriteFrame* getStarFrame() const { return starFrame_; }
    virtual void setStarFrame(engine::SpriteFrame* frame);
    virtual engine::SpriteFrame* getBgFrame() const { return bgFrame_; }
    virtual void setBgFrame(engine::SpriteFrame* frame);

    unsigned getCount() const { return count_; }
    engine::Sprite* getNextStar() const { return nextStar_; }
    void setNextVisible(bool visible);
    // Every star shows the frame its tag and curAmount call for.
    void _updataAllChildDisplayFrame();

    // The blinking runs only while in the running scene.
    void onEnter() override;
    void onExit() override;

    void describe(engine::DumpFields& fields) const override;

private:
    // Centre of star i (counted from 1).
    engine::Point starPosition(unsigned i) const;

    engine::SpriteFrame* starFrame_ = nullptr;  // retained
    engine::SpriteFrame* bgFrame_ = nullptr;    // retained
    engine::Sprite* nextStar_ = nullptr;        // a child
    unsigned curAmount_ = 0;
    unsigned count_ = 0;
    engine::Size starSize_;
};

}  // namespace ce
