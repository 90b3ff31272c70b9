#pragma once
// The mercenary handbook detail, the right page of the mercenary screen's third
// tab: for the recipe chosen in the list, the mercenary one grade below and the
// one the evolution gives, and the recipe's slots (mercenaries swallowed,
// equipment, the material with its amount). It only reads the recipe and the local
// game database: touching a tile names it, and the material opens its article
// detail on the left. Leaving the page forgets the recipe.
//
// GL thread only.

#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "game/controller/ScreenController.h"
#include "game/view/MercenaryGuideDetailView.h"
#include "game/view/control/GridTileDelegate.h"

class MercenaryGuideDetailController
    : public ScreenController<MercenaryGuideDetailController, MercenaryGuideDetailView>,
      public GridTileDelegate {
public:
    using ScreenController::ScreenController;
    ~MercenaryGuideDetailController() override;

    // The short forms shown before and after (retained; empty records from init).
    virtual MercenaryBasicVO* getBeforeMercenary() const { return before_.get(); }
    virtual void setBeforeMercenary(MercenaryBasicVO* mercenary) { before_.set(mercenary); }
    virtual MercenaryBasicVO* getAfterMercenary() const { return after_.get(); }
    virtual void setAfterMercenary(MercenaryBasicVO* mercenary) { after_.set(mercenary); }
    virtual MercenaryEvolutionConfig* getEvolutionConfig() const { return config_.get(); }
    // Keeps the recipe (none forgets it) and redraws.
    virtual void setEvolutionConfig(MercenaryEvolutionConfig* config);

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    void refreshView();
    // A touch on the before or after item names its mercenary.
    void onMercenaryItemTouched(CEEvent* event);

private:
    void detachControls();

    KeptRecord<MercenaryBasicVO> before_;
    KeptRecord<MercenaryBasicVO> after_;
    KeptRecord<MercenaryEvolutionConfig> config_;
};
