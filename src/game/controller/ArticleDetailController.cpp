#include "game/controller/ArticleDetailController.h"

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CENodeScrollView.h"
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
}  // namespace

void ArticleDetailController::setActorArticle(ActorArticleVO* record) {
    actorArticle_.set(record);
    refreshView();
}

void ArticleDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void ArticleDetailController::refreshView() {
    ArticleDetailView* view = getView();
    if (!view || !view->getParent()) return;
    ActorArticleVO* item = getActorArticle();
    if (item && delegate_) {
        view->setButtons(delegate_->articleDetailButtonItemsData(this, item));
        if (DVButtons* row = view->getButtons()) {
            row->addEventListener(this, CEEVENT_FN(ArticleDetailController::onDVButtonItemTouched),
                                  DVButtons::EVENT_IITEM_TOUCHED);
        }
    }
    engine::NineSlice* frame = view->getBgScale9Sprite();
    float height = frame->getPositionY() - kFrameGap;
    if (const DVButtons* row = view->getButtons()) {
        height -= row->getPositionY() + row->getContentSize().height * (1 - row->getAnchorPoint().y);
    }
    frame->setContentSize(engine::Size(kFrameWidth, height));
    ce::CENodeScrollView* scroll = view->getNodeScrollView();
    scroll->setViewSize(engine::Size(kScrollWidth, height - kScrollInset));
    scroll->setNode(item ? DetailUtil::createArticleDetailNodeWithData(item, kScrollWidth) : nullptr, false);
}

void ArticleDetailController::onClose(CEEvent*) {
    if (ArticleDetailView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

void ArticleDetailController::onDVButtonItemTouched(CEEvent* event) {
    ArticleDetailView* view = getView();
    if (view) TMView::getInstance()->popView(view->getLayoutAlign(), false);
    auto* button = event ? dynamic_cast<ce::CEButton*>(event->getData()) : nullptr;
    if (delegate_ && button) delegate_->articleDetailButtonItemTouched(this, button->getTag());
}
