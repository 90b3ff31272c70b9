#pragma once
// The view of the inventory, a half page (210 x 256): the four pack tabs on the
// right edge (tags 0 to 3: the equipment pack, then pack types 3, 2 and 4), the
// scroll view that the controller fills with the pack's grid, and three bottom
// bars of which one shows at a time: money and gold with the tidy and sell (or
// store) buttons, or the sell or store mode's caption with its cancel and confirm
// buttons.
//
//   tab bar (w + 4, h - 36) anchor (1, 1), item space -4
//   background "bg_rect_001.png" scaled 0.8 vertically, centred at (w / 2 - 10, h / 2 + 10)
//   scroll view 164 x 172 at (16, 52) by its lower left
//   bottom bars 210 x 44 at (0, 0)

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
class CETabBar;
}  // namespace ce

class RolePackView : public DialogViewM {
public:
    static constexpr int kTabs = 4;

    // The normal mode's bar: money and gold, button 1 tidies, button 2 enters the
    // sell or the store mode.
    class NormalNode : public engine::Node {
    public:
        ENGINE_CREATE_FUNC(NormalNode)
        bool init() override;
        ItemLabel* getMoneyItem() const { return moneyItem_; }
        ItemLabel* getGoldItem() const { return goldItem_; }
        ce::CEButton* getButton1() const { return button1_; }
        ce::CEButton* getButton2() const { return button2_; }

    private:
        ItemLabel* moneyItem_ = nullptr;
        ItemLabel* goldItem_ = nullptr;
        ce::CEButton* button1_ = nullptr;
        ce::CEButton* button2_ = nullptr;
    };

    // A choosing mode's bar: its caption, button 1 cancels, button 2 confirms.
    class ChoiceNode : public engine::Node {
    public:
        bool initWithTexts(const std::string& caption, const std::string& confirm);
        ce::CELabelTTFStroke* getLabel() const { return label_; }
        ce::CEButton* getButton1() const { return button1_; }
        ce::CEButton* getButton2() const { return button2_; }

    private:
        ce::CELabelTTFStroke* label_ = nullptr;
        ce::CEButton* button1_ = nullptr;
        ce::CEButton* button2_ = nullptr;
    };
    class SellNode : public ChoiceNode {
    public:
        ENGINE_CREATE_FUNC(SellNode)
        bool init() override;
    };
    class StoreNode : public ChoiceNode {
    public:
        ENGINE_CREATE_FUNC(StoreNode)
        bool init() override;
    };

    ENGINE_CREATE_FUNC(RolePackView)
    ~RolePackView() override;
    bool init() override;

    // Children.
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }
    virtual ce::CENodeScrollView* getScrollView() const { return scrollView_; }
    // The bottom bars (retained).
    virtual NormalNode* getNormalNode() const { return normalNode_; }
    virtual void setNormalNode(NormalNode* node);
    virtual SellNode* getSellNode() const { return sellNode_; }
    virtual void setSellNode(SellNode* node);
    virtual StoreNode* getStoreNode() const { return storeNode_; }
    virtual void setStoreNode(StoreNode* node);

private:
    ce::CETabBar* tabBar_ = nullptr;
    ce::CENodeScrollView* scrollView_ = nullptr;
    NormalNode* normalNode_ = nullptr;
    SellNode* sellNode_ = nullptr;
    StoreNode* storeNode_ = nullptr;
};
