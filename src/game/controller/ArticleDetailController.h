#pragma once
// The article detail dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "Models/model/ActorArticleVO.h"
#include "Models/model/FigureVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/ArticleDetailView.h"

class ArticleDetailController : public ScreenController<ArticleDetailController, ArticleDetailView> {
public:
    using ScreenController::ScreenController;

    // Kept (retained) until another is set.
    virtual void setActorArticle(ActorArticleVO* record) { actorArticle_.set(record); }
    ActorArticleVO* getActorArticle() const { return actorArticle_.get(); }
    // Kept (retained) until another is set.
    virtual void setArticleMaster(FigureVO* record) { articleMaster_.set(record); }
    FigureVO* getArticleMaster() const { return articleMaster_.get(); }

private:
    KeptRecord<ActorArticleVO> actorArticle_;
    KeptRecord<FigureVO> articleMaster_;
};
