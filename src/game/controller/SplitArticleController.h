#pragma once
// The split dialog, shown from the detail of an owned stack of two or more: the
// spinner runs from 1 to one less than the stack, so the stack keeps at least one.
// The game server makes the new stack; the client then adds it to its bag, lowers
// the source stack by the amount sent and redraws the warehouse or the inventory,
// whichever holds the new stack. A refusal leaves both stacks as they were.

#include "Models/model/ActorArticleVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/SplitArticleView.h"

class SplitArticleController : public ScreenController<SplitArticleController, SplitArticleView> {
public:
    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // Kept (retained) while the dialog is open; setting one redraws the dialog.
    virtual void setActorArticle(ActorArticleVO* record);
    virtual ActorArticleVO* getActorArticle() const { return actorArticle_.get(); }
    int getSplitAmount() const { return splitAmount_; }

    // Only while the dialog is on the stage with a stack.
    void refreshView();
    void onCancelButtonTouched(engine::Object* sender);
    void onOKButtonTouched(engine::Object* sender);
    void splitArticle(int amount);
    void splitArticleResult(ActorPropertyVO* source, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    KeptRecord<ActorArticleVO> actorArticle_;
    int splitAmount_ = 0;
    KeptRequests requests_;
};
