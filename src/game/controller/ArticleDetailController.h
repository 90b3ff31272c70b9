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
// A catalogue item (setArticle) shows without buttons. Once the view has left the
// stage the dialog forgets its item and its delegate (a moment later, so that an
// action that reopens it within the same touch keeps what it set); the figure is
// kept, retained, for as long as the dialog holds it.

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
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
    // Kept (retained) until another is set; redraws the dialog when it shows. An
    // owned item shows with the delegate's buttons, a catalogue item without; the
    // last one set is the one shown.
    virtual void setActorArticle(ActorArticleVO* record);
    virtual ActorArticleVO* getActorArticle() const { return actorArticle_.get(); }
    virtual void setArticle(ArticleVO* record);
    virtual ArticleVO* getArticle() const { return article_.get(); }
    bool isShowingActorArticle() const { return showingActorArticle_; }
    // Kept (retained) until another is set: whoever wears the item, for the delegate.
    virtual void setArticleMaster(FigureVO* record) { articleMaster_.set(record); }
    virtual FigureVO* getArticleMaster() const { return articleMaster_.get(); }

    // Redraws the description and the buttons while the view is on the stage: the
    // frame is 188 wide and ends 10 points above the row (at 48) or above the page's
    // foot; the scroll view 165 wide and 4 points less high.
    void refreshView();
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    void onClose(CEEvent* event) override;
    // 0.01 s after the view left: the item, the catalogue item and the delegate go.
    void afterViewExitHandler(float dt);
    // The row's EVENT_IITEM_TOUCHED: the touched button is the event's data.
    void onDVButtonItemTouched(CEEvent* event);

private:
    ArticleDetailDelegate* delegate_ = nullptr;  // not owned
    KeptRecord<ActorArticleVO> actorArticle_;
    KeptRecord<ArticleVO> article_;
    // Retained, unlike the delegate: a figure record that a reply replaces meanwhile
    // stays valid for the delegate's action.
    KeptRecord<FigureVO> articleMaster_;
    bool showingActorArticle_ = false;
};
