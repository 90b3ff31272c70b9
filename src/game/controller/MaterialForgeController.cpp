/*
 * Shows what a formula makes and needs, and sends the forging request. Setting a formula or
 * entering the page leads to refreshView, whose reply goes through setFormulaInfo into the tiles
 * and labels. The stored info is then what the forge button checks against and what it sends
 * along, so its cost is still at hand when the reply arrives. Both kinds of request go through the
 * same kept requests and share one fault handler.
 */
#include "game/controller/MaterialForgeController.h"

#include <cstdint>
#include <string>

#include "Models/model/ArticleVO.h"
#include "Models/model/GameServiceVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

constexpr float kMessageSeconds = 1.0f;
constexpr int kMoneyShort = 8022;
constexpr int kPackFull = 8016;
constexpr int kGuideForgeStep = 5;
const engine::Rgb kEnough(0, 255, 0);
const engine::Rgb kShort(255, 0, 0);

// Null stands for a missing info, a missing list, an index past the end or an object of another
// class, so callers need a single test.
FormulaMaterialVO* lineAt(FormulaVO* info, unsigned i) {
    engine::Array* lines = info ? info->getMaterials() : nullptr;
    return lines && i < lines->count() ? dynamic_cast<FormulaMaterialVO*>(lines->objectAtIndex(i)) : nullptr;
}

// Clearing comes first so that a null article leaves a blank tile instead of the previous one. The
// article stored as data is what showTileDetail reads back on a touch.
void showArticle(GridTileItem* tile, ArticleVO* article) {
    tile->clear();
    if (!article) return;
    tile->setData(article);
    tile->setContentImage(addition::article::getContentSF(article));
    tile->setBorderImage(addition::article::getBorderSF(article));
}

}  // namespace

// Gives back the reference taken by assignRetained in getDetailController.
MaterialForgeController::~MaterialForgeController() { engine::safeRelease(detailController_); }

bool MaterialForgeController::init() {
    if (!ScreenController::init()) return false;
    getDetailController();
    MaterialForgeView* view = getView();
    // Without a view there is nothing to wire, yet init still counts as successful.
    if (!view) return true;
    view->getForgeArticle()->addEventListener(this, CEEVENT_FN(MaterialForgeController::onResultItemTouched),
                                              CEEvent::EVENT_TOUCHED);
    for (GridTileItem* tile : engine::each<GridTileItem>(view->getMaterialGTIs())) {
        tile->addEventListener(this, CEEVENT_FN(MaterialForgeController::onMaterialItemsTouched),
                               CEEvent::EVENT_TOUCHED);
    }
    view->getForgeBtn()->setTarget(this, MENU_FN(MaterialForgeController::onForgetButtonTouched));
    return true;
}

ArticleDetailController* MaterialForgeController::getDetailController() {
    if (!detailController_) {
        // Made on first use and then shared. A failed creation leaves the pointer null, so the
        // next call tries again.
        engine::assignRetained(detailController_, ArticleDetailController::create(ArticleDetailView::create()));
        if (!detailController_) {
            engine::androidLog(engine::kLogError, "MaterialForgeController", "no article detail for the forge");
        }
    }
    return detailController_;
}

void MaterialForgeController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void MaterialForgeController::setFormula(ActorPropertyVO* record) {
    formula_.set(record);
    refreshView();
}

void MaterialForgeController::refreshView() {
    MaterialForgeView* view = getView();
    ActorPropertyVO* formula = getFormula();
    // A formula set before the page runs is just stored; onViewEnter calls here again and the
    // request goes out then.
    if (!view || !view->isRunning() || !formula) return;
    ce::showLoading();
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { getFormulaInfoResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->formulaInfo(formula->getId());
}

void MaterialForgeController::getFormulaInfoResult(engine::Object* reply) {
    if (auto* info = ScreenCommand::acceptedResult<FormulaVO>(reply, "MaterialForgeController", "the formula's lines")) {
        setFormulaInfo(info);
    }
}

void MaterialForgeController::setFormulaInfo(FormulaVO* info) {
    formulaInfo_.set(info);
    MaterialForgeView* view = getView();
    // A null info is stored too, which blocks forging, but the tiles and labels keep what they
    // showed.
    if (!info || !view) return;
    ArticleVO* product = info->getProduct();
    showArticle(view->getForgeArticle(), product);
    view->getForgeArticleNameTL()->setString(product ? product->getName() : std::string());
    view->getForgeArticleAmountTL()->setString("X " + std::to_string(info->getAmount()));
    view->getMoneyTL()->setString(std::to_string(info->getMoneyCost()));
    // Runs over all tiles, not over the lines, so that tiles beyond the last line lose the content
    // of an earlier formula. With three lines, tiles 0 to 2 are filled and the rest are emptied.
    for (unsigned i = 0; i < MaterialForgeView::kMaterialTiles; ++i) {
        auto* tile = static_cast<GridTileItem*>(view->getMaterialGTIs()->objectAtIndex(i));
        auto* count = static_cast<ItemLabel*>(view->getMaterialILs()->objectAtIndex(i));
        FormulaMaterialVO* line = lineAt(info, i);
        if (!line) {
            tile->clear();
            count->setString("");
            continue;
        }
        showArticle(tile, line->getMaterial());
        const int owned = LeadingActorUtil::getArticleCountByArticle(line->getMaterial());
        count->setString(std::to_string(owned) + "/" + std::to_string(line->getAmount()));
        // Owning exactly the needed amount is enough: 5/5 is green, 3/5 is red.
        count->setColor(owned >= line->getAmount() ? kEnough : kShort);
    }
}

// ---- the tiles

void MaterialForgeController::showTileDetail(CEEvent* event) {
    auto* tile = event ? dynamic_cast<GridTileItem*>(event->getEventTarget()) : nullptr;
    auto* article = tile ? dynamic_cast<ArticleVO*>(tile->getData()) : nullptr;
    if (ArticleDetailController* detail = article ? getDetailController() : nullptr) detail->setArticle(article);
}

void MaterialForgeController::onResultItemTouched(CEEvent* event) { showTileDetail(event); }

void MaterialForgeController::onMaterialItemsTouched(CEEvent* event) { showTileDetail(event); }

// ---- forging

void MaterialForgeController::onForgetButtonTouched(engine::Object*) { forgeMaterial(); }

bool MaterialForgeController::checkMaterialCondition() const {
    // With no info the loop ends at once and the answer is true, which is why forgeMaterial tests
    // info separately before it sends.
    FormulaVO* info = getFormulaInfo();
    for (unsigned i = 0; lineAt(info, i); ++i) {
        FormulaMaterialVO* line = lineAt(info, i);
        if (LeadingActorUtil::getArticleCountByArticle(line->getMaterial()) < line->getAmount()) return false;
    }
    return true;
}

void MaterialForgeController::forgeMaterial() {
    FormulaVO* info = getFormulaInfo();
    ActorPropertyVO* formula = getFormula();
    if (!checkMaterialCondition()) {
        ce::showFailMsg(LOC_TEXT("S_NOTENOUGH_MATERIAL"), kMessageSeconds);
    } else if (info && static_cast<int64_t>(info->getMoneyCost()) >
                           LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyMoney)) {
        ce::showFailMsg(LOC_TEXT("S_NOTENOUGH_MONEY"), kMessageSeconds);
    } else if (info && formula) {
        ce::showLoading();
        // The info travels with the request and comes back as the sent object, so the cost taken
        // later is that of the forging asked for, even if another formula's info has been set
        // meanwhile.
        requests_.listen(
            info,
            [this](engine::Object* sent, engine::Object* reply) {
                forgeMaterialResult(static_cast<FormulaVO*>(sent), reply);
            },
            [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
        GameService::getInstance()->makeArticle(formula->getId(), false);
    }
    ZQAI::getAI()->maskCall_PackArticle(kGuideForgeStep, false);
}

void MaterialForgeController::forgeMaterialResult(FormulaVO* info, engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    const int status = envelope ? envelope->getStatus() : -1;
    // These two refusals have their own texts, so they are handled before the general check. A
    // reply that is no envelope counts as status -1 and goes on to that check.
    if (status == kMoneyShort || status == kPackFull) {
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT(status == kMoneyShort ? "S_NOTENOUGH_MONEY" : "S_NOSPACE_PACK"), kMessageSeconds);
        return;
    }
    auto* packs = ScreenCommand::acceptedResult<engine::Array>(reply, "MaterialForgeController", "its bags");
    if (!packs) return;
    // The bags are replaced before the pack screen refreshes, so that it draws the new contents.
    // The page closes last, once the bags and the money are up to date.
    LeadingActorUtil::updateActorPacks(packs);
    LeadingActorUtil::consumeCurrency(info->getMoneyCost(), LeadingActorUtil::kCurrencyMoney);
    if (RolePackController* pack = ViewManager::getInstance()->cachedRolePackController()) pack->refreshView();
    TMView::getInstance()->popComplexView();
}

void MaterialForgeController::invokeServerFalut(engine::Object* error) {
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}
