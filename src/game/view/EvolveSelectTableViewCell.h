#pragma once
// A row of the evolution's candidate list (178 x 42): a check box that is ticked
// while the row is touched, the mercenary's tile, a title, and its cultivation and
// equipment marks.
//
//   background "item_bg_005_normal.png" centred; check box (8, 21) anchor (0, 0.5);
//   tile (32, 21) anchor (0, 0.5); title (72, 22); marks (72, 5) and (92, 5)

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

namespace ce {
class CELabelTTFStroke;
}
namespace engine {
class Sprite;
}
class GridTileItem;

class EvolveSelectTableViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 178;
    static constexpr float kHeight = 42;

    ENGINE_CREATE_FUNC(EvolveSelectTableViewCell)
    bool init() override;

    virtual engine::Sprite* getSymbolSp() const { return symbolSp_; }
    virtual GridTileItem* getGtItem() const { return gtItem_; }
    virtual ce::CELabelTTFStroke* getTitleLabel() const { return titleLabel_; }
    virtual engine::Sprite* getIconSp1() const { return iconSp1_; }
    virtual engine::Sprite* getIconSp2() const { return iconSp2_; }

    // The check box follows the row's state.
    void setTouched(bool touched) override;
    // The marks: cultivated or not, wearing blocking equipment or not.
    void setMarks(bool cultivated, bool mounted);

private:
    engine::Sprite* symbolSp_ = nullptr;  // children
    GridTileItem* gtItem_ = nullptr;
    ce::CELabelTTFStroke* titleLabel_ = nullptr;
    engine::Sprite* iconSp1_ = nullptr;
    engine::Sprite* iconSp2_ = nullptr;
};
