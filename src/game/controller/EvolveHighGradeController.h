#pragma once
// High-grade mercenary evolution: a mercenary that evolves by a recipe (growth
// need -1, monster grade up to 4). On entry the page asks for the recipe of the
// mercenary's monster code, then for the stock; it shows the mercenary evolved
// into and the recipe's slots, fills the equipment slots from the equipment pack
// (each with a piece not already in another slot) and counts the material in the
// property pack. Touching an open mercenary slot (or a chosen mercenary, to swap
// it) offers the stocked mercenaries of the slot's codes in the select list, one
// at a time; equipment and material tiles open their article detail on the left.
// The evolve button sends the whole choice ("evolveHighGradeMercenary") once every
// slot is filled and the material suffices; the reply's mercenary replaces the
// evolved one in the session, the items used up leave the packs, and the page
// reloads My mercenaries, shows the evolved mercenary in the detail and closes.
//
// GL thread only.

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "game/controller/KeptRequests.h"
#include "game/controller/MultiSelectDelegate.h"
#include "game/controller/ScreenController.h"
#include "game/view/EvolveHighGradeView.h"
#include "game/view/control/GridTileDelegate.h"

class Victim;

class EvolveHighGradeController : public ScreenController<EvolveHighGradeController, EvolveHighGradeView>,
                                  public GridTileDelegate,
                                  public MultiSelectDelegate {
public:
    using ScreenController::ScreenController;
    ~EvolveHighGradeController() override;

    // The slots: each entry an open slot (Victim) or what fills it (the chosen
    // ActorMercenaryVO, the owned ActorEquipmentVO); the material slots stay open.
    virtual engine::Array* getVtmMercs() const { return vtmMercs_.get(); }
    virtual engine::Array* getVtmArtic() const { return vtmArtic_.get(); }
    virtual engine::Array* getVtmEqumt() const { return vtmEqumt_.get(); }
    // The stocked mercenaries of any mercenary slot's codes, and the candidates of
    // the select list open last.
    virtual engine::Array* getStandbyMercs() const { return standbyMercs_.get(); }
    virtual engine::Array* getSelectMerc() const { return selectMerc_.get(); }
    // The mercenary evolving (retained); the recipe, none until it arrives.
    virtual ActorMercenaryVO* getMercenary() const { return mercenary_.get(); }
    virtual void setMercenary(ActorMercenaryVO* mercenary) { mercenary_.set(mercenary); }
    virtual MercenaryEvolutionConfig* getEvolutionConfig() const { return evolutionConfig_.get(); }
    virtual void setEvolutionConfig(MercenaryEvolutionConfig* config) { evolutionConfig_.set(config); }

    bool init() override;
    void unload() override;
    void onViewEnter(CEEvent* event) override;
    void onViewExit(CEEvent* event) override;

    // The same mercenary again changes nothing; another one, while the page shows,
    // clears it and asks for that mercenary's recipe.
    void setEvolveMercenary(ActorMercenaryVO* mercenary);
    ActorMercenaryVO* getEvolveMercenary() const { return getMercenary(); }

    void gridTileItemTouched(GridTile* grid, GridTileItem* item) override;
    void gridTileItemDoubleTouched(GridTile*, GridTileItem*) override {}
    bool gridTileItemWillSeleted(GridTile*, GridTileItem*) override { return true; }
    void gridTileItemSelected(GridTile*, GridTileItem*) override {}
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    bool willSelected(MultiSelectController* controller, unsigned index) override;
    void selectFinished(MultiSelectController* controller, engine::Array* records) override;

    // "mercenaryEvolutionConfig" for the mercenary's monster code.
    void onMercenaryEvolutionConfig();
    void mercenaryEvolutionConfigResult(engine::Object* reply);
    // Shows the recipe and asks for the stock.
    void doSetMercenaryEvolution(MercenaryEvolutionConfig* recipe);
    void stockedMercenariesResult(engine::Object* reply);
    // The evolve button: "evolveHighGradeMercenary" with the choice.
    void onEvolution(engine::Object* sender);
    // The choice as sent: every slot's ids under its kind, the material's stack
    // (none when none is owned); none, after the reason was shown, while a slot is
    // open or the material is short.
    MercenaryEvolutionVO* makeEvolution();
    void onEvolutionResult(engine::Object* reply);
    void invokeServerFalut(engine::Object* error);
    void doClearMercenaryEvolution();

private:
    void detachControls();
    // Shows the first material slot's name and the owned count against its amount.
    void showMaterial();
    void fillEquipmentSlots();
    void redrawGrids();
    // Appends to the candidates every standby mercenary but the evolving one whose
    // monster code is `code`.
    void addCandidates(const std::string& code);

    KeptList vtmMercs_;
    KeptList vtmArtic_;
    KeptList vtmEqumt_;
    KeptList standbyMercs_;
    KeptList selectMerc_;
    KeptRecord<ActorMercenaryVO> mercenary_;
    KeptRecord<MercenaryEvolutionConfig> evolutionConfig_;
    KeptRequests requests_;
};
