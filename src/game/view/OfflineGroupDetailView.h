#pragma once
// The view of an offline fight-group candidate: a half page (210 x 256) with the
// candidate's name, level, profession and how often he was taken in a frame, the
// fitness a candidate costs, and the buttons for his role info and for taking him
// into the group. The controller wires the buttons and fills the labels.

#include "game/view/control/DialogView.h"

class ItemLabel;
namespace ce {
class CEButton;
}
namespace engine {
class TtfLabel;
}

class OfflineGroupDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(OfflineGroupDetailView)
    bool init() override;

    virtual engine::TtfLabel* getNameTL() const { return nameTL_; }
    virtual engine::TtfLabel* getLevelTL() const { return levelTL_; }
    virtual engine::TtfLabel* getProfeTL() const { return profeTL_; }
    virtual engine::TtfLabel* getInviteInfoTL() const { return inviteInfoTL_; }
    virtual ItemLabel* getGoldIL() const { return goldIL_; }
    virtual ce::CEButton* getDetailBtn() const { return detailBtn_; }
    virtual ce::CEButton* getInviteBtn() const { return inviteBtn_; }

private:
    engine::TtfLabel* nameTL_ = nullptr;  // children
    engine::TtfLabel* levelTL_ = nullptr;
    engine::TtfLabel* profeTL_ = nullptr;
    engine::TtfLabel* inviteInfoTL_ = nullptr;
    ItemLabel* goldIL_ = nullptr;
    ce::CEButton* detailBtn_ = nullptr;
    ce::CEButton* inviteBtn_ = nullptr;
};
