#pragma once
// Forging an article from a formula, in its smallest form: the controller that the
// screen cache makes with its view and keeps.

#include "Models/model/ActorArticleVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/MaterialForgeView.h"

class ArticleDetailController;

class MaterialForgeController : public ScreenController<MaterialForgeController, MaterialForgeView> {
public:
    using ScreenController::ScreenController;
    ~MaterialForgeController() override;

    // Kept (retained) until another is set.
    virtual void setFormula(ActorPropertyVO* record) { formula_.set(record); }
    ActorPropertyVO* getFormula() const { return formula_.get(); }
    // The forge page's own article detail screen (shown on its right), made on first
    // use; none, with a log line, when it cannot be made.
    ArticleDetailController* getDetailController();

private:
    KeptRecord<ActorPropertyVO> formula_;
    ArticleDetailController* detailController_ = nullptr;  // retained
};
