#pragma once
// The view of the daily-activity detail: a half page (210 x 256) with a frame (196 x
// 202 at (105, 135)) over which the activity's task column scrolls (196 x 198), and
// one button at (105, 18), "BTN_002" and disabled until the controller says what it
// does.

#include <string>

#include "game/view/control/DialogView.h"

class GridTile;
namespace ce {
class CEButton;
class CENodeScrollView;
}  // namespace ce

class DailyTaskDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(DailyTaskDetailView)
    bool init() override;

    virtual ce::CEButton* getButton() const { return button_; }
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }

    // Builds the column in place of the previous one: from the top the
    // description, the target and the awards (text and tiles).
    void setTaskwithContent(const std::string& description, const std::string& target, const std::string& awardText,
                            GridTile* grid);
    // The column of the description alone.
    void setDescription(const std::string& description);

private:
    void replaceColumn(ce::CENodeScrollView* column);

    ce::CEButton* button_ = nullptr;  // children
    ce::CENodeScrollView* scrollView_ = nullptr;
};
