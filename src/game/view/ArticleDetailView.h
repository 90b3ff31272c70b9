#pragma once
// The view of the article detail dialog: a half page (210 x 256) with the item's
// description in a scrolled frame and, for an owned item, a row of action buttons
// under it. The controller fills both (ArticleDetailController::refreshView).

#include "game/view/control/DialogView.h"

namespace ce {
class CENodeScrollView;
}
namespace engine {
class Array;
class NineSlice;
}  // namespace engine
class DVButtons;

class ArticleDetailView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(ArticleDetailView)

    bool init() override;
    // The frame behind the description: anchored by its top centre at (105, 236).
    virtual engine::NineSlice* getBgScale9Sprite() const { return bgScale9Sprite_; }
    // The description's scroll view, anchored by its top centre at (105, 234).
    virtual ce::CENodeScrollView* getNodeScrollView() const { return nodeScrollView_; }
    // The button row, none while there is none.
    virtual DVButtons* getButtons() const { return buttons_; }
    // Replaces the row: none for no items (DVButtons::replaceOnPage).
    void setButtons(engine::Array* items);
    // Leaving the stage takes the row with it.
    void onExit() override;

private:
    engine::NineSlice* bgScale9Sprite_ = nullptr;        // a child
    ce::CENodeScrollView* nodeScrollView_ = nullptr;     // a child
    DVButtons* buttons_ = nullptr;                       // a child while there is a row
};
