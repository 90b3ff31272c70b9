#pragma once
// The skill detail page (a half page, 210 x 256): a frame hanging from y 236 and,
// inside it, the scrolled description of the skill; under it the put-on/take-off
// button (left) and the learn/raise button (right). The controller sizes the frame
// and the text area and titles the buttons by what the page was opened for.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CENodeScrollView;
}  // namespace ce
namespace engine {
class NineSlice;
}

class SkillDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(SkillDetailView)
    bool init() override;

    virtual engine::NineSlice* getBgScale9Sprite() const { return bgScale9Sprite_; }
    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    virtual ce::CEButton* getLeftButton() const { return leftButton_; }
    virtual ce::CEButton* getRightButton() const { return rightButton_; }

private:
    engine::NineSlice* bgScale9Sprite_ = nullptr;  // children
    ce::CENodeScrollView* nodeScrollView_ = nullptr;
    ce::CEButton* leftButton_ = nullptr;
    ce::CEButton* rightButton_ = nullptr;
};
