#pragma once
// The refine page (210 x 256): the worn piece, its enchant lines in a table where
// up to two lines are locked, the spirit tile (the add mark while none is chosen),
// the lock cost in token and gold, and the refine button. The controller fills it
// and is the table's data source; every child is hidden while no piece is set.
//
//   piece tile centred (105, 218); lines table 180 x 101 centred (105, 145) in a
//   "bg_rect_001_9scale.png" box of 188 x 105; "V_REFINE_004" (16, 87) under it
//   "V_REFINE_003" (16, 72) before the spirit tile centred (86, 62)
//   "V_REFINE_005" (16, 35), the token icon centred (75, 35), the cost (87, 35)
//   refine "BTN_055" centred (105, 17)

#include "game/view/control/DialogView.h"

class GridTileItem;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CESelTableView;
}  // namespace ce

class RefineView : public DialogViewM {
public:
    static constexpr unsigned kMaxLocks = 2;

    ENGINE_CREATE_FUNC(RefineView)
    bool init() override;

    virtual ce::CESelTableView* getSelTableView() const { return selTableView_; }
    virtual GridTileItem* getEquipmentGTI() const { return equipmentGTI_; }
    virtual GridTileItem* getSpiritItem() const { return spiritItem_; }
    virtual ce::CEButton* getEnchantBtn() const { return enchantBtn_; }
    virtual ce::CELabelTTFStroke* getCostGoldTL() const { return costGoldTL_; }

private:
    ce::CESelTableView* selTableView_ = nullptr;  // children
    GridTileItem* equipmentGTI_ = nullptr;
    GridTileItem* spiritItem_ = nullptr;
    ce::CEButton* enchantBtn_ = nullptr;
    ce::CELabelTTFStroke* costGoldTL_ = nullptr;
};
