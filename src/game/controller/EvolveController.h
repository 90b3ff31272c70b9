#pragma once
// Mercenary evolution: a mercenary grows by sacrificing stocked mercenaries to it.
// The page is pushed over the mercenary detail on the right of the own-mercenary
// tab, for a mercenary that grows by sacrifice (evolve kind 1).
//
// Touching the victim grid asks for the stock and offers the candidates (other
// mercenaries that give growth, those of the evolving one's family first) in the
// evolution's select list, up to 12; a candidate whose equipment blocks it is
// refused there. The chosen victims fill the grid, the growth they add (three times
// for one of the same family) shows with the bar's preview. The sacrifice sends
// them; on success the session takes the changes, the list reloads, and the page
// stays on the grown mercenary while it can still grow, or closes. Once the list
// has reloaded, the sacrificed tiles fly into the grown mercenary's row.
//
// Each request keeps what it was sent for (the victims), so its reply builds the
// effect from those. The novice guide hears each step (ZQAI::maskCall_MercUp).
// GL thread only.

#include "Models/model/ActorMercenaryVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/MultiSelectDelegate.h"
#include "game/controller/ScreenController.h"
#include "game/view/EvolveView.h"
#include "game/view/control/GridTileDelegate.h"

class EvolveController : public ScreenController<EvolveController, EvolveView>,
                         public GridTileDelegate,
                         public MultiSelectDelegate {
public:
    static constexpr unsigned kMostVictims = 12;
    static constexpr int kSameFamilyFactor = 3;
    static constexpr float kMessageSeconds = 1.5f;

    using ScreenController::ScreenController;
    ~EvolveController() override;

    bool init() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;
    // The close button: the victims go, the page pops.
    void onClose(CEEvent* event) override;

    // The tiles of the evolve effect, prepared by a successful sacrifice (retained;
    // none otherwise).
    virtual engine::Array* getGridItems() const { return gridItems_.get(); }
    virtual void setGridItems(engine::Array* items) { gridItems_.set(items); }
    // The mercenary to evolve, kept (retained) until another is set.
    virtual ActorMercenaryVO* getEvolveMercenary() const { return evolveMercenary_.get(); }
    virtual void setEvolveMercenary(ActorMercenaryVO* mercenary) { evolveMercenary_.set(mercenary); }
    // The candidates offered in the select list (retained; empty from init).
    virtual engine::Array* getSelectMercenary() const { return selectMercenary_.get(); }
    virtual void setSelectMercenary(engine::Array* candidates) { selectMercenary_.set(candidates); }

    // ---- the victim grid
    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    void gridTileItemDoubleTouched(GridTile*, GridTileItem*) override {}
    bool gridTileItemWillSeleted(GridTile*, GridTileItem*) override { return true; }
    void gridTileItemSelected(GridTile*, GridTileItem*) override {}
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile*, GridTileItem*) override { return std::string(); }

    // ---- the candidate list
    bool willSelected(MultiSelectController* controller, unsigned index) override;
    void selectFinished(MultiSelectController* controller, engine::Array* selected) override;

    // The name it evolves to, the bar, an empty added growth.
    void doInitEvolutionMercenary();
    // "stockedMercenaries" for the candidates.
    void doStockedMercenaries();
    void stockedMercenariesResult(engine::Object* reply);
    void stockedMercenariesFault(engine::Object* error);
    // The sacrifice button: "sacrificeMercenary" with the grid's victims.
    void onInjectButtonTouched(engine::Object* sender);
    void sacrificeMercenariesResult(engine::Object* reply, engine::Array* victims);
    void sacrificeMercenariesFault(engine::Object* error);
    // "NOTICE_RELOAD_MERCENARY" after a sacrifice: the evolve effect into the grown
    // mercenary's row, then the grid empties.
    void callBack(engine::Object* notice);

    // Whether a mercenary is of the evolving one's family (its definition's
    // creatureCode; a mercenary without one has no family).
    bool isSameFamily(ActorMercenaryVO* mercenary) const;

private:
    void clearVictims();
    void closePage();
    void stopObserving();

    KeptRecord<engine::Array> gridItems_;
    KeptRecord<ActorMercenaryVO> evolveMercenary_;
    KeptRecord<engine::Array> selectMercenary_;
    bool observing_ = false;
    KeptRequests requests_;
};
