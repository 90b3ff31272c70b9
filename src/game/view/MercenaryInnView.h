#pragma once
// The view of the mercenary inn: a whole panel (420 x 256), in its smallest form: the
// normal draw item, whose draw button is a place of its size that the novice guide
// points at. The draw items' looks and the rest join it with the screen.

#include "engine/scene/Node.h"
#include "game/view/control/DialogView.h"

// One draw item of the inn (normal, or paid); in its smallest form the place of its
// draw button.
class MercenaryInnViewItem : public engine::Node {
public:
    ENGINE_CREATE_FUNC(MercenaryInnViewItem)
    bool init() override;

    engine::Node* getDrawBtn() const { return drawBtn_; }

private:
    engine::Node* drawBtn_ = nullptr;  // a child
};

class MercenaryInnView : public DialogViewL {
public:
    ENGINE_CREATE_FUNC(MercenaryInnView)
    bool init() override;

    // The normal draw item, a child.
    MercenaryInnViewItem* getNormalDrawItem() const { return normalDrawItem_; }

private:
    MercenaryInnViewItem* normalDrawItem_ = nullptr;
};
