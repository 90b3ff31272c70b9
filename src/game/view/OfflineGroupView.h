#pragma once
// The view of the offline fight-group candidates: a half page (210 x 256) with the
// framed table of candidates and, below it, the paid refresh: its button, the
// caption, the price and the gold mark. The controller is the table's data source
// and delegate and wires the button.

#include "game/view/control/DialogView.h"

namespace ce {
class CEButton;
class CETableView;
}  // namespace ce
namespace engine {
class Sprite;
class TtfLabel;
}  // namespace engine

class OfflineGroupView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(OfflineGroupView)
    bool init() override;

    virtual ce::CETableView* getTableView() const { return tableView_; }
    virtual ce::CEButton* getGoldRefreshBtn() const { return goldRefreshBtn_; }
    virtual engine::TtfLabel* getGoldCountTL() const { return goldCountTL_; }
    virtual engine::Sprite* getGoldSymbol() const { return goldSymbol_; }

private:
    ce::CETableView* tableView_ = nullptr;  // children
    ce::CEButton* goldRefreshBtn_ = nullptr;
    engine::TtfLabel* goldCountTL_ = nullptr;
    engine::Sprite* goldSymbol_ = nullptr;
};
