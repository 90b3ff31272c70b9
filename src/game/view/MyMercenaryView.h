#pragma once
// The view of the player's mercenary list: a half page (210 x 256), in its smallest
// form: the list of own mercenaries, empty until the screen fills it with
// MyMercenaryViewCell rows. Its other children join it with the screen.

#include "ces/CEScrollView/CETableViewCell.h"
#include "game/view/control/DialogView.h"

namespace ce {
class CETableView;
}

// A row of the own-mercenary list; in its smallest form the place of its evolve
// button, at the row's right end.
class MyMercenaryViewCell : public ce::CETableViewCell {
public:
    static constexpr float kWidth = 190;
    static constexpr float kHeight = 50;

    ENGINE_CREATE_FUNC(MyMercenaryViewCell)
    bool init() override;

    engine::Node* getEvolutionBtn() const { return evolutionBtn_; }

private:
    engine::Node* evolutionBtn_ = nullptr;  // a child
};

class MyMercenaryView : public DialogViewM {
public:
    ENGINE_CREATE_FUNC(MyMercenaryView)
    bool init() override;

    // The own mercenaries, a child.
    ce::CETableView* getTableView() const { return tableView_; }

private:
    ce::CETableView* tableView_ = nullptr;
};
