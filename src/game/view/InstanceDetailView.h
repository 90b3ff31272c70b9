#pragma once
// The view of the instance detail: a half page (210 x 256) with a frame (190 x 208
// at (105, 138)) over which the point's column scrolls (180 x 204): from the top
// the entry cost beside its title, the boss's name, the mercenaries (only when the
// point has any) and the drops, each under its title; and the transmit button
// "BTN_003" at (105, 18).

#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce

class GridTile;

class InstanceDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(InstanceDetailView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getConsumeLabel() const { return consume_; }
    virtual GridTile* getFallObjGTL() const { return fallObjGTL_; }
    virtual GridTile* getFallMercenaryGTL() const { return fallMercenaryGTL_; }
    virtual ce::CEButton* getButton() const { return button_; }

    // Each replaces what the column showed and restacks it; a drop grid of none
    // keeps the one shown, a mercenary grid of none hides the mercenaries' row.
    void setFallObjGTL(GridTile* grid);
    void setFallMercenaryGTL(GridTile* grid);
    void setBossName(const std::string& name);
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }

private:
    // Stacks the column from the bottom up, sizes the scrolled content to it and
    // returns its height.
    float _updateHeight();
    void replaceGrid(GridTile*& kept, GridTile* grid);

    ce::CELabelTTFStroke* consume_ = nullptr;  // content children
    GridTile* fallObjGTL_ = nullptr;
    GridTile* fallMercenaryGTL_ = nullptr;
    ce::CELabelTTFStroke* titles_[4] = {nullptr, nullptr, nullptr, nullptr};
    ce::CELabelTTFStroke* bossName_ = nullptr;
    ce::CEButton* button_ = nullptr;  // children
    ce::CENodeScrollView* scrollView_ = nullptr;
};
