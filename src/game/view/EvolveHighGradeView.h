#pragma once
// The view of high-grade mercenary evolution, a half page (210 x 256): from the top
// the title, the mercenary evolved into and the recipe note, then on one frame the
// three rows of sacrifice slots (mercenaries, equipment, the material with its
// name and count) and the evolve button below. The grids get their delegate from
// the controller.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
}  // namespace ce
class GridTile;

class EvolveHighGradeView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(EvolveHighGradeView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getEvolveToNameTL() const { return evolveToNameTL_; }
    virtual ce::CELabelTTFStroke* getEvolveToInf2() const { return evolveToInf2_; }
    virtual GridTile* getSwallowGT() const { return swallowGT_; }
    virtual GridTile* getTreasureGT() const { return treasureGT_; }
    virtual GridTile* getMaterialGT() const { return materialGT_; }
    virtual ce::CELabelTTFStroke* getMaterialNameTL() const { return materialNameTL_; }
    virtual ce::CELabelTTFStroke* getMaterialAmountTL() const { return materialAmountTL_; }
    virtual ce::CEButton* getEvolveBtn() const { return evolveBtn_; }

private:
    ce::CELabelTTFStroke* evolveToNameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* evolveToInf2_ = nullptr;
    GridTile* swallowGT_ = nullptr;
    GridTile* treasureGT_ = nullptr;
    GridTile* materialGT_ = nullptr;
    ce::CELabelTTFStroke* materialNameTL_ = nullptr;
    ce::CELabelTTFStroke* materialAmountTL_ = nullptr;
    ce::CEButton* evolveBtn_ = nullptr;
};
