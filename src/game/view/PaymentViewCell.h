#pragma once
// The short row of the top-up list (45 high): a picture tile, the gold caption, the
// gold the option gives and its bonus as rich text, and the buy button.

#include <string>

#include "ces/CEScrollView/CETableViewCell.h"

class GridTileItem;
class RTLabel;
namespace ce {
class CEButton;
}

class PaymentViewCell : public ce::CETableViewCell {
public:
    static constexpr float kHeight = 45;

    ENGINE_CREATE_FUNC(PaymentViewCell)
    bool init() override;

    virtual ce::CEButton* getPurchaseButton() const { return purchaseButton_; }
    virtual GridTileItem* getSpiritItem() const { return spiritItem_; }
    // The gold and the bonus, each followed by the gold icon; an empty text empties
    // the label.
    virtual void setGoldAmountString(const std::string& text);
    virtual void setAddGoldAmountString(const std::string& text);

    RTLabel* getGoldLabel() const { return goldLabel_; }
    RTLabel* getBonusLabel() const { return bonusLabel_; }

private:
    ce::CEButton* purchaseButton_ = nullptr;  // children
    GridTileItem* spiritItem_ = nullptr;
    RTLabel* goldLabel_ = nullptr;
    RTLabel* bonusLabel_ = nullptr;
};

// The buy button of a top-up row: a long button without a title that still takes
// a tap inside the scrolling list, above the list's own touch handling.
ce::CEButton* createPaymentPurchaseButton();
