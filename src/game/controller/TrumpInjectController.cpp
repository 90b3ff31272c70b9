/*
 * Raises a talisman's energy by feeding it other articles. A touch on the material grid opens the
 * multi-select screen, whose result comes back through selectFinished and is stored with its
 * summed preview energy; the confirm button then sends the ids to the server. Until the reply
 * arrives the preview is only painted, and the talisman and the player's articles change when the
 * reply is accepted. Changes of talisman or materials end in refreshView, which draws nothing
 * unless the view is running and a talisman is set.
 */
#include "game/controller/TrumpInjectController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Models/model/ArticleVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEStarLevel/CEStarLevel.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "game/controller/MultiSelectController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/TrumpController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

// The article type whose records are stacks, valued by their count.
constexpr int kPropertyArticle = 2;
constexpr float kNoCandidateSeconds = 1.5f;
constexpr float kMessageSeconds = 1.0f;

ViewManager* screens() { return ViewManager::getInstance(); }

ActorArticleVO* articleOf(GridTileItem* tile) { return tile ? dynamic_cast<ActorArticleVO*>(tile->getData()) : nullptr; }

std::string sfxOf(const ActorArticleVO* item) {
    const ArticleVO* definition = item ? item->getArticle() : nullptr;
    return definition ? definition->getSfx() : std::string();
}

}  // namespace

bool TrumpInjectController::init() {
    if (!ScreenController::init()) return false;
    TrumpInjectView* view = getView();
    // A missing view does not fail the init; the methods that use the view check for it
    // themselves.
    if (!view) return true;
    view->getSpGridTiles()->setDelegate(this);
    view->getSureBtn()->setTarget(this, MENU_FN(TrumpInjectController::onOKButtonTouched));
    return true;
}

void TrumpInjectController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void TrumpInjectController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // The field is cleared directly because setActorTrump would also call refreshView. Materials
    // and preview go with it, so that the next talisman does not start with a choice made for this
    // one.
    actorTrump_.set(nullptr);
    setMaterials(nullptr);
    preEnergy_ = 0;
}

void TrumpInjectController::onClose(CEEvent*) {
    if (TrumpInjectView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

// May be called before the view is on the stage: the refresh then does nothing, and onViewEnter
// paints the talisman later.
void TrumpInjectController::setActorTrump(ActorEquipmentVO* record) {
    actorTrump_.set(record);
    refreshView();
}

void TrumpInjectController::refreshView() {
    TrumpInjectView* view = getView();
    ActorEquipmentVO* trump = getActorTrump();
    if (!view || !view->isRunning() || !trump) return;
    const EquipmentVO* item = trump->getEquipment();
    const int level = item ? item->getLevel() : 0;
    // The level is raised to at least 0 before the cast, since -1 would become a huge unsigned
    // star count.
    if (ce::CEStarLevel* stars = view->getStarLevel()) stars->setCurAmount(static_cast<unsigned>(std::max(level, 0)));
    if (ce::CETextScrollView* text = view->getTextScrollView()) {
        text->setText(GameDB::getInstance()->getTrumpNextLevelDescription(item ? item->getSfx() : "", level));
    }
    if (ce::CEProgress* bar = view->getStrProgress()) {
        const int64_t value = item ? item->getValue() : 0;
        const int64_t energy = trump->getEnergy();
        // The bar draws in floats; the numbers on it stay exact.
        bar->setProgressWithValue(static_cast<float>(energy), static_cast<float>(value));
        // Shows where the energy would stand after injecting: 120 held and 50 chosen give 170
        // against a value of 500.
        bar->setPreProgressWithValue(static_cast<float>(energy + preEnergy_), static_cast<float>(value));
        // Energy 120 against a value of 500 reads "120/500". A value of 0 shows a fixed text
        // instead, and the confirm button refuses such a talisman.
        bar->setTitle(value == 0 ? LOC_TEXT("VC_TRUMPINJECT_001")
                                 : std::to_string(energy) + "/" + std::to_string(value));
    }
    view->getSpGridTiles()->setGridData(getMaterials());
}

// ---- the materials

void TrumpInjectController::gridTileItemTouched(GridTile*, GridTileItem*) {
    TrumpInjectView* view = getView();
    ActorEquipmentVO* trump = getActorTrump();
    if (!view || !trump) return;
    engine::Array* candidates = engine::Array::create();
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(EquipmentUtil::getInjectableArticle(trump))) {
        // The talisman must not be offered as its own material; comparing ids also catches a
        // second object for the same record.
        if (item != trump && item->getId() != trump->getId()) candidates->addObject(item);
    }
    if (candidates->count() == 0) {
        ce::showInfoMsg(LOC_TEXT("VC_TRUMPINJECT_004"), kNoCandidateSeconds);
        return;
    }
    MultiSelectController* select = screens()->getMultiSelectController();
    if (!select) return;
    // The choice returns through selectFinished on this object, so delegate, limit and data are
    // all set before the view is pushed.
    select->setDelegate(this);
    select->setSelectLimit(kMaterialLimit);
    select->setData(candidates);
    TMView::getInstance()->pushView(select->getView(), view->getLayoutAlign());
}

// Like the border and label callbacks below, answers with nothing to draw for a tile that holds no
// article.
engine::SpriteFrame* TrumpInjectController::gridTileItemContnet(GridTile*, GridTileItem* item) {
    ActorArticleVO* article = articleOf(item);
    return article ? addition::article::getContentSF(article) : nullptr;
}

engine::SpriteFrame* TrumpInjectController::gridTileItemBorder(GridTile*, GridTileItem* item) {
    ActorArticleVO* article = articleOf(item);
    return article ? addition::article::getBorderSF(article) : nullptr;
}

std::string TrumpInjectController::gridTileItemLabel(GridTile*, GridTileItem* item) {
    ActorArticleVO* article = articleOf(item);
    return article ? addition::article::getLabel(article) : std::string();
}

void TrumpInjectController::selectFinished(MultiSelectController*, engine::Array* records) {
    // The choice is collected into a new array and the energy summed from 0, so a second selection
    // replaces the first, and an empty one clears the preview.
    engine::Array* chosen = engine::Array::create();
    int64_t energy = 0;
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(records)) {
        chosen->addObject(item);
        energy += getPreEnergyByArticle(item);
    }
    setMaterials(chosen);
    preEnergy_ = energy;
    refreshView();
}

// Estimates what one material adds to the bar. A stack counts its size times the base value, so 3
// pieces at 40 give 120; another article counts the base plus its own energy, so 40 and 25 give
// 65. The result feeds the preview only, as the request carries nothing but ids.
int64_t TrumpInjectController::getPreEnergyByArticle(ActorArticleVO* article) const {
    const ArticleVO* definition = article ? article->getArticle() : nullptr;
    if (!definition) return 0;
    const int64_t base = definition->getReturnValue();
    int64_t amount = 0;
    if (definition->getArticleType() == kPropertyArticle) {
        // A record of this type that is not an ActorPropertyVO counts as an empty stack and adds
        // 0.
        const auto* stack = dynamic_cast<const ActorPropertyVO*>(article);
        amount = static_cast<int64_t>(stack ? stack->getCount() : 0) * base;
    } else {
        amount = base + article->getEnergy();
    }
    // A fifth, halves up, for a material of another kind than the talisman.
    if (definition->getSfx() != sfxOf(getActorTrump())) amount = (amount * 2 + 5) / 10;
    // For a material of another kind, 63 has become 131 / 10 = 13 here and 62 has become 129 / 10
    // = 12. One of the talisman's own kind arrives with its full amount.
    return amount;
}

// ---- injecting

void TrumpInjectController::onOKButtonTouched(engine::Object*) {
    ActorEquipmentVO* trump = getActorTrump();
    if (!trump) return;
    engine::Array* materials = getMaterials();
    const EquipmentVO* item = trump->getEquipment();
    // A talisman whose value is 0 is refused with the same message as an empty choice.
    if (!materials || materials->count() == 0 || !item || item->getValue() == 0) {
        ce::showFailMsg(LOC_TEXT("VC_TRUMPINJECT_002"), kMessageSeconds);
        return;
    }
    std::vector<int> ids;
    for (ActorArticleVO* material : engine::each<ActorArticleVO>(materials)) ids.push_back(material->getId());
    ce::showLoading();
    // The array travels with the request, so the reply removes exactly the materials that were
    // sent, even when the selection has been changed or cleared in the meantime.
    requests_.listen(
        materials,
        [this](engine::Object* chosen, engine::Object* reply) {
            // The object handed back is the array given to listen above, which is what makes the
            // static cast valid.
            injectResult(static_cast<engine::Array*>(chosen), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->inject(ids, trump->getId());
}

void TrumpInjectController::injectResult(engine::Array* materials, engine::Object* reply) {
    auto* injected = ScreenCommand::acceptedResult<ActorEquipmentVO>(reply, "TrumpInjectController", "its talisman");
    // Without an accepted talisman nothing changes locally: the materials, the preview and the
    // player's articles stay as they were.
    if (!injected) return;
    ce::showSucMsg(LOC_TEXT("VC_TRUMPINJECT_003"), kMessageSeconds);
    FigureVO* wearer = GameUtil::getActorEquipmentMaster(injected->getId());
    // When no figure is found for this id, the replacement goes to the leading actor.
    if (!wearer) wearer = LeadingActorUtil::getLeadingActor();
    LeadingActorUtil::replaceMountedEquipment(injected, wearer);
    for (ActorArticleVO* material : engine::each<ActorArticleVO>(materials)) {
        LeadingActorUtil::removeActorArticle(material);
    }
    // Preview and materials are cleared before setActorTrump, because that call repaints;
    // otherwise the bar would add the old preview to the energy that already contains it.
    preEnergy_ = 0;
    setMaterials(nullptr);
    setActorTrump(injected);
    // These two screens are refreshed last, when the local records already hold the result, and
    // only if a cached controller exists.
    if (TrumpController* panel = screens()->cachedTrumpController()) panel->refreshView();
    if (RolePackController* pack = screens()->cachedRolePackController()) pack->refreshView();
}

void TrumpInjectController::invokeServerFalut(engine::Object* error) {
    // Takes down the loading message put up by the confirm button. The selection is left alone, so
    // the same materials can be sent again.
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}
