#pragma once
// The view of the battle-result dialog shown after a lost battle: a 360 x 210
// panel, modal, taking touches at -210, with the defeat title, two lines of
// advice, a row of suggestion buttons (centred at height 80) that lead to where
// the player grows stronger, and the refill and replay buttons.
//
// setItemData rebuilds the suggestions from a map of button tag to suggestion
// kind (1 offline group, 2 equipment strengthening, 3 mercenary recruiting, 4
// mercenary evolution), in ascending tag order; other kinds are skipped. A
// suggestion touched dispatches EVENT_ITEM_TOUCHED with an engine Integer of its
// kind. The controller wires the refill and replay buttons.

#include <map>
#include <string>

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CENodeLayouter;
}  // namespace ce
namespace engine {
class Sprite;
}

class BattleReportView : public DialogViewL {
public:
    static constexpr const char* EVENT_ITEM_TOUCHED = "EVENT_ITEM_TOUCHED";
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 210;
    static constexpr int kTouchPriority = -210;
    static constexpr float kSuggestionsY = 80;
    // The suggestion kinds.
    enum Suggestion : int { kOfflineGroup = 1, kStrengthen = 2, kRecruit = 3, kEvolve = 4 };

    ENGINE_CREATE_FUNC(BattleReportView)
    bool init() override;

    virtual engine::Sprite* getTitleSp() const { return titleSp_; }
    virtual ce::CEButton* getRefillButton() const { return refillButton_; }
    virtual ce::CEButton* getReplayButton() const { return replayButton_; }
    virtual ce::CENodeLayouter* getLayouter() const { return layouter_; }

    void setItemData(const std::map<int, int>& items);
    // The target of every suggestion button.
    void onItemButtonTouched(engine::Object* sender);

private:
    // A suggestion button of that title and picture.
    static ce::CEButton* createWithTitle(const std::string& title, const std::string& frame);

    // Children of the view.
    engine::Sprite* titleSp_ = nullptr;
    ce::CEButton* refillButton_ = nullptr;
    ce::CEButton* replayButton_ = nullptr;
    ce::CENodeLayouter* layouter_ = nullptr;
};
