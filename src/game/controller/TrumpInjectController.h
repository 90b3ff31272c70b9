#pragma once
// The talisman injection page, pushed on the left from the detail of a worn
// talisman below level 5: up to eight materials (spare talismans and properties of
// type 13) chosen in the multi select fill the talisman's energy. The bar previews
// what the chosen materials would add; the game server decides what the injection
// gives and returns the talisman as it now is, which replaces the worn one, while
// the materials leave their packs.
//
// What one material adds: a property stack its count times its definition's
// return value, a talisman its return value plus its own energy; a fifth of that,
// rounded half up, when its sfx is not the worn talisman's. All in 64-bit integers.

#include <cstdint>

#include "Models/model/ActorArticleVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/MultiSelectDelegate.h"
#include "game/controller/ScreenController.h"
#include "game/view/TrumpInjectView.h"
#include "game/view/control/GridTileDelegate.h"

class TrumpInjectController : public ScreenController<TrumpInjectController, TrumpInjectView>,
                              public GridTileDelegate,
                              public MultiSelectDelegate {
public:
    // The most materials one injection takes: the grid's tiles.
    static constexpr unsigned kMaterialLimit = TrumpInjectView::kMaterialRows * TrumpInjectView::kMaterialColumns;

    using ScreenController::ScreenController;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    void onClose(CEEvent* event) override;

    // Kept (retained) while the page holds it; setting one redraws the page.
    virtual void setActorTrump(ActorEquipmentVO* record);
    virtual ActorEquipmentVO* getActorTrump() const { return actorTrump_.get(); }
    // The chosen materials (owned articles), retained; none before a choice.
    virtual engine::Array* getMaterials() const { return materials_.get(); }
    virtual void setMaterials(engine::Array* materials) { materials_.set(materials); }
    int64_t getPreEnergy() const { return preEnergy_; }

    // Drawn only while the page is on the stage with a talisman.
    void refreshView();

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;
    void selectFinished(MultiSelectController* controller, engine::Array* records) override;

    // The energy one material would add to the talisman.
    int64_t getPreEnergyByArticle(ActorArticleVO* article) const;

    void onOKButtonTouched(engine::Object* sender);
    void injectResult(engine::Array* materials, engine::Object* reply);
    void invokeServerFalut(engine::Object* error);

    unsigned getPendingCount() const { return requests_.pending(); }

private:
    KeptRecord<ActorEquipmentVO> actorTrump_;
    KeptRecord<engine::Array> materials_;
    int64_t preEnergy_ = 0;
    KeptRequests requests_;
};
