#pragma once
// What the two select dialogs share: the records offered (retained), the rows made
// of them (120 x 30, a SelectTableViewCell with the texts of st::label1 and
// st::label2, empty texts without a record), the table's reload when the view
// enters, the sure button's wiring and the close that pops the page the view was
// pushed on. Each dialog adds what its sure button and its row touches do.

#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "engine/scroll/TableView.h"
#include "game/controller/ScreenController.h"
#include "game/view/control/TMView.h"

namespace select_rows {
constexpr float kRowWidth = 120;
constexpr float kRowHeight = 30;
unsigned count(engine::Array* data);
engine::TableViewCell* cellAt(engine::TableView* table, unsigned idx, engine::Array* data);
}  // namespace select_rows

template <class Self, class View>
class SelectDialogController : public ScreenController<Self, View>,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    using ScreenController<Self, View>::ScreenController;
    using ScreenController<Self, View>::getView;

    // The rows offered, retained; none before the screen is given them.
    virtual engine::Array* getData() const { return data_.get(); }
    virtual void setData(engine::Array* data) { data_.set(data); }

    engine::Size tableCellSizeForIndex(engine::TableView*, unsigned) override {
        return engine::Size(select_rows::kRowWidth, select_rows::kRowHeight);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override {
        return select_rows::cellAt(table, idx, getData());
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return select_rows::count(getData()); }

    bool init() override {
        if (!ScreenController<Self, View>::init()) return false;
        View* view = getView();
        if (!view) return true;
        view->getSelTableView()->setDataSource(this);
        view->getSelTableView()->setDelegate(this);
        if (ce::CEButton* sure = view->getSureBtn()) {
            sure->setTarget(this, MENU_FN(SelectDialogController::onOKButtonTouched));
        }
        return true;
    }
    void onViewEnter(CEEvent* event) override {
        ScreenController<Self, View>::onViewEnter(event);
        if (View* view = getView()) view->getSelTableView()->reloadData();
    }
    void onClose(CEEvent*) override {
        if (View* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
    }
    virtual void onOKButtonTouched(engine::Object* sender) = 0;

private:
    KeptRecord<engine::Array> data_;
};
