#pragma once
// The view of the warehouse, the bank screen's left page (210 x 256): one tab on
// the left edge, the scroll view that the controller fills with the bank's grid,
// the batch mode's hint and the two buttons (tidy or cancel, take out or confirm).
//
//   tab bar (30, h - 36) anchor (1, 1)
//   background "bg_rect_001.png" scaled 0.8 vertically, centred at (115, h / 2 + 10)
//   scroll view 164 x 172, vertical, at (36, 52) by its lower left
//   hint (32, 26), buttons (32, 6) and (117, 6), each by its lower left

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETabBar;
}  // namespace ce
namespace engine {
class ScrollView;
}

class WarehouseView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(WarehouseView)
    bool init() override;

    // Children.
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }
    virtual engine::ScrollView* getScrollView() const { return scrollView_; }
    virtual ce::CELabelTTFStroke* getTipsLabel() const { return tipsLabel_; }
    virtual ce::CEButton* getButton1() const { return button1_; }
    virtual ce::CEButton* getButton2() const { return button2_; }

private:
    ce::CETabBar* tabBar_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    ce::CELabelTTFStroke* tipsLabel_ = nullptr;
    ce::CEButton* button1_ = nullptr;
    ce::CEButton* button2_ = nullptr;
};
