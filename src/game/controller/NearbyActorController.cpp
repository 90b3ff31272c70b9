/*
 * Keeps a grid with one item per other player on the map. Entering the page builds a fresh array
 * from the hub's list; after that, pushes pass through nearby_players::route to an add or a
 * remove, matched by player id. Both change the array and end in layOut, which hands the whole
 * array to the view.
 */
#include "game/controller/NearbyActorController.h"

#include "engine/base/Array.h"
#include "game/controller/NearbyPlayers.h"
#include "game/util/ActorOptionUtil.h"
#include "game/view/NearbyActorViewItem.h"

bool NearbyActorController::init() {
    if (!ScreenController::init()) return false;
    setActorItem(engine::Array::create());
    if (NearbyActorView* view = getView()) view->setTarget(this, MENU_FN(NearbyActorController::onActorItemTouch));
    return true;
}

void NearbyActorController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    setActorItem(engine::Array::create());
    nearby_players::forEachOtherPlayer([this](ActorVO* actor) { addItem(actor); });
    layOut();
}

void NearbyActorController::onActorItemTouch(engine::Object* sender) {
    auto* item = dynamic_cast<NearbyActorViewItem*>(sender);
    if (!item || !item->getActorItem()) return;
    ActorOptionUtil::getInstance()->showRoleOptionWithType(ActorOptionUtil::kNearby, item->getActorItem());
}

// While the page has no parent a push is dropped; onViewEnter makes up for it by reading the whole
// list again.
void NearbyActorController::onRefreshActor(MapPositionVO* position) {
    NearbyActorView* view = getView();
    if (view && view->getParent()) nearby_players::route(this, position);
}

// A push changes one item: the others stay in the grid with their pictures and
// only move when their place changes.
void NearbyActorController::onAddActor(MapPositionVO* position) {
    ActorVO* actor = nearby_players::otherPlayer(position);
    // A player already in the grid is skipped, so an enter push for someone the list already gave
    // on entry makes no second item.
    if (!actor || indexOf(actor->getId()) >= 0) return;
    addItem(actor);
    layOut();
}

// The leading actor needs no test here: addItem is reached only through otherPlayer, so he has no
// item and the lookup gives -1.
void NearbyActorController::onRemoveActor(MapPositionVO* position) {
    ActorVO* actor = position ? position->getActor() : nullptr;
    const int listed = actor ? indexOf(actor->getId()) : -1;
    if (listed < 0) return;
    auto* item = static_cast<engine::Node*>(getActorItem()->objectAtIndex(static_cast<unsigned>(listed)));
    // Done while the array still holds the item, so the pointer stays valid until it has left the
    // grid.
    item->removeFromParentAndCleanup(true);
    getActorItem()->removeObjectAtIndex(static_cast<unsigned>(listed));
    layOut();
}

void NearbyActorController::addItem(ActorVO* actor) {
    NearbyActorViewItem* item = NearbyActorViewItem::create();
    if (!item) return;
    item->setActorItem(actor);
    nearby_players::fill(item, actor);
    getActorItem()->addObject(item);
}

int NearbyActorController::indexOf(int id) const {
    engine::Array* items = getActorItem();
    if (!items) return -1;
    for (unsigned i = 0; i < items->count(); ++i) {
        auto* item = dynamic_cast<NearbyActorViewItem*>(items->objectAtIndex(i));
        if (item && item->getActorItem() && item->getActorItem()->getId() == id) return static_cast<int>(i);
    }
    return -1;
}

void NearbyActorController::layOut() {
    if (NearbyActorView* view = getView()) view->setNearbyNPCItems(getActorItem());
}
