#pragma once
// The achievements screen (a whole panel, 420 x 256): the header with the points
// and the share of finished achievements across the whole tree, the accordion of
// top-level categories whose sections list their sub-categories (100 x 206,
// centred at (60, 115)), and the table of the chosen sub-category's achievements
// in its frame (286 x 204, centred at (265, 115)). The controller is the data
// source of the table and of every section, and the accordion's target.

#include "game/view/control/DialogView.h"

namespace ce {
class CELabelTTFStroke;
class CEProgress;
class CETabScrollView;
class CETableView;
}  // namespace ce

class AchievementView : public DialogViewL {
public:
    static constexpr float kProgressLength = 250;

    ENGINE_CREATE_FUNC(AchievementView)
    bool init() override;

    virtual ce::CETabScrollView* getTabScrollView() const { return tabScrollView_; }
    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CELabelTTFStroke* getAchievementPointTL() const { return pointTL_; }
    virtual ce::CEProgress* getAchievementBar() const { return bar_; }

private:
    // Children of the view.
    ce::CETabScrollView* tabScrollView_ = nullptr;
    ce::CETableView* tableView_ = nullptr;
    ce::CELabelTTFStroke* pointTL_ = nullptr;
    ce::CEProgress* bar_ = nullptr;
};
