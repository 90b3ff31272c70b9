#pragma once
// The view of the create-clan dialog (360 x 210, modal): the clan name box, the
// description box, a note and the create button. The boxes keep their text between
// openings.

#include "engine/control/EditBox.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
}

class CreateClanView : public DialogViewL, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -210;
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;

    ENGINE_CREATE_FUNC(CreateClanView)
    bool init() override;

    virtual engine::EditBox* getClanNameEditBox() const { return clanNameEditBox_; }
    virtual engine::EditBox* getClanDescriptionEditBox() const { return clanDescriptionEditBox_; }
    virtual ce::CEButton* getCreateClanBtn() const { return createClanBtn_; }
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox*) override {}

private:
    engine::EditBox* clanNameEditBox_ = nullptr;  // children
    engine::EditBox* clanDescriptionEditBox_ = nullptr;
    ce::CEButton* createClanBtn_ = nullptr;
};
