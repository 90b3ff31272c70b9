#pragma once
// The view of the market's for-sale tab, 210 x 256: a vertical tab bar of the packs
// on the left, the grid of the tradeable items in its frame, a caption above it.
//
//   tab bar (30, 217) anchor (1, 1), tags 0, 1, 2, item space -2
//   frame "bg_rect_001_9scale.png" 170 x 212, item area 160 x 208, both centred at (115, 116)
//   caption (32, 224) by its lower left

#include "game/view/control/DialogView.h"

namespace ce {
class CENodeScrollView;
class CETabBar;
}  // namespace ce

class MForSaleView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MForSaleView)
    bool init() override;

    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }

private:
    // Children.
    ce::CENodeScrollView* nodeScrollView_ = nullptr;
    ce::CETabBar* tabBar_ = nullptr;
};
