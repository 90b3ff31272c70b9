#pragma once
// The view of the country choice: a centred 360 x 210 panel with a title, a
// subtitle and one row per country, each with its text and its button.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
}

class ChooseCountryView : public DialogViewL {
public:
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;

    ENGINE_CREATE_FUNC(ChooseCountryView)
    bool init() override;

    virtual ce::CEButton* getGotoChaoGeBtn() const { return gotoChaoGeBtn_; }
    virtual ce::CEButton* getGotoXiQiBtn() const { return gotoXiQiBtn_; }

private:
    ce::CEButton* gotoChaoGeBtn_ = nullptr;  // children
    ce::CEButton* gotoXiQiBtn_ = nullptr;
};
