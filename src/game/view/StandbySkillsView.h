#pragma once
// The standby skills page (a half page, 210 x 256): the title and, in a frame of
// 188 x 202 centred at (105, 112), the table of the player's skills that are not
// in the fight set, one StandbySkillsViewCell a row. The controller is the table's
// data source and delegate.

#include "ces/CEScrollView/CETableViewCell.h"
#include "game/view/control/DialogView.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

class StandbySkillsView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(StandbySkillsView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;  // a child
};

// A row of the standby list (178 x 40): the skill's icon on the left, its name over
// its level beside it, its short type name at the right end of the first line.
class StandbySkillsViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 178;
    static constexpr float kHeight = 40;

    ENGINE_CREATE_FUNC(StandbySkillsViewCell)
    bool init() override;

    virtual GridTileItem* getIconItem() const { return iconItem_; }
    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    virtual ce::CELabelTTFStroke* getLevelTL() const { return levelTL_; }
    virtual ce::CELabelTTFStroke* getInfoTL() const { return infoTL_; }

private:
    GridTileItem* iconItem_ = nullptr;  // children
    ce::CELabelTTFStroke* nameTL_ = nullptr;
    ce::CELabelTTFStroke* levelTL_ = nullptr;
    ce::CELabelTTFStroke* infoTL_ = nullptr;
};
