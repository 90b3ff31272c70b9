#pragma once
// The view of the clan detail: a half page (210 x 256) with the clan's name, its
// shaikh and its description (a scrolled text on the shared frame), and two button
// places under them: a non-member is shown watch-members (left) and apply (right),
// a member quit (left) and, with the right, the applications (right). All four
// buttons start hidden; the controller chooses them on entering.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CELabelTTFStroke;
class CETextScrollView;
}  // namespace ce

class ClanDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ClanDetailView)

    bool init() override;
    virtual ce::CELabelTTFStroke* getNameTL() const { return nameTL_; }
    // The clan lead's name, empty at first.
    virtual ce::CELabelTTFStroke* getShaikhNameTL() const { return shaikhNameTL_; }
    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }
    virtual ce::CEButton* getApplyJoinBtn() const { return applyJoinBtn_; }
    virtual ce::CEButton* getWatchMemberBtn() const { return watchMemberBtn_; }
    virtual ce::CEButton* getQuitClanBtn() const { return quitClanBtn_; }
    virtual ce::CEButton* getPendingApplyBtn() const { return pendingApplyBtn_; }

private:
    ce::CELabelTTFStroke* nameTL_ = nullptr;  // children
    ce::CELabelTTFStroke* shaikhNameTL_ = nullptr;
    ce::CETextScrollView* textScrollView_ = nullptr;
    ce::CEButton* applyJoinBtn_ = nullptr;
    ce::CEButton* watchMemberBtn_ = nullptr;
    ce::CEButton* quitClanBtn_ = nullptr;
    ce::CEButton* pendingApplyBtn_ = nullptr;
};
