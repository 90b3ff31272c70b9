/*
 * Turns the type of a tip into a request for the matching picture, which is left to the screen
 * messages. createLS stores the type, and doPlayTips picks the method that sends the request; that
 * path adds no child to the view. doShow is a separate path with a sprite of its own, whose last
 * action calls doLevelUpEffectCall to take the view off its parent.
 */
#include "session/ZQTipsView.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/ViewManager.h"
#include "platform/VisibleRect.h"
#include "utils/ZQUtils.h"

using engine::Point;

namespace {

// The screen messages' picture types.
enum ImgMsgType { kImgLevelUp = 1, kImgAcceptTask = 2, kImgTaskCompleted = 3, kImgRankUp = 4, kImgBattleWin = 5,
                  kImgCheckIn = 6 };

// Expects the screen messages' numbers, which part from the view's types after 3: a won battle is
// type 4 but picture 5, and check-in is type 5 but picture 6, because picture 4 is the rank-up.
void showPicture(int type) {
    if (ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController()) {
        messages->showImgScreenMsg(type);
    }
}

}  // namespace

ZQTipsView* ZQTipsView::createLS(int type) {
    ZQTipsView* view = new ZQTipsView();
    return engine::autoreleased(view, view->LSinit(type));
}

bool ZQTipsView::LSinit(int type) {
    if (!Node::init()) return false;
    type_ = type;
    return true;
}

void ZQTipsView::doPlayTips() {
    switch (type_) {
        case kLevelUp:
            doShowLevelUp();
            break;
        case kAcceptTask:
            doShowAcceptTask();
            break;
        case kTaskCompleted:
            doShowTaskCompleted();
            break;
        case kBattleWin:
            doShowBattleWin();
            break;
        case kCheckIn:
            doShowCheckIn();
            break;
        default:
            break;
    }
}

void ZQTipsView::doShowLevelUp() { showPicture(kImgLevelUp); }
void ZQTipsView::doShowAcceptTask() { showPicture(kImgAcceptTask); }
void ZQTipsView::doShowTaskCompleted() { showPicture(kImgTaskCompleted); }
void ZQTipsView::doShowBattleWin() { showPicture(kImgBattleWin); }
void ZQTipsView::doShowCheckIn() { showPicture(kImgCheckIn); }
void ZQTipsView::doShowRankUp() { showPicture(kImgRankUp); }

void ZQTipsView::doShow(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::create();
    // If even the fallback frame is missing, the sprite stays blank but still runs its actions, so
    // the view is removed all the same.
    if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByString(frameName, "")) sprite->setDisplayFrame(frame);
    addChild(sprite);
    const engine::Size size = VisibleRect::getVisibleRect().size;
    const float w = size.width, h = size.height;
    sprite->setScale(0.1f);
    sprite->setPosition(Point(w / 2, h / 2 - 50));
    // With h = 640 the sprite rises from y 270 to 388 in 0.3 s, then to 470 in 1.8 s. The fade
    // beside that second move takes 2.0 s, so the callback comes 2.3 s after the start.
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.3f, 1.0f), engine::MoveTo::create(0.3f, Point(w / 2, h / 2 + 68))),
        engine::Spawn::create(engine::MoveTo::create(1.8f, Point(w / 2, h / 2 + 150)), engine::FadeOut::create(2.0f)),
        engine::CallFuncN::create(this, CALLN_FN(ZQTipsView::doLevelUpEffectCall))));
}

void ZQTipsView::doLevelUpEffectCall(engine::Node* sprite) {
    // The view may go with the sprite's last action: it lives to the end of the frame.
    retain();
    autorelease();
    // The sprite is a child of this view, so it has to be used before the children are removed.
    if (sprite) sprite->stopAllActions();
    removeAllChildren();
    removeFromParent();
}

void ZQTipsView::onExit() {
    unscheduleAllSelectors();
    unscheduleUpdate();
    // A view that has left the scene has lost its sprite; entering again does not bring it back.
    removeAllChildren();
    Node::onExit();
}
