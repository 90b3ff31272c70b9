#pragma once
// The view of the task detail: a half page (210 x 256) with a frame (196 x 202 at
// (105, 135)) over which the task's column scrolls (196 x 198), and the bottom row
// of buttons: auto-complete "BTN_067", stop "BTN_068" and award "BTN_002", all
// hidden until a task is shown. Cleared, the page shows neither column nor buttons.

#include <string>

#include "game/view/control/DialogView.h"

class GridTile;
namespace ce {
class CEButton;
class CENodeScrollView;
}  // namespace ce

class TaskDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(TaskDetailView)
    bool init() override;

    virtual ce::CEButton* getAutoCompleteBtn() const { return autoCompleteBtn_; }
    virtual ce::CEButton* getAwardBtn() const { return awardBtn_; }
    virtual ce::CEButton* getStopTaskBtn() const { return stopTaskBtn_; }
    ce::CENodeScrollView* getScrollView() const { return scrollView_; }

    // Builds the column in place of the previous one.
    void setTaskwithContent(const std::string& description, const std::string& target, const std::string& fixedText,
                            GridTile* optionalTiles, GridTile* fixedTiles, const engine::Rgb& targetColour);
    // Hides the three buttons and removes the column.
    void doClearView();

private:
    void removeColumn();

    ce::CEButton* autoCompleteBtn_ = nullptr;  // children
    ce::CEButton* awardBtn_ = nullptr;
    ce::CEButton* stopTaskBtn_ = nullptr;
    ce::CENodeScrollView* scrollView_ = nullptr;
};
