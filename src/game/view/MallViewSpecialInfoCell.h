#pragma once
// A row of the mall's special offers (160 x 44): the item tile on the left, the
// name above, the pieces left after "V_MALL_001" and the time left on the right,
// and at the bottom the list price (grey) on the left and the offer price (green)
// on the right, each with its currency's icon.
//
//   tile (4, 22) left middle; name 10 at (44, 34) left middle
//   "V_MALL_001" 8 at (44, 20), pieces 8 at (63, 20), both left middle; time 8 at (155, 20) right middle
//   list price (44, 9) left middle, offer price (155, 9) right middle
//
// Backgrounds "item_bg_005_normal.png" and "item_bg_005_hl.png" (touched).

#include "ces/CEScrollView/CETableViewCell.h"

class GridTileItem;
class RTLabel;
namespace ce {
class CELabelTTFStroke;
}

class MallViewSpecialInfoCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(MallViewSpecialInfoCell)
    bool init() override;

    virtual ce::CELabelTTFStroke* getNameTL() const { return name_; }
    virtual ce::CELabelTTFStroke* getNumberTL() const { return number_; }
    virtual ce::CELabelTTFStroke* getTimeTL() const { return time_; }
    virtual GridTileItem* getSpiritItem() const { return tile_; }
    RTLabel* getListPriceLabel() const { return listPrice_; }
    RTLabel* getOnsalePriceLabel() const { return onsalePrice_; }

    // Both prices with the currency's icon, through "V_MALL_002" and "V_MALL_003".
    void setPrice(unsigned listPrice, unsigned onsalePrice, int currency);

private:
    GridTileItem* tile_ = nullptr;  // children
    ce::CELabelTTFStroke* name_ = nullptr;
    ce::CELabelTTFStroke* number_ = nullptr;
    ce::CELabelTTFStroke* time_ = nullptr;
    RTLabel* listPrice_ = nullptr;
    RTLabel* onsalePrice_ = nullptr;
};
