#pragma once
// The article detail dialog: the description of one item and, for an owned item
// with a delegate, the delegate's action buttons under it. The opening screen sets
// the item, the figure that wears it and the delegate, then pushes the view on a
// side of the screen stack; while the view is off the stage a setter only keeps the
// record, and the view draws it when it enters.
//
// A touched button first takes the dialog's own page off the stack at once, then
// hands the button's code to the delegate, so that what the action opens stands over
// the screen without the dialog. The close button pops the page animated.
// In its smallest form: the catalogue item and the clearing after the view left
// join it with the screen.

#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/ArticleDetailView.h"

class ArticleDetailDelegate;

class ArticleDetailController : public ScreenController<ArticleDetailController, ArticleDetailView> {
public:
    using ScreenController::ScreenController;

    // Not owned; none shows no buttons.
    virtual ArticleDetailDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ArticleDetailDelegate* delegate) { delegate_ = delegate; }
    // Kept (retained) until another is set; redraws the dialog when it shows.
    virtual void setActorArticle(ActorArticleVO* record);
    ActorArticleVO* getActorArticle() const { return actorArticle_.get(); }
    // Kept (retained) until another is set: whoever wears the item, for the delegate.
    virtual void setArticleMaster(FigureVO* record) { articleMaster_.set(record); }
    FigureVO* getArticleMaster() const { return articleMaster_.get(); }

    // Redraws the description and the buttons while the view is on the stage: the
    // frame is 188 wide and ends 10 points above the row (at 48) or above the page's
    // foot; the scroll view 165 wide and 4 points less high.
    void refreshView();
    void onViewEnter(CEEvent* event) override;
    void onClose(CEEvent* event) override;
    // The row's EVENT_IITEM_TOUCHED: the touched button is the event's data.
    void onDVButtonItemTouched(CEEvent* event);

private:
    ArticleDetailDelegate* delegate_ = nullptr;  // not owned
    KeptRecord<ActorArticleVO> actorArticle_;
    KeptRecord<FigureVO> articleMaster_;
};
