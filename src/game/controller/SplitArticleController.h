#pragma once
// The split-a-stack dialog, in its smallest form: the controller that the screen cache
// makes with its view and keeps.

#include "Models/model/ActorArticleVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/SplitArticleView.h"

class SplitArticleController : public ScreenController<SplitArticleController, SplitArticleView> {
public:
    using ScreenController::ScreenController;

    // Kept (retained) until another is set.
    virtual void setActorArticle(ActorArticleVO* record) { actorArticle_.set(record); }
    ActorArticleVO* getActorArticle() const { return actorArticle_.get(); }

private:
    KeptRecord<ActorArticleVO> actorArticle_;
};
