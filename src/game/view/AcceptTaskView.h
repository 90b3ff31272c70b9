#pragma once
// The view of the accept and hand-in task dialog: a centred, modal 360 x 210 panel
// taking touches at -210, with its mode label (14 pt at (180, 187)), a frame
// (336 x 140) over which the task's column scrolls (336 x 136 at (180, 105)), and
// the accept button "BTN_001" and the receive-award button "BTN_002", both hidden
// at (180, 18) until an entry shows the one of its mode.

#include <string>

#include "game/view/control/DialogView.h"

class GridTile;
namespace ce {
class CEButton;
class CELabelTTFStroke;
class CENodeScrollView;
}  // namespace ce

class AcceptTaskView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;

    ENGINE_CREATE_FUNC(AcceptTaskView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getAcceptTL() const { return acceptTL_; }
    virtual ce::CEButton* getAcceptTaskBtn() const { return acceptTaskBtn_; }
    virtual ce::CEButton* getReceiveAwardBtn() const { return receiveAwardBtn_; }
    // The column; none until the first entry.
    virtual ce::CENodeScrollView* getScrollView() const { return scrollView_; }

    // Builds the column in place of the previous one.
    void setTaskwithContent(const std::string& description, const std::string& target, const std::string& fixedText,
                            GridTile* optionalTiles, GridTile* fixedTiles, const engine::Rgb& targetColour);

private:
    ce::CELabelTTFStroke* acceptTL_ = nullptr;  // children
    ce::CEButton* acceptTaskBtn_ = nullptr;
    ce::CEButton* receiveAwardBtn_ = nullptr;
    ce::CENodeScrollView* scrollView_ = nullptr;
};
