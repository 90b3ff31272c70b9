#pragma once
// A row of the top-up bonus list (392 x 70): the reward's description, its prize
// grid and the draw button, badged with the number of claimable records.

#include "ces/CEScrollView/CETableViewCell.h"

class GridTile;
class RTLabel;
namespace ce {
class CEButton;
}

class TopupBonusViewCell : public ce::CETableViewCell {
public:
    ENGINE_CREATE_FUNC(TopupBonusViewCell)
    bool init() override;

    virtual RTLabel* getInfoRTL() const { return info_; }
    virtual ce::CEButton* getDrawBtn() const { return drawBtn_; }
    // Takes the previous grid off the row and puts `grid` in its place; none leaves
    // the row without a grid.
    virtual void setArticleGT(GridTile* grid);
    GridTile* getArticleGT() const { return articleGrid_; }

private:
    RTLabel* info_ = nullptr;  // children
    ce::CEButton* drawBtn_ = nullptr;
    GridTile* articleGrid_ = nullptr;
};
