#pragma once
// The view of the mercenary feature page: a half page (210 x 256) with its one tab
// at the right edge, the framed description of a mercenary (a text view of 164 x
// 162, 11 pt white, its top left corner at (16, 232), empty at creation) and, for
// the player's own mercenary, the follow button row at its foot. The frame is
// shorter while a button row shows (168 x 178, else 168 x 224), its top left corner
// at (12, 236).

#include "game/view/control/DialogView.h"

class DVButtons;
namespace ce {
class CETabBar;
class CETextScrollView;
}  // namespace ce
namespace engine {
class Array;
class NineSlice;
}  // namespace engine

class MercenaryFeatureView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MercenaryFeatureView)
    bool init() override;

    // The button row, none while there is none.
    virtual DVButtons* getButtons() const { return buttons_; }
    virtual engine::NineSlice* getBgSprite() const { return bgSprite_; }
    virtual ce::CETabBar* getTabBar() const { return tabBar_; }
    virtual ce::CETextScrollView* getTextScrollView() const { return textScrollView_; }
    // Replaces the row: none for no items (DVButtons::replaceOnPage); the new row.
    DVButtons* setButtons(engine::Array* items);
    // The frame's height for the row shown now.
    void fitFrame();

private:
    DVButtons* buttons_ = nullptr;  // children while shown
    engine::NineSlice* bgSprite_ = nullptr;
    ce::CETabBar* tabBar_ = nullptr;
    ce::CETextScrollView* textScrollView_ = nullptr;
};
