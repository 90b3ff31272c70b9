#pragma once
// The pop-up that offers an item the player has just obtained: a 74 x 82 panel on
// "bg_rect_008.png" with the item's tile (touches off) at (37, 52), a short "BTN_071"
// button at (37, 21) and a star effect over it. The main screen makes it, keeps the
// offered owned item as the layer's user object, fills the tile and queues the
// pop-ups (MainUIController::addUseableTips).
//
// While shown (visible with every ancestor) it claims every touch that begins, one
// by one at priority -202, so nothing beneath it takes one. A touch that ends inside
// a pop-up, or a tap on its button, uses that pop-up's item: of pop-ups that overlap
// (the main screen stacks them), the one drawn on top, whichever pop-up the touch
// dispatcher asked first. An owned piece of equipment is put on the player's own
// character (with the character screen's mounted tips on), a property opens the
// inventory at it through the auto-play step "pack:3,<article id>". Either way the
// main screen then takes that pop-up away and the novice guide hears of it.

#include "common/ce/CELayer.h"

class GridTileItem;
namespace ce {
class CEButton;
}

class UseableArticleTips : public CELayer {
public:
    static constexpr int kTouchPriority = -202;

    ENGINE_CREATE_FUNC(UseableArticleTips)
    bool init() override;

    virtual GridTileItem* getItem() const { return item_; }
    virtual ce::CEButton* getButton() const { return button_; }

    // The pop-up's own and its button's.
    void setTouchPriority(int priority) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onButtonTouched(engine::Object* sender);
    // Uses the offered item and has the main screen take this pop-up away.
    void onTouched();

private:
    bool isShown() const;
    bool holds(const engine::Touch* touch) const;
    // The pop-up drawn topmost under the touch among this one and the pop-ups beside
    // it; none when the touch ends on none.
    UseableArticleTips* tipUnder(const engine::Touch* touch);

    GridTileItem* item_ = nullptr;    // children
    ce::CEButton* button_ = nullptr;
};
