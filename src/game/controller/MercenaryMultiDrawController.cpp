/*
 * Builds the list the multi-draw cards are filled from and hands it to the inn's controller, which
 * does the filling and flipping. The page's buttons are wired to the inn's multi-draw handler.
 */
#include "game/controller/MercenaryMultiDrawController.h"

#include "Models/CEObject.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MercenaryVO.h"
#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "game/util/GameUtil.h"

namespace {

// The mercenary's definition, or the placeholder of a card left as it is.
engine::Object* definitionOf(ActorMercenaryVO* mercenary) {
    // Every mercenary must yield an entry, since the inn matches cards and entries by index and
    // shows none when the counts differ.
    engine::Object* definition = mercenary ? mercenary->getMercenary() : nullptr;
    return definition ? definition : CENull::create();
}

}  // namespace

bool MercenaryMultiDrawController::init() {
    return MercenaryDrawResultPage::init() && wireButtons(&MercenaryInnController::onMutilDrawButtonTouched);
}

void MercenaryMultiDrawController::refreshView() {
    MercenaryMultiDrawView* view = getView();
    InnMercenaryDrawResult* result = getMercenaryDrawResult();
    if (!view || !view->isRunning() || !result) return;
    // The first mercenary, then each further one before or after the rest at
    // random.
    engine::Array* order = engine::Array::create();
    order->addObject(definitionOf(result->getMercenary()));
    for (ActorMercenaryVO* mercenary : engine::each<ActorMercenaryVO>(result->getMercenaries())) {
        // With first F, then A on an odd number, B on an even one and C on an odd one, the order
        // becomes C, A, F, B.
        if (engine::Random::next() % 2 == 1) {
            order->insertObject(definitionOf(mercenary), 0);
        } else {
            order->addObject(definitionOf(mercenary));
        }
    }
    if (MercenaryInnController* inn = ViewManager::getInstance()->cachedMercenaryInnController()) {
        inn->updateMercenaryCardsWithMercenaries(view->getMercenaryCards(), order);
    }
    showDrawRecord(result->getRecord());
}
