#pragma once
// The view of the single select: a half page (210 x 256) with its caption, the list
// of rows (178 x 172, in a frame) and the sure button.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETableView;
}  // namespace ce

class SingleSelectView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(SingleSelectView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getSelectTL() const { return selectTL_; }
    virtual ce::CETableView* getSelTableView() const { return selTableView_; }
    // None without its frames.
    virtual ce::CEButton* getSureBtn() const { return sureBtn_; }

private:
    ce::CELabelTTFStroke* selectTL_ = nullptr;  // children
    ce::CETableView* selTableView_ = nullptr;
    ce::CEButton* sureBtn_ = nullptr;
};

namespace select_view {
// What both select views show: the caption, the framed list and the sure button.
// The list is the caller's; it is placed and framed here.
ce::CELabelTTFStroke* addCaption(DialogView* view);
bool addFramedTable(DialogView* view, ce::CETableView* table);
ce::CEButton* addSureButton(DialogView* view);
}  // namespace select_view
