#pragma once
// The view of the strengthen container screen: a half page (210 x 256), in its smallest
// form. Its children join it with the screen; until then the controls that the novice
// guide points at are places of their size.

#include "game/view/control/DialogView.h"

class StrengthenView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(StrengthenView)
    bool init() override;

    // The place of the spirit item's tile.
    engine::Node* getSpiritItem() const { return spiritItem_; }
    // The place of the single strengthen button.
    engine::Node* getSingleBtn() const { return singleBtn_; }

private:
    engine::Node* spiritItem_ = nullptr;  // a child
    engine::Node* singleBtn_ = nullptr;  // a child
};
