/*
 * Paints the recipe handed over by the handbook list: its target as the "after" item, the same
 * mercenary one grade lower as the "before" item, and three grids filled from the recipe's
 * victims. The grids call back for each tile's picture, border and label, which are answered from
 * the Victim the tile carries. A new recipe is painted at once if the page runs, otherwise on
 * entry. The before and after records are made once in init and rewritten for each recipe.
 */
#include "game/controller/MercenaryGuideDetailController.h"

#include <cstdlib>

#include "Models/model/VictimVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "database/GameDB.h"
#include "engine/base/Dictionary.h"
#include "game/controller/ArticleDetailController.h"
#include "game/model_addition/RecordAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"

namespace {

constexpr int kLeftSide = DialogView::kAlignLeft;
constexpr float kMessageSeconds = 1.5f;

// Returns an empty array instead of null when the recipe, its dictionary or the key is missing, so
// callers can count it and hand it to a grid without a check.
engine::Array* slotsOf(MercenaryEvolutionConfig* config, const char* key) {
    engine::Dictionary* victims = config ? config->getVictims() : nullptr;
    auto* slots = victims ? dynamic_cast<engine::Array*>(victims->objectForKey(key)) : nullptr;
    return slots ? slots : engine::Array::create();
}

Victim* victimOf(GridTileItem* item) { return item ? dynamic_cast<Victim*>(item->getData()) : nullptr; }

}  // namespace

MercenaryGuideDetailController::~MercenaryGuideDetailController() { detachControls(); }

void MercenaryGuideDetailController::detachControls() {
    MercenaryGuideDetailView* view = getView();
    if (!view) return;
    // Cuts the same three links that init makes. It may run twice, from unload and then from the
    // destructor.
    for (GridTile* grid : {view->getSwallowGT(), view->getTreasureGT(), view->getMaterialGT()}) {
        if (grid) grid->setDelegate(nullptr);
    }
}

bool MercenaryGuideDetailController::init() {
    if (!ScreenController::init()) return false;
    MercenaryGuideDetailView* view = getView();
    for (GridTile* grid : {view->getSwallowGT(), view->getTreasureGT(), view->getMaterialGT()}) grid->setDelegate(this);
    for (GridTileItem* item : {view->getBeforeItem(), view->getAfterItem()}) {
        item->addEventListener(this, CEEVENT_FN(MercenaryGuideDetailController::onMercenaryItemTouched),
                               CEEvent::EVENT_TOUCHED);
    }
    // refreshView writes into these two records without a null check, so they have to exist before
    // the first recipe arrives.
    setBeforeMercenary(JsonObject::createEmpty<MercenaryBasicVO>());
    setAfterMercenary(JsonObject::createEmpty<MercenaryBasicVO>());
    return true;
}

void MercenaryGuideDetailController::unload() {
    detachControls();
    ScreenController::unload();
}

void MercenaryGuideDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void MercenaryGuideDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // With no recipe refreshView returns early, so this forgets the recipe without repainting the
    // tiles.
    setEvolutionConfig(nullptr);
}

void MercenaryGuideDetailController::setEvolutionConfig(MercenaryEvolutionConfig* config) {
    config_.set(config);
    refreshView();
}

void MercenaryGuideDetailController::refreshView() {
    MercenaryGuideDetailView* view = getView();
    MercenaryEvolutionConfig* config = getEvolutionConfig();
    if (!view || !view->isRunning() || !config) return;
    MercenaryVO* target = config->getTarget();
    MercenaryBasicVO* before = getBeforeMercenary();
    MercenaryBasicVO* after = getAfterMercenary();
    if (target) {
        // Both records are filled from the target again at each refresh, so the lowering does not
        // add up. A grade 5 target gives 4 before and 5 after, however often the page is redrawn.
        before->transformFromMercenary(target);
        before->setGrade(before->getGrade() - 1);
        after->transformFromMercenary(target);
    }
    for (auto [item, mercenary] : {std::pair{view->getBeforeItem(), before}, std::pair{view->getAfterItem(), after}}) {
        item->setContentImage(addition::role::getImage(mercenary));
        item->setBorderImage(addition::role::getBorderImage(mercenary));
        // The record travels with the item, which is how onMercenaryItemTouched later finds the
        // name to show.
        item->setData(mercenary);
    }
    // Key "1" holds the mercenaries swallowed, "2" the material and "3" the equipment.
    view->getSwallowGT()->setGridData(slotsOf(config, "1"));
    engine::Array* material = slotsOf(config, "2");
    view->getMaterialGT()->setGridData(material);
    view->getTreasureGT()->setGridData(slotsOf(config, "3"));
    // The name and amount labels describe the first material slot only. An amount of 20 is shown
    // as "20" followed by the localized text; without a slot both labels are emptied.
    auto* first = material->count() > 0 ? dynamic_cast<Victim*>(material->objectAtIndex(0)) : nullptr;
    view->getMaterialNameTL()->setString(first ? first->getVictimDesc() : std::string());
    view->getMaterialAmountTL()->setString(
        first ? std::to_string(first->getAmount()) + LOC_TEXT("VC_MERCENARYGUIDEDETAIL_001") : std::string());
}

// ---- the tiles

engine::SpriteFrame* MercenaryGuideDetailController::gridTileItemContnet(GridTile*, GridTileItem* item) {
    return addition::victim::getContentSF(victimOf(item));
}

engine::SpriteFrame* MercenaryGuideDetailController::gridTileItemBorder(GridTile*, GridTileItem* item) {
    return addition::victim::getBorderSF(victimOf(item));
}

std::string MercenaryGuideDetailController::gridTileItemLabel(GridTile*, GridTileItem* item) {
    return addition::victim::getLabel(victimOf(item));
}

void MercenaryGuideDetailController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    Victim* slot = victimOf(item);
    if (!slot) return;
    if (grid == getView()->getMaterialGT()) {
        engine::Array* options = slot->getOptions();
        // The options are strings and the first one is an article id written as text, so "301"
        // looks up article 301 in the local database.
        auto* first = options && options->count() > 0 ? dynamic_cast<engine::String*>(options->objectAtIndex(0)) : nullptr;
        ArticleVO* definition = first ? GameDB::getInstance()->getArticleById(first->intValue()) : nullptr;
        // The article page is requested only once the definition has been found.
        ArticleDetailController* detail = definition ? ViewManager::getInstance()->getArticleDetailController() : nullptr;
        if (detail) {
            // The article is set before the push, so the page already has it when it enters. If
            // the view has a parent it is not pushed again, and only its article changes.
            detail->setArticle(definition);
            DialogView* view = detail->getView();
            if (view && !view->getParent()) TMView::getInstance()->pushView(view, kLeftSide);
        }
    }
    // Reached for the material grid too, so a touch there opens the article and also shows the
    // slot's description.
    ce::showInfoMsg(slot->getVictimDesc(), kMessageSeconds);
}

void MercenaryGuideDetailController::onMercenaryItemTouched(CEEvent* event) {
    auto* item = event ? dynamic_cast<GridTileItem*>(event->getEventTarget()) : nullptr;
    auto* mercenary = item ? dynamic_cast<MercenaryBasicVO*>(item->getData()) : nullptr;
    if (mercenary) ce::showInfoMsg(addition::role::getName(mercenary), kMessageSeconds);
}
