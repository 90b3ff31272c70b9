/*
 * Shows a worn piece beside the piece it upgrades into, with the cost in money and material, and
 * sends the upgrade request. setActorEquipmentVO is the way in: it stores the piece, looks up the
 * next one and redraws. Both buttons pass _canSubmitRequest and then share send, which ties the
 * reply to the figure selected at that moment. A successful reply updates the figure, money and
 * pack first, then puts the new piece on this page, refreshes the worn-equipment page and plays
 * the effect.
 */
#include "game/controller/EquipmentUpgradeController.h"

#include <string>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentUpgradeResultVO.h"
#include "Models/model/EquipmentUpgradeVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/ScreenCommand.h"
#include "game/controller/ScreenMsgController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "utils/ZQUtils.h"

namespace {

constexpr const char* kTag = "EquipmentUpgradeController";
constexpr const char* kNone = "---";
constexpr float kMessageSeconds = 1.5f;
constexpr int kMoney = 1;
constexpr int kPropertyPack = 2;
constexpr int kMoneyGrade = 1;
const engine::Rgb kEnough(0, 255, 0);
const engine::Rgb kShort(255, 0, 0);
const engine::Rgb kNoneColour(155, 155, 155);

namespace status {
constexpr int kMoneyShort = 8022;
constexpr int kMaterialShort = 8026;
}  // namespace status

ViewManager* screens() { return ViewManager::getInstance(); }

// Only writes to the log; the caller carries on afterwards, so it must cope with the reported
// state itself.
void assertion(const char* what) { engine::androidLog(engine::kLogError, kTag, "assertion: %s", what); }

// Joins name, level and the localized level suffix, with a space after the name and none before
// the suffix. The definition must not be null.
std::string nameLine(const ArticleVO* definition, int level) {
    return engine::formatString("%s %d%s", definition->getName().c_str(), level, LOC_TEXT("S_LEVEL").c_str());
}

// The material an upgrade needs: the first entry with an amount and an article.
AcquisitionVO* chosenMaterial(EquipmentUpgradeVO* record) {
    engine::Array* materials = record ? record->getMaterials() : nullptr;
    for (unsigned i = 0; materials && i < materials->count(); ++i) {
        auto* entry = dynamic_cast<AcquisitionVO*>(materials->objectAtIndex(i));
        // Entries with a zero amount or no article are passed over: for amounts 0, 3 and 5, all
        // with articles, the second entry is chosen.
        if (entry && entry->getAmount() && entry->getAmount()->getBaseValue() != 0 && entry->getArticle()) return entry;
    }
    return nullptr;
}

// No material and no amount both count as 0, so such a requirement is met by whatever the player
// owns.
long long amountOf(const AcquisitionVO* material) {
    return material && material->getAmount() ? material->getAmount()->getBaseValue() : 0;
}

// Counts by article id in the property pack; without a material or an article the count is 0.
int ownedCount(const AcquisitionVO* material) {
    const ArticleBasicVO* article = material ? material->getArticle() : nullptr;
    return article ? LeadingActorUtil::getPropertyCountByPropertyId(article->getId(), kPropertyPack) : 0;
}

int leadingLevel() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

EquipmentView* equipmentView() { return viewOf(screens()->cachedEquipmentController()); }

FigureVO* selectedFigure() {
    EquipmentView* view = equipmentView();
    RoleBar* bar = view ? view->getRoleBar() : nullptr;
    return bar ? bar->selectedRole() : nullptr;
}

// A null definition puts the placeholder in all three labels. Otherwise attack is shown as a
// range, so a minimum of 12 and a maximum of 18 read "12-18".
void showValues(ItemLabel* attack, ItemLabel* defense, ItemLabel* life, const EquipmentVO* definition) {
    if (!definition) {
        for (ItemLabel* label : {attack, defense, life}) label->setString(kNone);
        return;
    }
    attack->setString(
        engine::formatString("%d-%d", definition->getMinMagicAttack(), definition->getMaxMagicAttack()));
    defense->setString(std::to_string(definition->getMagicDefense()));
    life->setString(std::to_string(definition->getHP()));
}

// Clears the images and the label but not the tile's data, which the material tile needs reset
// separately to stop touches from opening an article.
void clearTile(GridTileItem* tile) {
    tile->setContentImage(nullptr);
    tile->setBorderImage(nullptr);
    tile->setLabel("");
}

}  // namespace

// The buttons and the material tile are connected once here rather than on each entry, so there is
// nothing to take off in onViewExit. Without a view the initialization fails.
bool EquipmentUpgradeController::init() {
    if (!ScreenController::init()) return false;
    EquipmentUpgradeView* view = getView();
    if (!view) return false;
    view->getUpgradeBtn()->setTarget(this, MENU_FN(EquipmentUpgradeController::onUpgradeButtonTouched));
    view->getOneClickUpgradeBtn()->setTarget(this, MENU_FN(EquipmentUpgradeController::onOneClickUpgradeButtonTouched));
    view->getFirstMatGTI()->addEventListener(this, CEEVENT_FN(EquipmentUpgradeController::onItemTouched),
                                             CEEvent::EVENT_TOUCHED);
    return true;
}

void EquipmentUpgradeController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // A piece handed over before the page was running was stored but not drawn, since refreshView
    // returns early off screen. This call draws it.
    refreshView();
    ZQAI::getAI()->maskCall_UpgradeEquipment(1);
}

void EquipmentUpgradeController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Forgets the next piece along with the current one. It also lets the same piece count as a
    // change on a later visit, where it would otherwise stop at the comparison in
    // setActorEquipmentVO.
    setActorEquipmentVO(nullptr);
}

void EquipmentUpgradeController::setActorEquipmentVO(ActorEquipmentVO* item) {
    // Compares pointers, not contents: handing over the object already held redraws nothing, so a
    // caller that changed it in place has to call refreshView.
    if (item == actorEquipment_.get()) return;
    actorEquipment_.set(item);
    EquipmentVO* definition = item ? item->getEquipment() : nullptr;
    EquipmentUpgradeVO* upgrade = definition ? definition->getUpgrade() : nullptr;
    // Has to come before refreshView, which draws the right-hand side from the stored next piece.
    // A piece without an upgrade record stores null here, so the former next piece doesn't linger.
    setNextEquipment(upgrade ? GameDB::getInstance()->getEquipmentById(upgrade->getNextEquipmentId()) : nullptr);
    refreshView();
}

void EquipmentUpgradeController::refreshView() {
    EquipmentUpgradeView* view = getView();
    if (!view || !view->isRunning()) return;
    ActorEquipmentVO* item = getActorEquipmentVO();
    // Without a piece the page's children are hidden as a group, and the method then leaves at the
    // definition check.
    GameUtil::setDialogViewChildrenVisible(view, item != nullptr);
    EquipmentVO* definition = item ? item->getEquipment() : nullptr;
    if (!definition) return;
    view->getEquipmentGTI()->setContentImage(addition::article::getContentSF(definition));
    view->getEquipmentGTI()->setBorderImage(addition::article::getBorderSF(definition));
    view->getEquipmentNameTL()->setString(nameLine(definition, definition->getLevel()));
    view->getEquipmentNameTL()->setColor(GameUtil::getGradeColor(definition->getGrade()));
    showValues(view->getAttackIL(), view->getDefenseIL(), view->getLifeIL(), definition);
    _refreshViewWithUpgradeVO(definition->getUpgrade());
}

// Draws one of several cases. Without a record everything shows placeholders and the arrow is
// hidden; with a record but no next piece the result side shows placeholders while the costs are
// still filled in; with a record but no usable material the material tile is left blank.
void EquipmentUpgradeController::_refreshViewWithUpgradeVO(EquipmentUpgradeVO* record) {
    EquipmentUpgradeView* view = getView();
    if (!view) return;
    if (!view->isRunning()) assertion("the upgrade page is drawn off screen");
    view->getArrowImg()->setVisible(record != nullptr);
    GridTileItem* material = view->getFirstMatGTI();
    // Reset before any of the cases below, so a tile that ends up without a material holds no
    // article and onItemTouched ignores it. The selection set by an earlier touch goes as well.
    material->setData(nullptr);
    material->setSelected(false);
    GridTileItem* next = view->getAfterUpgradeEquipmentGTI();
    GridTileItem* money = view->getCostCurrencyGTI();
    // The next piece counts only together with a record, so the result side can't show one when
    // the arrow is hidden.
    EquipmentVO* nextEquipment = record ? getNextEquipment() : nullptr;
    if (record && !nextEquipment) assertion("the upgrade names a piece the local database lacks");
    if (!nextEquipment) {
        clearTile(next);
        view->getAfterUpgradeEquipmentNameTL()->setString(kNone);
        view->getAfterUpgradeEquipmentNameTL()->setColor(kNoneColour);
        showValues(view->getAfterUpgradedAttackIL(), view->getAfterUpgradedDefenseIL(),
                   view->getAfterUpgradedLifeIL(), nullptr);
    } else {
        next->setContentImage(addition::article::getContentSF(nextEquipment));
        next->setBorderImage(addition::article::getBorderSF(nextEquipment));
        view->getAfterUpgradeEquipmentNameTL()->setString(nameLine(nextEquipment, nextEquipment->getLevel()));
        view->getAfterUpgradeEquipmentNameTL()->setColor(GameUtil::getGradeColor(nextEquipment->getGrade()));
        showValues(view->getAfterUpgradedAttackIL(), view->getAfterUpgradedDefenseIL(),
                   view->getAfterUpgradedLifeIL(), nextEquipment);
    }
    if (!record) {
        view->getCurrencyNameTL()->setString(kNone);
        view->getFirstMatNameTL()->setString(kNone);
        clearTile(money);
        clearTile(material);
        return;
    }
    view->getCurrencyNameTL()->setString(LOC_TEXT("VC_EQUIPMENTCOMPOUND_004"));
    money->setContentImage(GameUtil::getIconSF("tile_money.png"));
    money->setBorderImage(GameUtil::getBorderSFByGrade(kMoneyGrade));
    money->setLabel(std::to_string(record->getMoneyCost()));
    // Having exactly the cost is enough: at a cost of 500, a balance of 500 is shown in green and
    // 499 in red. _canSubmitRequest draws the line at the same point.
    money->setLabelColor(LeadingActorUtil::getCurrencyAmountByType(kMoney) >= record->getMoneyCost() ? kEnough
                                                                                                      : kShort);
    AcquisitionVO* chosen = chosenMaterial(record);
    if (!chosen) {
        clearTile(material);
        view->getFirstMatNameTL()->setString("");
        return;
    }
    ArticleBasicVO* article = chosen->getArticle();
    // The article kept on the tile is what onItemTouched reads to open the detail.
    material->setData(article);
    material->setContentImage(addition::article::getContentSF(article));
    material->setBorderImage(addition::article::getBorderSF(article));
    // The label is the amount needed, not the amount owned; whether the player has enough is told
    // by the colour alone.
    material->setLabel(engine::formatString("%lld", amountOf(chosen)));
    material->setLabelColor(ownedCount(chosen) >= amountOf(chosen) ? kEnough : kShort);
    view->getFirstMatNameTL()->setString(article->getName());
}

// Checks in the order record, materials, next piece, level, money, material, and stops at the
// first failure, so at most one message appears. A true result guarantees a piece with a
// definition, which the button handlers rely on when they read its id.
bool EquipmentUpgradeController::_canSubmitRequest() const {
    ActorEquipmentVO* item = getActorEquipmentVO();
    EquipmentVO* definition = item ? item->getEquipment() : nullptr;
    if (!definition) return false;
    EquipmentUpgradeVO* record = definition->getUpgrade();
    if (!record) {
        ce::showInfoMsg(engine::formatString("%s %s", definition->getName().c_str(),
                                             LOC_TEXT("VC_EQUIPMENTUPGRADE_002").c_str()),
                        kMessageSeconds);
        return false;
    }
    engine::Array* materials = record->getMaterials();
    // An absent or empty material list refuses the request without a message, and so does an entry
    // of an unexpected type in the loop below.
    if (!materials || materials->count() == 0) return false;
    AcquisitionVO* last = nullptr;
    for (unsigned i = 0; i < materials->count(); ++i) {
        last = dynamic_cast<AcquisitionVO*>(materials->objectAtIndex(i));
        if (!last) return false;
    }
    AcquisitionVO* chosen = chosenMaterial(record);
    // When no entry has both an amount and an article, the last one stands in. With an amount of 0
    // it passes the count check; with an amount of 3 but no article, 0 owned is less than 3 and
    // the request is refused.
    if (!chosen) chosen = last;
    EquipmentVO* next = getNextEquipment();
    if (!next) return false;
    // The level belongs to the leading actor, whoever wears the piece. Level 39 is refused for a
    // next piece of level 40, and level 40 goes through.
    if (leadingLevel() < next->getLevel()) {
        ce::showAlert(LOC_TEXT("VC_EQUIPMENTUPGRADE_001"), LOC_TEXT("BTN_006"), nullptr, nullptr);
        return false;
    }
    if (LeadingActorUtil::getCurrencyAmountByType(kMoney) < record->getMoneyCost()) {
        ce::showInfoMsg(LOC_TEXT("VC_EQUIPMENTCOMPOUND_002"), kMessageSeconds);
        return false;
    }
    if (ownedCount(chosen) < amountOf(chosen)) {
        // The fallback entry may lack an article, in which case the message goes out without a
        // name.
        const ArticleBasicVO* article = chosen->getArticle();
        ce::showInfoMsg(engine::formatString("%s%s", article ? article->getName().c_str() : "",
                                             LOC_TEXT("VC_EQUIPMENTCOMPOUND_003").c_str()),
                        kMessageSeconds);
        return false;
    }
    return true;
}

void EquipmentUpgradeController::onUpgradeButtonTouched(engine::Object*) {
    // The piece can be read without a null check because _canSubmitRequest has just returned true
    // for it. The guide call below is made even when the request was refused.
    if (_canSubmitRequest()) upgradeEquipment(getActorEquipmentVO()->getId());
    ZQAI::getAI()->maskCall_UpgradeEquipment(2);
}

void EquipmentUpgradeController::onOneClickUpgradeButtonTouched(engine::Object*) {
    // Passes the same check as a single upgrade, so it needs the level, money and material for the
    // next step; the reply is handled by the same method too.
    if (_canSubmitRequest()) oneClickUpgradeEquipment(getActorEquipmentVO()->getId());
}

void EquipmentUpgradeController::onItemTouched(CEEvent* event) {
    auto* tile = event ? dynamic_cast<GridTileItem*>(event->getEventTarget()) : nullptr;
    auto* article = tile ? dynamic_cast<ArticleBasicVO*>(tile->getData()) : nullptr;
    if (!article) return;
    ArticleDetailController* detail = screens()->getArticleDetailController();
    if (!detail) return;
    // The tile holds a basic record, so the one for the detail is looked up in the local database
    // by id.
    detail->setArticle(GameDB::getInstance()->getArticleById(article->getId()));
    if (!isOpen(detail)) TMView::getInstance()->pushView(detail->getView(), DialogView::kAlignLeft);
    // Stays selected until _refreshViewWithUpgradeVO next resets the tile.
    tile->setSelected(true);
}

void EquipmentUpgradeController::upgradeEquipment(int aeid) {
    send([](int id) { GameService::getInstance()->upgradeEquipment(id); }, aeid);
}

void EquipmentUpgradeController::oneClickUpgradeEquipment(int aeid) {
    send([](int id) { GameService::getInstance()->oneClickUpgradeEquipment(id); }, aeid);
}

// Takes a plain function pointer, so the lambdas passed in can't capture anything and the piece's
// id travels as an argument.
void EquipmentUpgradeController::send(void (*command)(int aeid), int aeid) {
    ce::showLoadingMsg("");
    // The wearer goes with the request: the role bar may have moved on by the reply.
    FigureVO* wearer = selectedFigure();
    // The listeners are registered before the command goes out, so that the reply finds them in
    // place. The wearer comes back as the first argument of the reply handler.
    requests_.listen(
        wearer, [this](engine::Object* sent, engine::Object* reply) { getUpgradeEquipmentResult(sent, reply); },
        [](engine::Object*, engine::Object* fault) {
            const auto* text = dynamic_cast<const engine::String*>(fault);
            GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
        });
    command(aeid);
}

void EquipmentUpgradeController::getUpgradeEquipmentResult(engine::Object* wearer, engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        // A reply that isn't a service envelope has no status and is reported as -1, which ends in
        // the general failure message.
        const int code = envelope ? envelope->getStatus() : -1;
        // Shortages already ruled out by _canSubmitRequest can still come back from the server,
        // whose decision counts; these two codes get their own message.
        if (code == status::kMoneyShort) {
            ce::showInfoMsg(LOC_TEXT("VC_EQUIPMENTCOMPOUND_002"), kMessageSeconds);
        } else if (code == status::kMaterialShort) {
            ce::showInfoMsg(LOC_TEXT("VC_EQUIPMENTCOMPOUND_005"), kMessageSeconds);
        } else {
            GameUtil::getInstance()->alertViewForOperateFail(code);
        }
        return;
    }
    auto* result = dynamic_cast<EquipmentUpgradeResultVO*>(envelope->getResultData());
    ActorEquipmentVO* upgraded = result ? result->getEquipment() : nullptr;
    // A successful status without a piece stops here, before money, pack or figure are touched, so
    // no partial result is applied.
    if (!upgraded) {
        ScreenCommand::showMissingResult("EquipmentUpgradeController", "the upgraded piece");
        return;
    }
    auto* figure = dynamic_cast<FigureVO*>(wearer);
    if (figure && result->getAddition()) figure->setAddition(result->getAddition());
    // Money, the worn piece and the pack are updated before setActorEquipmentVO, because its
    // redraw colours the costs by what the player owns.
    if (LeadingActorVO* actor = LeadingActorUtil::getLeadingActor()) actor->setMoney(result->getMoney());
    if (figure) LeadingActorUtil::replaceMountedEquipment(upgraded, figure);
    LeadingActorUtil::updatePackByChanges(result->getChanges());
    // Also needed before _palyChangeEffect, which takes the level and grade for its message from
    // the piece stored here.
    setActorEquipmentVO(upgraded);
    if (EquipmentController* equipment = screens()->cachedEquipmentController()) equipment->refreshView();
    _palyChangeEffect();
    ZQUtils::doPlayEffectMusic("upgrade");
}

// Flashes the selected slot on the worn-equipment page and reports the level reached. It does
// nothing if no slot is selected, the tile isn't on the stage or the piece has no definition.
void EquipmentUpgradeController::_palyChangeEffect() {
    EquipmentView* view = equipmentView();
    MountedControl* slots = view ? view->getMountedControl() : nullptr;
    GridTileItem* tile = slots ? slots->getSelectItem() : nullptr;
    EquipmentVO* definition = getActorEquipmentVO() ? getActorEquipmentVO()->getEquipment() : nullptr;
    if (!tile || !tile->isRunning() || !definition) return;
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel(LOC_FORMAT("VC_EQUIPMENTCOMPOUND_006", definition->getLevel()), 11,
                                                              GameUtil::getGradeColor(definition->getGrade()), "Arial");
    tile->palyFlashAnimate();
    const engine::Size& size = tile->getContentSize();
    if (ScreenMsgController* messages = screens()->getScreenMsgController(); messages && label) {
        // The message starts from the middle of the tile: for a tile of 80 by 60 the local point
        // (40, 30) is converted to world coordinates, as the message isn't placed inside the tile.
        messages->showReportMsg(label, tile->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
}
