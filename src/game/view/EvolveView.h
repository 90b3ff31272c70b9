#pragma once
// The view of mercenary evolution, a half page (210 x 256): what the mercenary
// evolves to, its growth bar with the preview of the chosen victims, the grid of up
// to 12 victims (3 rows of 4, add marks on the empty tiles), the growth they add and
// the sacrifice button. Positions from the bottom-left corner:
//
//   title "V_EVOLVE_001" (16, 225); caption "V_EVOLVE_002" (16, 209), the name at
//   (52, 209); bar centred at (105, 198); caption "V_EVOLVE_003" (16, 167); grid
//   centred at (105, 100); caption "V_EVOLVE_004" (16, 12), the added growth at
//   (54, 11); evolve button (hidden) (146, 187); sacrifice button (131, 9)

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CEProgress;
}  // namespace ce
class GridTile;
class ItemLabel;

class EvolveView : public DialogViewM {
public:
    static constexpr int kVictimRows = 3;
    static constexpr int kVictimColumns = 4;

    ENGINE_CREATE_FUNC(EvolveView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getEvolveToNameTL() const { return evolveToNameTL_; }
    // None when its frames are missing.
    virtual ce::CEProgress* getEvolveProgress() const { return evolveProgress_; }
    virtual GridTile* getMercenaryGridTiles() const { return mercenaryGridTiles_; }
    virtual ItemLabel* getGrowthValueIL() const { return growthValueIL_; }
    virtual ce::CEButton* getEvolveBtn() const { return evolveBtn_; }
    virtual ce::CEButton* getSwallowBtn() const { return swallowBtn_; }

private:
    ce::CELabelTTFStroke* evolveToNameTL_ = nullptr;  // children
    ce::CEProgress* evolveProgress_ = nullptr;
    GridTile* mercenaryGridTiles_ = nullptr;
    ItemLabel* growthValueIL_ = nullptr;
    ce::CEButton* evolveBtn_ = nullptr;
    ce::CEButton* swallowBtn_ = nullptr;
};
