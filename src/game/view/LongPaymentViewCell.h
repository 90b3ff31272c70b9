#pragma once
// The tall row of the top-up list (90 high) for an option that carries a
// promotion: the promotion's title, what the purchase gives, the award grid under
// its caption, the time left and the buy button.

#include "ces/CEScrollView/CETableViewCell.h"

class GridTile;
class RTLabel;
namespace ce {
class CEButton;
class CELabelTTFStroke;
}

class LongPaymentViewCell : public ce::CETableViewCell {
public:
    static constexpr float kHeight = 90;

    ENGINE_CREATE_FUNC(LongPaymentViewCell)
    bool init() override;

    virtual RTLabel* getTitleInfoRTL() const { return titleInfo_; }
    virtual RTLabel* getBuyInfoRTL() const { return buyInfo_; }
    virtual ce::CELabelTTFStroke* getTimeInfoTL() const { return timeInfo_; }
    virtual ce::CEButton* getPurchaseButton() const { return purchaseButton_; }
    // Takes the previous grid off the row and puts `grid` in its place under the
    // award caption; none leaves the row without a grid.
    virtual void setArticleGT(GridTile* grid);
    GridTile* getArticleGT() const { return articleGrid_; }

private:
    RTLabel* titleInfo_ = nullptr;  // children
    RTLabel* buyInfo_ = nullptr;
    ce::CELabelTTFStroke* timeInfo_ = nullptr;
    ce::CEButton* purchaseButton_ = nullptr;
    GridTile* articleGrid_ = nullptr;
    // The awards' grid starts here, after its caption however long the caption is.
    float gridLeft_ = 0;
};
