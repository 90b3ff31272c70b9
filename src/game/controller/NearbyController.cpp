/*
 * Serves a table straight from an array of players, the array index being the row number. Entry
 * fills the array from the hub's list and reloads the table; a push changes the array first and
 * then inserts or removes the same single row. That order matters, because the table reads its row
 * count and contents back from this array.
 */
#include "game/controller/NearbyController.h"

#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "game/controller/NearbyPlayers.h"
#include "game/util/ActorOptionUtil.h"
#include "game/view/control/PlayerInfoCell.h"

bool NearbyController::init() {
    if (!ScreenController::init()) return false;
    setActorItem(engine::Array::create());
    return true;
}

void NearbyController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    setActorItem(engine::Array::create());
    nearby_players::forEachOtherPlayer([this](ActorVO* actor) { getActorItem()->addObject(actor); });
    reload();
}

// Without a shown table the push is dropped; the next onViewEnter rebuilds the array from the
// hub's list.
void NearbyController::onRefreshActor(MapPositionVO* position) {
    if (shownTable()) nearby_players::route(this, position);
}

// A push changes one row: the rows shown keep their cells, and the rows at the top
// of the view stay where they were.
void NearbyController::onAddActor(MapPositionVO* position) {
    ActorVO* actor = nearby_players::otherPlayer(position);
    // An enter push for a player already listed changes nothing, which keeps ids unique and lets
    // indexOf stop at the first match.
    if (!actor || indexOf(actor->getId()) >= 0) return;
    getActorItem()->addObject(actor);
    // Taken after the append, so it is the new player's own index: with three players listed
    // before, the count is now 4 and the row 3.
    const unsigned row = getActorItem()->count() - 1;
    if (ce::CETableView* table = shownTable()) table->changeRowsAndFix([table, row] { table->insertCellAtIndex(row); });
}

void NearbyController::onRemoveActor(MapPositionVO* position) {
    ActorVO* actor = position ? position->getActor() : nullptr;
    const int listed = actor ? indexOf(actor->getId()) : -1;
    if (listed < 0) return;
    const auto row = static_cast<unsigned>(listed);
    // The index was found before this removal and names the row the table still shows, so the same
    // number serves for both.
    getActorItem()->removeObjectAtIndex(row);
    if (ce::CETableView* table = shownTable()) table->changeRowsAndFix([table, row] { table->removeCellAtIndex(row); });
}

void NearbyController::reload() {
    if (ce::CETableView* table = shownTable()) table->reloadDataAndFix();
}

unsigned NearbyController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* actors = getActorItem();
    return actors ? actors->count() : 0;
}

engine::Size NearbyController::tableCellSizeForIndex(engine::TableView* table, unsigned) {
    return engine::Size(table ? table->getViewSize().width : 0, kRowHeight);
}

engine::TableViewCell* NearbyController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // With no cell to reuse the cast gives null and a new row is made. Its empty titles are only
    // placeholders, as fill writes the texts and pictures for new and reused rows alike.
    auto* row = dynamic_cast<PlayerInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    nearby_players::fill(row, actorAt(idx));
    return row;
}

void NearbyController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    ActorVO* actor = cell ? actorAt(cell->getIdx()) : nullptr;
    if (actor) ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kNearby, actor);
}

// Gives null for an index past the end, so a touch on such a row opens no menu.
ActorVO* NearbyController::actorAt(unsigned idx) const {
    engine::Array* actors = getActorItem();
    if (!actors || idx >= actors->count()) return nullptr;
    return dynamic_cast<ActorVO*>(actors->objectAtIndex(idx));
}

int NearbyController::indexOf(int id) const {
    engine::Array* actors = getActorItem();
    if (!actors) return -1;
    for (unsigned i = 0; i < actors->count(); ++i) {
        auto* actor = dynamic_cast<ActorVO*>(actors->objectAtIndex(i));
        if (actor && actor->getId() == id) return static_cast<int>(i);
    }
    return -1;
}
