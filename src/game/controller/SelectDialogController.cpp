#include "game/controller/SelectDialogController.h"

#include "engine/base/Array.h"
#include "game/view/control/SelectTableViewCell.h"

namespace select_rows {

unsigned count(engine::Array* data) { return data ? data->count() : 0; }

engine::TableViewCell* cellAt(engine::TableView* table, unsigned idx, engine::Array* data) {
    auto* row = table ? dynamic_cast<SelectTableViewCell*>(table->dequeueCell()) : nullptr;
    if (!row) row = SelectTableViewCell::create();
    if (!row) return nullptr;
    engine::Object* record = data && idx < data->count() ? data->objectAtIndex(idx) : nullptr;
    row->setNameStr(record ? st::label1(record) : std::string());
    row->setInfoStr(record ? st::label2(record) : std::string());
    return row;
}

}  // namespace select_rows
