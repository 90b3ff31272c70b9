#pragma once
// The right half of the market's offer tabs, 210 x 256: the offered item's detail
// in its frame, a price caption with the currency's icon and the price, and one
// button centred below. The tabs differ in sizes and places (Layout).

#include <string>

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
class CENodeScrollView;
}  // namespace ce
namespace engine {
class Sprite;
}

class OfferDetailView : public DialogViewM {
public:
    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    virtual ItemLabel* getPriceIL() const { return priceIL_; }
    virtual engine::Sprite* getCurrencyImg() const { return currencyImg_; }
    // The icon of a currency code; a code without an icon keeps the icon shown.
    void setCurrency(int currency);

protected:
    struct Layout {
        engine::Size frame;
        engine::Size detail;
        engine::Point detailCentre;
        std::string priceCaption;  // a text key
        // The caption, the currency icon and the price, by their left middle.
        engine::Point captionAt;
        engine::Point iconAt;
        engine::Point priceAt;
        std::string buttonTitle;   // a text key
    };
    bool initWithLayout(const Layout& layout);
    ce::CEButton* button() const { return button_; }
    static constexpr float kCaptionSize = 11;

private:
    // Children.
    ce::CENodeScrollView* nodeScrollView_ = nullptr;
    ItemLabel* priceIL_ = nullptr;
    engine::Sprite* currencyImg_ = nullptr;
    ce::CEButton* button_ = nullptr;
};
