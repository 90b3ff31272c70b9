#pragma once
// The view of the multi select: the single select's page with a table whose rows
// are marked up to a maximum (4 until a limit is given) and a total line above the
// sure button.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CESelTableView;
}  // namespace ce

class MultiSelectView : public DialogViewM {
public:
    static constexpr unsigned kDefaultLimit = 4;

    ENGINE_CREATE_FUNC(MultiSelectView)
    bool init() override;

    virtual ce::CELabelTTFStroke* getSelectTL() const { return selectTL_; }
    virtual ce::CELabelTTFStroke* getTotleInfoTL() const { return totleInfoTL_; }
    virtual ce::CESelTableView* getSelTableView() const { return selTableView_; }
    // None without its frames.
    virtual ce::CEButton* getSureBtn() const { return sureBtn_; }

private:
    ce::CELabelTTFStroke* selectTL_ = nullptr;  // children
    ce::CELabelTTFStroke* totleInfoTL_ = nullptr;
    ce::CESelTableView* selTableView_ = nullptr;
    ce::CEButton* sureBtn_ = nullptr;
};
