#pragma once
// The left half of the shop pages (the NPC equipment and property shops, the
// mall), 210 x 256: a vertical tab bar of item types on the left, the goods table
// in its frame, and at the bottom a caption, a currency icon and the player's
// amount of that currency.
//
//   tab bar (30, 235) anchor (1, 1), tags 0, 1, ...
//   frame "bg_rect_001_9scale.png" 170 x 212, table 160 x 208, both centred at (115, 133)
//   caption (11, 8), icon (36, 8), amount box 144 x 16 at (55, 7), all by their lower left

#include <string>
#include <vector>

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CETabBar;
class CETableView;
}  // namespace ce
namespace engine {
class Sprite;
}

class ShopListView : public DialogViewM {
public:
    ~ShopListView() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }
    // The icon of the currency the amount is in.
    virtual engine::Sprite* getSymbol() const { return symbol_; }
    virtual ItemLabel* getAmountIL() const { return amountIL_; }
    // Keeps (retains) the new amount box; the old one is let go.
    virtual void setAmountIL(ItemLabel* label);

protected:
    struct Layout {
        std::vector<std::string> tabs;  // title keys, tagged 0, 1, ...
        int tabSpace = 0;
        engine::Node* caption = nullptr;  // placed by the layout
        std::string symbolFrame;
    };
    bool initWithLayout(const Layout& layout);
    // The caption's two looks: a plain label and a stroked one, "Arial" 11 in the
    // caption colour.
    static engine::Node* plainCaption(const std::string& key);
    static engine::Node* strokedCaption(const std::string& key);

private:
    ce::CETabBar* tabBar_ = nullptr;  // children
    ce::CETableView* tableView_ = nullptr;
    engine::Sprite* symbol_ = nullptr;
    ItemLabel* amountIL_ = nullptr;  // a child, retained
};
