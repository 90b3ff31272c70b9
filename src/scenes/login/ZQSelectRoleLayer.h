#pragma once
// The role list of role selection: five slots in a column on the right, the
// selected role's figure on the rest of the screen, and the back, join and delete
// buttons.
//
// The slots show the account's roles with the role played last first (moved to
// the front of the account record's own list, which the page works on); a tap on a
// role shows its figure, a second tap (or join) enters it through the loading
// scene unless its server has a status of 2 or more. A tap on an empty slot starts
// a new role ("Event_Create_Role") while the account has fewer than 5. Deleting
// asks for the word "delete" (in any letter case) first. Back returns to the login
// scene for a change of account.
//
// Placeholders for a null among the account's roles are no roles: the page drops
// them from the list when it is built. Replies and alert answers that come after
// the page went call nobody. GL thread only.

#include "common/ce/CEEventDispatcher.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scroll/ScrollView.h"
#include "scenes/login/SelectRoleItem.h"

namespace engine {
class Array;
}
namespace ce {
class CEAlertPrompt;
class CEButton;
}  // namespace ce
class MSPlayerVO;

class ZQSelectRoleLayer : public engine::Layer,
                          public engine::ScrollViewDelegate,
                          public CEEventDispatcher,
                          public SelectRoleItemDelegate {
public:
    static constexpr int kSlots = 5;
    static constexpr const char* kSheet = "zqcs_roles";

    static ZQSelectRoleLayer* ZQcreate();
    virtual bool ZQinit();
    ~ZQSelectRoleLayer() override;

    // The players array of the session's account record; none without one.
    static engine::Array* accountPlayers();
    // The roles (MSPlayerVO) in a players array; 0 for none.
    static unsigned roleCount(engine::Array* players);

    // The five slots in order (retained).
    virtual engine::Array* getItemList() const { return itemList_; }
    virtual void setItemList(engine::Array* list);

    void doCreateRoleTile();
    void delegate_doSetSelectItem(int selectIndex) override;

    void pJoinButCallBack(engine::Object* sender);
    void pDeleButCallBack(engine::Object* sender);
    void doDeleteRole(ce::CEAlertPrompt* alert, int index);
    void deletePlayerResultHandler(engine::Object* reply);
    void deletePlayerFaultHander(engine::Object* fault);
    void pBackButCallBack(engine::Object* sender);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

    // ---- what the page shows
    int getSelectedIndex() const { return selectedIndex_; }
    int getDeletingPlayerId() const { return deletingPlayerId_; }
    int getFigureWidth() const { return figureWidth_; }
    engine::ScrollView* getScrollView() const { return scrollView_; }
    ce::CEButton* getBackButton() const { return backButton_; }
    ce::CEButton* getJoinButton() const { return joinButton_; }
    ce::CEButton* getDeleteButton() const { return deleteButton_; }

private:
    ZQSelectRoleLayer() = default;

    // The role of a 1-based slot index; none for an empty slot.
    MSPlayerVO* roleAt(int index) const;
    void setDeleteEnabled(bool enabled);

    engine::Array* itemList_ = nullptr;  // retained
    engine::Array* players_ = nullptr;   // the account record's, not retained
    int selectedIndex_ = 1;
    int deletingPlayerId_ = -1;
    int figureWidth_ = 0;
    engine::Size size_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Layer* container_ = nullptr;
    ce::CEButton* backButton_ = nullptr;
    ce::CEButton* joinButton_ = nullptr;
    ce::CEButton* deleteButton_ = nullptr;
    engine::Point touchStart_;
};
