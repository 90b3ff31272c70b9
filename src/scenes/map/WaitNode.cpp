/*
 * Keeps the wave of dots going without a timer: Jump0ActionCallBack starts one dot's action
 * sequence, and a callback inside that sequence starts the next dot. jumpCounter_ carries the
 * place in the wave from call to call, so doPlayerAction resets it together with the dots. The
 * looks share setLook, which changes the frames and then lays out the row again, because the dots'
 * places depend on the caption's width.
 */
#include "scenes/map/WaitNode.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/Texture.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Sprite;

namespace {

constexpr float kJumpHeight = 12;
constexpr float kUpTime = 0.1f;
constexpr float kDownTime = 0.05f;
constexpr float kEaseRate = 0.3f;
constexpr float kFirstDotWait = 0.2f;
constexpr float kWavePause = 0.3f;
constexpr float kCaptionGap = 3;

// Shows the frame of that name on the sprite; a missing frame leaves the sprite
// as it was.
void showFrame(Sprite* sprite, const char* name) {
    if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByString(name, "")) {
        sprite->setDisplayFrame(frame);
    } else {
        engine::warn("WaitNode: no sprite frame \"%s\"", name);
    }
}

}  // namespace

bool WaitNode::init() {
    if (!Node::init()) return false;
    jumpCounter_ = 0;
    dotSpacing_ = 9;
    // Needed before setLook, whose layout is centred on this width.
    visibleSize_ = engine::Director::getInstance()->getVisibleSize();

    caption_ = Sprite::create();
    for (Sprite*& dot : dots_) dot = Sprite::create();
    // The four sprites must exist by now, and the frames give them the textures that the next loop
    // adjusts.
    setLook("wait_loading_map.png", "map_dot.png");
    for (Sprite* sprite : {caption_, dots_[0], dots_[1], dots_[2]}) {
        if (sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
        addChild(sprite);
    }
    setContentSize(engine::Size(visibleSize_.width, 0));
    return true;
}

void WaitNode::setLook(const char* captionFrame, const char* dotFrame) {
    showFrame(caption_, captionFrame);
    for (Sprite* dot : dots_) showFrame(dot, dotFrame);
    doSetViewPosition();
}

void WaitNode::doSetMapLoading() { setLook("wait_loading_map.png", "map_dot.png"); }

void WaitNode::doSetAutoPath() { setLook("wait_auto_path.png", "path_dot.png"); }

void WaitNode::doSetAutoFight() { setLook("wait_auto_battle.png", "path_dot.png"); }

void WaitNode::doSetViewPosition() {
    const float middle = visibleSize_.width / 2;
    caption_->setPosition(Point(middle, 0));
    // With a visible width of 480 and a caption 100 wide the dots stand at 293, 302 and 311.
    float x = middle + caption_->getContentSize().width / 2 + kCaptionGap;
    for (Sprite* dot : dots_) {
        dot->setPosition(Point(x, 0));
        x += dotSpacing_;
    }
}

void WaitNode::doPlayerAction(bool play) {
    jumpCounter_ = 0;
    // Stopping comes before the layout, or a running move would carry its dot off the base line
    // again. It also drops the pending callback, so two waves never overlap.
    for (Sprite* dot : dots_) dot->stopAllActions();
    doSetViewPosition();
    if (play) Jump0ActionCallBack();
}

void WaitNode::Jump0ActionCallBack() {
    using namespace engine;
    Sprite* dot = dots_[jumpCounter_];
    const float x = dot->getPositionX();
    // Advanced before the switch, so case 1 is the first dot and the callback finds the next one.
    ++jumpCounter_;
    FiniteTimeAction* up = EaseIn::create(MoveTo::create(kUpTime, Point(x, kJumpHeight)), kEaseRate);
    FiniteTimeAction* down = EaseOut::create(MoveTo::create(kDownTime, Point(x, 0)), kEaseRate);
    FiniteTimeAction* next = CallFunc::create(this, CALL_FN(WaitNode::Jump0ActionCallBack));
    switch (jumpCounter_) {
        case 1:
            dot->runAction(Sequence::create(DelayTime::create(kFirstDotWait), up, next, down));
            break;
        case 2:
            dot->runAction(Sequence::create(up, next, down));
            break;
        default:
            // Back to the first dot. A full wave takes 0.85 seconds: 0.3 until the second dot
            // starts, 0.1 until the third, then 0.45 for its jump and the pause.
            jumpCounter_ = 0;
            dot->runAction(Sequence::create(up, down, DelayTime::create(kWavePause), next));
            break;
    }
}
