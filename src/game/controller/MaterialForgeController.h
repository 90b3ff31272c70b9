#pragma once
// The material forge, a page of its own tab bar opened by using a formula: the
// product and up to eight materials with the counts the player owns and needs, the
// money one forging costs and the forge button. The formula's lines come from the
// game server when the page enters; forging is checked locally (materials, then
// money, in 64 bits) before it goes, and its reply replaces the changed bags, takes
// the money and closes the page. Touching the product or a material shows it in
// the page's own article detail on the right.

#include "Models/model/ActorArticleVO.h"
#include "Models/model/FormulaVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/ScreenController.h"
#include "game/view/MaterialForgeView.h"

class ArticleDetailController;

class MaterialForgeController : public ScreenController<MaterialForgeController, MaterialForgeView> {
public:
    using ScreenController::ScreenController;
    ~MaterialForgeController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;

    // Kept (retained) until another is set; setting one asks for its lines when the
    // page stands on the stage.
    virtual void setFormula(ActorPropertyVO* record);
    virtual ActorPropertyVO* getFormula() const { return formula_.get(); }
    // The formula's lines as the server gave them, retained; shows them.
    virtual void setFormulaInfo(FormulaVO* info);
    virtual FormulaVO* getFormulaInfo() const { return formulaInfo_.get(); }
    // The forge page's own article detail screen (shown on its right); none, with a
    // log line, when it cannot be made.
    ArticleDetailController* getDetailController();

    void refreshView();
    void onResultItemTouched(CEEvent* event);
    void onMaterialItemsTouched(CEEvent* event);
    void onForgetButtonTouched(engine::Object* sender);
    void forgeMaterial();
    // Whether the player owns every material line's amount.
    bool checkMaterialCondition() const;

    void getFormulaInfoResult(engine::Object* reply);
    void forgeMaterialResult(FormulaVO* info, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    void showTileDetail(CEEvent* event);

    KeptRecord<ActorPropertyVO> formula_;
    KeptRecord<FormulaVO> formulaInfo_;
    ArticleDetailController* detailController_ = nullptr;  // retained
    KeptRequests requests_;
};
