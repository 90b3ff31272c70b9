#pragma once
// The award dialog: what the player has just received, currency and attribute gains
// as rich-text lines in the order given, then all items in one grid of six columns,
// in a column that stays at the top while it is shorter than the view and otherwise
// shows its newest line. The opening screen fills it off screen (addAcquisitions,
// and the title on the view's getAwardTL), then shows it with showDialog; leaving
// the stage empties it for the next opening.
//
// Amounts stay 64-bit; localized texts put into a line's markup are escaped. A
// gain whose target id has no line is left out with a log line.

#include <cstdint>

#include "game/controller/ScreenController.h"
#include "game/view/AwardView.h"
#include "game/view/control/GridTileDelegate.h"

namespace ce {
class CENodeLayouter;
}

class AwardController : public ScreenController<AwardController, AwardView>, public GridTileDelegate {
public:
    static constexpr int kGridColumns = 6;

    using ScreenController::ScreenController;

    // The tile texts of an acquisition or an owned article.
    engine::SpriteFrame* gridTileItemContnet(GridTile* grid, GridTileItem* item) override;
    engine::SpriteFrame* gridTileItemBorder(GridTile* grid, GridTileItem* item) override;
    std::string gridTileItemLabel(GridTile* grid, GridTileItem* item) override;

    bool init() override;
    void onViewExit(CEEvent* event) override;

    // The gains of an AcquisitionVO list, up to its first element of another kind.
    void addAcquisitions(engine::Array* acquisitions);
    // One line of `amount` of the gain with that target id; none (and a log line)
    // for a target id without a line.
    void addAwardItem(int64_t amount, int type);
    // One grid of the records.
    void addAwardItem(engine::Array* items);
    void addAwardItem(engine::Node* node);
    void addToLayouter(engine::Node* node);
    void onOKButtonTouched(engine::Object* sender);

    ce::CENodeLayouter* getLayouter() const { return layouter_; }

private:
    ce::CENodeLayouter* layouter_ = nullptr;  // the scroll view's container
};
