#pragma once
// The buy dialog's half page (210 x 256): the chosen item's detail in a scroll
// view in its frame, the quantity spinner (1 to 99), the total price with the
// currency's icon, and the purchase button. The list beside it fills it; the
// spinner's changes keep the total at quantity times the unit price.
//
//   frame "bg_rect_001_9scale.png" 188 x 160 and detail 178 x 156, centred at (105, 160)
//   "V_SHOPDETAIL_001" (12, 64), spinner (60, 65); "V_SHOPDETAIL_002" (12, 41),
//   icon (40, 42), total box 133 x 16 at (60, 42), all by their left middle
//   purchase button "BTN_046" centred at (105, 20)

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
class CENodeScrollView;
class CENumSpinner;
}  // namespace ce
namespace engine {
class Sprite;
}

class ShopDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ShopDetailView)
    bool init() override;

    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    virtual ce::CENumSpinner* getNumSpinner() const { return numSpinner_; }
    virtual ItemLabel* getTotlePriceIL() const { return totalPriceIL_; }
    virtual ce::CEButton* getPurchaseBtn() const { return purchaseBtn_; }
    // The price of one piece the total is worked out from; 0 until set.
    virtual unsigned getArticlePrice() const { return articlePrice_; }
    virtual void setArticlePrice(unsigned price) { articlePrice_ = price; }
    engine::Sprite* getCurrencyIcon() const { return currencyIcon_; }

    // The spinner's callback: with a unit price, the total becomes the quantity
    // times it (in 64 bits); without one, nothing changes.
    void changeTotalPrice(engine::Object* sender);
    // The icon of a currency code; a code without an icon keeps the one shown.
    void setCurrencyImg(int currency);

private:
    ce::CENodeScrollView* nodeScrollView_ = nullptr;  // children
    ce::CENumSpinner* numSpinner_ = nullptr;
    ItemLabel* totalPriceIL_ = nullptr;
    ce::CEButton* purchaseBtn_ = nullptr;
    engine::Sprite* currencyIcon_ = nullptr;
    unsigned articlePrice_ = 0;
};
