/*
 * Builds the notice with an empty title and an empty text area, which are filled later through
 * their getters. Title, text area and sure button are required; the frame and the detail button
 * are not. The detail button has no parent to keep it alive, so the view holds its own reference
 * from init() until the destructor.
 */
#include "game/view/RealmUpgradeView.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Create.h"
#include "engine/sprite/NineSlice.h"
#include "game/util/GameUtil.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

namespace {
const engine::Point kCentre(0.5f, 0.5f);
}  // namespace

// Balances the retain() in init(). The pointer is still null if init() failed before reaching the
// button or the button couldn't be made.
RealmUpgradeView::~RealmUpgradeView() { engine::safeRelease(checkDetailBtn_); }

bool RealmUpgradeView::init() {
    if (!DialogViewL::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setModal(true);
    setContentSize(engine::Size(kWidth, kHeight));

    realmUpgradeTL_ = GameUtil::createStrokeLabel("", 14, engine::Rgb(200, 250, 250), "Arial");
    if (!realmUpgradeTL_) return false;
    EngineUtil::addChildToParent(realmUpgradeTL_, this, engine::Point(180, 187), kCentre);
    if (engine::NineSlice* frame = engine::NineSlice::createWithSpriteFrameName("bg_rect_001_9scale.png")) {
        frame->setContentSize(engine::Size(336, 140));
        EngineUtil::addChildToParent(frame, this, engine::Point(180, 105), kCentre);
    }
    textScrollView_ = ce::CETextScrollView::createWithText("", engine::Size(321, 136), 10, engine::Rgb(255, 255, 255));
    if (!textScrollView_) return false;
    textScrollView_->setTopPadding(5);
    textScrollView_->ignoreAnchorPointForPosition(false);
    // Same centre as the frame, which leaves 7.5 free at each side and 2 above and below.
    EngineUtil::addChildToParent(textScrollView_, this, engine::Point(180, 105), kCentre);

    sureBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_006"));
    if (!sureBtn_) return false;
    EngineUtil::addChildToParent(sureBtn_, this, engine::Point(kWidth / 2, 18), kCentre);
    checkDetailBtn_ = ce::createBtnWithString(LOC_TEXT("BTN_054"));
    // An autoreleased button that is never added to a parent would otherwise be freed when the
    // pool drains, leaving getCheckDetailBtn() with a dangling pointer.
    if (checkDetailBtn_) checkDetailBtn_->retain();
    return true;
}
