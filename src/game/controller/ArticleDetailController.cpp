/*
 * Keeps an owned item and a catalogue item side by side and draws whichever was set last, sizing
 * the frame and scroll area to the space above the button row. Setters and view entry all end in
 * refreshView(), which returns early while the view has no parent. Button touches go to the
 * delegate by tag, and leaving the view schedules a delayed clearing of both items and the
 * delegate.
 */
#include "game/controller/ArticleDetailController.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSlice.h"
#include "game/controller/ArticleDetailDelegate.h"
#include "game/util/ArticleDetailNode.h"
#include "game/util/DetailUtil.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/TMView.h"

namespace {
constexpr float kFrameWidth = 188;
constexpr float kFrameGap = 10;
constexpr float kScrollWidth = 165;
constexpr float kScrollInset = 4;
constexpr float kAfterExitDelay = 0.01f;
}  // namespace

void ArticleDetailController::setActorArticle(ActorArticleVO* record) {
    // The record and the flag must both be in place before the redraw, because refreshView() picks
    // the item by the flag.
    actorArticle_.set(record);
    showingActorArticle_ = true;
    refreshView();
}

void ArticleDetailController::setArticle(ArticleVO* record) {
    article_.set(record);
    showingActorArticle_ = false;
    refreshView();
}

void ArticleDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void ArticleDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Clearing waits for the scheduler because onDVButtonItemTouched() pops the view and then
    // still uses delegate_; clearing right here could take the delegate away before that call.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(
        SCHEDULE_FN(ArticleDetailController::afterViewExitHandler), this, 0, 0, kAfterExitDelay, false);
}

void ArticleDetailController::afterViewExitHandler(float) {
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(ArticleDetailController::afterViewExitHandler), this);
    // Each setter also switches the flag and asks for a redraw; the order leaves
    // showingActorArticle_ true with a null record.
    setArticle(nullptr);
    setActorArticle(nullptr);
    setDelegate(nullptr);
}

void ArticleDetailController::refreshView() {
    ArticleDetailView* view = getView();
    if (!view || !view->getParent()) return;
    engine::Object* shown = nullptr;
    if (showingActorArticle_) {
        ActorArticleVO* item = getActorArticle();
        shown = item;
        if (item && delegate_) {
            view->setButtons(delegate_->articleDetailButtonItemsData(this, item));
            if (DVButtons* row = view->getButtons()) {
                row->addEventListener(this, CEEVENT_FN(ArticleDetailController::onDVButtonItemTouched),
                                      DVButtons::EVENT_IITEM_TOUCHED);
            }
        }
    } else {
        shown = getArticle();
    }
    engine::NineSlice* frame = view->getBgScale9Sprite();
    float height = frame->getPositionY() - kFrameGap;
    if (const DVButtons* row = view->getButtons()) {
        // Takes off everything up to the row's top edge; the anchor term is the distance from the
        // row's position to that edge. With the frame at y 300 and a row at y 48, 40 high and
        // anchored at 0.5, the height is 290 - (48 + 20) = 222, and the scroll view gets 218.
        height -= row->getPositionY() + row->getContentSize().height * (1 - row->getAnchorPoint().y);
    }
    frame->setContentSize(engine::Size(kFrameWidth, height));
    ce::CENodeScrollView* scroll = view->getNodeScrollView();
    scroll->setViewSize(engine::Size(kScrollWidth, height - kScrollInset));
    scroll->setNode(shown ? DetailUtil::createArticleDetailNodeWithData(shown, kScrollWidth) : nullptr, false);
}

void ArticleDetailController::onClose(CEEvent*) {
    if (ArticleDetailView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

void ArticleDetailController::onDVButtonItemTouched(CEEvent* event) {
    ArticleDetailView* view = getView();
    if (view) TMView::getInstance()->popView(view->getLayoutAlign(), false);
    // A missing event, or data that is not a button, leaves the page popped but triggers no
    // action.
    auto* button = event ? dynamic_cast<ce::CEButton*>(event->getData()) : nullptr;
    if (delegate_ && button) delegate_->articleDetailButtonItemTouched(this, button->getTag());
}
