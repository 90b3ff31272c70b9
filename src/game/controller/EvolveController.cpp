/*
 * Turns stocked mercenaries into growth for one evolving mercenary, sharing that mercenary, the
 * candidate array and the victim grid between its steps. A grid touch fetches the stock, which is
 * filtered and ordered into the candidate array and handed to the select list; the list's answer
 * fills the grid and previews the growth; the button sends the grid's ids. A good reply updates
 * the session, prepares copies of the victim tiles and moves the page on to the grown record or
 * closes it. The reload notice then plays those copies into the list row and drops them, so the
 * observer lives from a successful sacrifice until that callback.
 */
#include "game/controller/EvolveController.h"

#include <algorithm>
#include <set>
#include <vector>

#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "engine/event/NotificationCenter.h"
#include "game/controller/EvolveSelectController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/SortUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MyMercenaryViewCell.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"
#include "session/ZQAI.h"

namespace {

// Registration and removal both use this name; if they differed, the observer would stay
// registered after stopObserving.
constexpr const char* kReloadNotice = "NOTICE_RELOAD_MERCENARY";

ViewManager* screens() { return ViewManager::getInstance(); }
ZQAI* guide() { return ZQAI::getAI(); }

// Null passes through here, so the helpers below can be called with no mercenary at all.
const MercenaryVO* definitionOf(const ActorMercenaryVO* mercenary) {
    return mercenary ? mercenary->getMercenary() : nullptr;
}
// Growth given when sacrificed. It is 0 for null or a missing definition, and the candidate filter
// drops such entries.
int baseNeidanOf(const ActorMercenaryVO* mercenary) {
    const MercenaryVO* definition = definitionOf(mercenary);
    return definition ? definition->getBaseNeidan() : 0;
}
// The amount that fills the bar. Without a definition it is 0, so the "neidan below up" tests fail
// and the mercenary counts as one that cannot take more.
int upNeidanOf(const ActorMercenaryVO* mercenary) {
    const MercenaryVO* definition = definitionOf(mercenary);
    return definition ? definition->getUpNeidan() : 0;
}

// Gives null for an empty tile and for data of another type; the image callbacks answer null in
// turn.
ActorMercenaryVO* mercenaryOf(GridTileItem* tile) {
    return tile ? dynamic_cast<ActorMercenaryVO*>(tile->getData()) : nullptr;
}

// The mercenaries of `list` up to the first entry that is none.
std::vector<ActorMercenaryVO*> leadingMercenaries(engine::Array* list) {
    // Bare pointers without a retain: the array must keep its entries alive for as long as the
    // vector is used. A null list gives an empty vector.
    std::vector<ActorMercenaryVO*> mercenaries;
    for (unsigned i = 0; list && i < list->count(); ++i) {
        auto* mercenary = dynamic_cast<ActorMercenaryVO*>(list->objectAtIndex(i));
        // Stops instead of skipping: A, B, a foreign object, C gives A and B.
        if (!mercenary) break;
        mercenaries.push_back(mercenary);
    }
    return mercenaries;
}

// A reply that is no envelope arrives here as -1 and takes the default text.
const char* sacrificeFailureKey(int status) {
    switch (status) {
        case 8000:
            return "VC_EVOLVE_009";
        case 8076:
            return "VC_EVOLVE_010";
        case 8077:
            return "VC_EVOLVE_011";
        case 8078:
            return "VC_EVOLVE_012";
        case 8071:
            return "VC_EVOLVE_013";
        default:
            return "VC_EVOLVE_014";
    }
}

}  // namespace

// Takes this object back from the notification center and from the grid, which would otherwise go
// on calling a destroyed controller.
EvolveController::~EvolveController() {
    stopObserving();
    if (EvolveView* view = getView()) view->getMercenaryGridTiles()->setDelegate(nullptr);
}

bool EvolveController::init() {
    if (!ScreenController::init()) return false;
    EvolveView* view = getView();
    if (!view) return false;
    // Created once here and reused from then on; the stock request and its reply use the array
    // without a null check.
    setSelectMercenary(engine::Array::create());
    view->getSwallowBtn()->setTarget(this, MENU_FN(EvolveController::onInjectButtonTouched));
    // This page works through the swallow button, so the view's evolve button gets no target and
    // stays hidden.
    view->getEvolveBtn()->setTarget(nullptr, nullptr);
    view->getEvolveBtn()->setVisible(false);
    view->getMercenaryGridTiles()->setDelegate(this);
    return true;
}

void EvolveController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    // Needs the evolving mercenary to be set before the page enters; without one the labels and
    // the bar are left as they are.
    doInitEvolutionMercenary();
    guide()->maskCall_MercUp(3);
}

void EvolveController::onViewExit(CEEvent* event) {
    clearVictims();
    ScreenController::onViewExit(event);
}

void EvolveController::onClose(CEEvent*) {
    clearVictims();
    if (EvolveView* view = getView()) TMView::getInstance()->popView(view->getLayoutAlign(), true);
}

// Checking that the own code is not empty is enough for both sides, since the other one must equal
// it. Two mercenaries without a code are therefore not a family.
bool EvolveController::isSameFamily(ActorMercenaryVO* mercenary) const {
    const MercenaryVO* own = definitionOf(getEvolveMercenary());
    const MercenaryVO* other = definitionOf(mercenary);
    return own && other && !own->getCreatureCode().empty() && other->getCreatureCode() == own->getCreatureCode();
}

void EvolveController::doInitEvolutionMercenary() {
    EvolveView* view = getView();
    ActorMercenaryVO* mercenary = getEvolveMercenary();
    if (!view || !mercenary) return;
    const MercenaryVO* definition = definitionOf(mercenary);
    const MonsterVO* monster = definition ? definition->getMonster() : nullptr;
    // The target is shown as the same name one grade higher: a grade 3 monster gets the stars of
    // grade 4. Without a monster the name is empty and the grade counts as 0.
    const int grade = monster ? monster->getGrade() : 0;
    view->getEvolveToNameTL()->setString((monster ? monster->getName() : std::string()) +
                                         GameUtil::getStars(grade + 1));
    const int neidan = mercenary->getNeidan();
    const int up = upNeidanOf(mercenary);
    if (ce::CEProgress* bar = view->getEvolveProgress()) {
        // At 40 of 100 the title reads "40/100"; at 100 of 100 the localized text replaces the
        // numbers.
        bar->setTitle(neidan < up ? engine::formatString("%d/%d", neidan, up) : LOC_TEXT("VC_EVOLVE_001"));
        // The preview bar is set to the real value as well, which wipes the preview left by an
        // earlier selection.
        bar->setPreProgressWithValue(static_cast<float>(neidan), static_cast<float>(up));
        bar->setProgressWithValue(static_cast<float>(neidan), static_cast<float>(up));
    }
    view->getGrowthValueIL()->setString("");
}

// ---- the victim grid

void EvolveController::gridTileItemTouched(GridTile*, GridTileItem*) {
    ActorMercenaryVO* mercenary = getEvolveMercenary();
    // Which tile was touched plays no part. With 80 of 100 the stock is fetched; with 100 of 100,
    // or with no mercenary, the message appears and the guide gets -1, as on the other paths where
    // the step does not go on.
    if (mercenary && mercenary->getNeidan() < upNeidanOf(mercenary)) {
        doStockedMercenaries();
        return;
    }
    ce::showInfoMsg(LOC_TEXT("VC_EVOLVE_002"), kMessageSeconds);
    guide()->maskCall_MercUp(-1);
}

engine::SpriteFrame* EvolveController::gridTileItemContnet(GridTile*, GridTileItem* item) {
    ActorMercenaryVO* mercenary = mercenaryOf(item);
    return mercenary ? addition::role::getImage(mercenary) : nullptr;
}

engine::SpriteFrame* EvolveController::gridTileItemBorder(GridTile*, GridTileItem* item) {
    ActorMercenaryVO* mercenary = mercenaryOf(item);
    return mercenary ? addition::role::getBorderImage(mercenary) : nullptr;
}

// ---- the candidates

void EvolveController::doStockedMercenaries() {
    getSelectMercenary()->removeAllObjects();
    ce::showLoadingMsg("");
    // The listener is in place before the call goes out. No record is kept with it, because the
    // reply reads the evolving mercenary afresh.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { stockedMercenariesResult(reply); },
        [this](engine::Object*, engine::Object* error) { stockedMercenariesFault(error); });
    GameService::getInstance()->stockedMercenaries();
}

void EvolveController::stockedMercenariesResult(engine::Object* reply) {
    ce::removeMsg();
    // A reply of the wrong type, a refused status and a result that is no array all leave the
    // stock null and share one message.
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    auto* stock = GameUtil::getInstance()->checkStatus(envelope)
                      ? dynamic_cast<engine::Array*>(envelope->getResultData())
                      : nullptr;
    if (!stock) {
        ce::showInfoMsg(LOC_TEXT("VC_EVOLVE_003"), kMessageSeconds);
        guide()->maskCall_MercUp(-1);
        return;
    }
    ActorMercenaryVO* evolving = getEvolveMercenary();
    const int evolvingId = evolving ? evolving->getId() : 0;
    engine::Array* sorted = engine::Array::create();
    for (ActorMercenaryVO* mercenary : leadingMercenaries(stock)) {
        // Drops the evolving mercenary itself, which must not be its own victim, and those that
        // would add no growth.
        if (mercenary->getId() != evolvingId && baseNeidanOf(mercenary) > 0) sorted->addObject(mercenary);
    }
    sortObjects(sorted, sortStockedMercenaries);
    // The family comes first, each one found put in front of those found before it.
    engine::Array* candidates = getSelectMercenary();
    // Emptied again although the request did so already: a second reply must not append to the
    // candidates of the first.
    candidates->removeAllObjects();
    std::vector<ActorMercenaryVO*> others;
    for (ActorMercenaryVO* mercenary : leadingMercenaries(sorted)) {
        if (isSameFamily(mercenary)) {
            // Inserting at the front reverses the family's sorted order, while the others keep
            // theirs: F1, O1, F2, O2 becomes F2, F1, O1, O2.
            candidates->insertObject(mercenary, 0);
        } else {
            others.push_back(mercenary);
        }
    }
    for (ActorMercenaryVO* mercenary : others) candidates->addObject(mercenary);
    // Reached when the stock is not empty but the filter left nothing of it.
    if (candidates->count() == 0) {
        ce::showInfoMsg(LOC_TEXT("VC_EVOLVE_003"), kMessageSeconds);
        return;
    }
    EvolveSelectController* select = screens()->getEvolveSelectController();
    EvolveView* view = getView();
    if (!select || !view) return;
    // The high-grade page uses the same select controller with a limit of 1, so delegate, limit
    // and data are all set anew before each opening.
    select->setDelegate(this);
    select->setSelectLimit(kMostVictims);
    select->setData(candidates);
    TMView::getInstance()->pushView(select->getView(), view->getLayoutAlign());
    guide()->maskCall_MercUp(4);
}

void EvolveController::stockedMercenariesFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
    guide()->maskCall_MercUp(-1);
}

// Asked before a row is selected; false refuses it. During the guide's grade-up step the touched
// row does not matter, because a fixed set of rows is selected instead.
bool EvolveController::willSelected(MultiSelectController* controller, unsigned index) {
    MultiSelectView* list = controller ? controller->getView() : nullptr;
    if (guide()->ai_CurrentStepType() == ZQAI::kMercenaryGradeUp) {
        if (list) {
            std::set<unsigned> rows;
            // Takes the first rows up to the limit: 5 cells give rows 0 to 4, 20 cells give rows 0
            // to 11.
            const unsigned count = std::min(list->getSelTableView()->numberOfCells(), kMostVictims);
            for (unsigned row = 0; row < count; ++row) rows.insert(row);
            list->getSelTableView()->setTouchedIndexSet(rows);
        }
        guide()->maskCall_MercUp(5);
        return true;
    }
    engine::Array* data = controller ? controller->getData() : nullptr;
    auto* candidate = data && index < data->count() ? dynamic_cast<ActorMercenaryVO*>(data->objectAtIndex(index))
                                                    : nullptr;
    const std::pair<bool, std::string> blocked = GameUtil::checkActorMercenaryEquipment(candidate);
    // The first member says whether the equipment blocks the candidate, the second holds the text
    // for the player.
    if (!blocked.first) return true;
    ce::showAlert(blocked.second, LOC_TEXT("BTN_006"), nullptr, nullptr);
    return false;
}

void EvolveController::selectFinished(MultiSelectController*, engine::Array* selected) {
    // Null means nothing was handed over and leaves the grid alone. An empty array goes on and
    // previews a growth of 0.
    if (!selected) {
        guide()->maskCall_MercUp(-1);
        return;
    }
    guide()->maskCall_MercUp(6);
    EvolveView* view = getView();
    ActorMercenaryVO* evolving = getEvolveMercenary();
    if (!view || !evolving) return;
    view->getMercenaryGridTiles()->setGridData(selected);
    int sum = 0;
    for (ActorMercenaryVO* victim : leadingMercenaries(selected)) {
        // With a base of 10 for a family member and 15 for a stranger the sum is 10 * 3 + 15 = 45.
        sum += baseNeidanOf(victim) * (isSameFamily(victim) ? kSameFamilyFactor : 1);
    }
    view->getGrowthValueIL()->setString(std::to_string(sum));
    // A neidan of 40 plus 45 previews 85. The sum is not capped, so 90 plus 45 out of 100 is
    // titled "135/100".
    const int preview = evolving->getNeidan() + sum;
    const int up = upNeidanOf(evolving);
    if (ce::CEProgress* bar = view->getEvolveProgress()) {
        // The preview bar alone moves; the real progress waits until the server has accepted the
        // sacrifice.
        bar->setPreProgressWithValue(static_cast<float>(preview), static_cast<float>(up));
        bar->setTitle(engine::formatString("%d/%d", preview, up));
    }
}

// ---- the sacrifice

void EvolveController::onInjectButtonTouched(engine::Object*) {
    guide()->maskCall_MercUp(7);
    EvolveView* view = getView();
    ActorMercenaryVO* evolving = getEvolveMercenary();
    // A missing view gives null victims and ends in the same message as an empty grid.
    engine::Array* victims = view ? view->getMercenaryGridTiles()->getData() : nullptr;
    if (!victims || victims->count() == 0) {
        ce::showInfoMsg(LOC_TEXT("VC_EVOLVE_005"), kMessageSeconds);
        return;
    }
    if (!evolving) return;
    std::vector<int> ids;
    for (ActorMercenaryVO* victim : leadingMercenaries(victims)) ids.push_back(victim->getId());
    // The request keeps the victims as they were sent.
    engine::Array* sent = engine::Array::createWithArray(victims);
    ce::showLoadingMsg("");
    requests_.listen(
        sent,
        [this](engine::Object* record, engine::Object* reply) {
            // The record is the array passed to listen above, which is why the static cast holds.
            // Using it keeps the effect independent of what the grid shows by then.
            sacrificeMercenariesResult(reply, static_cast<engine::Array*>(record));
        },
        [this](engine::Object*, engine::Object* error) { sacrificeMercenariesFault(error); });
    GameService::getInstance()->sacrificeMercenaries(ids, evolving->getId());
}

void EvolveController::sacrificeMercenariesResult(engine::Object* reply, engine::Array* victims) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        ce::showFailMsg(LOC_TEXT(sacrificeFailureKey(envelope ? envelope->getStatus() : -1)), kMessageSeconds);
        return;
    }
    MyMercenaryController* list = screens()->getMyMercenaryController();
    auto* changes = dynamic_cast<ActorMercenaryChangesVO*>(envelope->getResultData());
    if (!changes) {
        // The sacrifice may have happened: the list asks for the truth again.
        ce::showFailMsg(LOC_TEXT("VC_EVOLVE_014"), kMessageSeconds);
        if (list) list->refreshView();
        return;
    }
    LeadingActorUtil::updateMercenaryByChanges(changes);
    if (list) list->refreshView();
    // Two sacrifices may succeed before one notice arrives; the flag keeps this object from being
    // registered twice.
    if (!observing_) {
        engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(EvolveController::callBack),
                                                               kReloadNotice);
        observing_ = true;
    }
    EvolveView* view = getView();
    GridTile* grid = view ? view->getMercenaryGridTiles() : nullptr;
    engine::Array* flying = engine::Array::create();
    for (unsigned i = 0; grid && victims && i < victims->count(); ++i) {
        // The grid was filled from the same list, so index i names the same victim in both. A
        // victim without a tile is left out of the effect.
        GridTileItem* tile = grid->getTile(static_cast<int>(i));
        GridTileItem* item = tile ? GridTileItem::create() : nullptr;
        if (!item) continue;
        // The data has to be set first, because the image callbacks below read it from the item.
        item->setData(victims->objectAtIndex(i));
        item->setContentImage(gridTileItemContnet(grid, item));
        item->setBorderImage(gridTileItemBorder(grid, item));
        item->setLabel(gridTileItemLabel(grid, item));
        const engine::Size size = tile->getContentSize();
        item->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // The tile's centre in world coordinates, so the copy can be placed outside the grid: a
        // tile of 80 by 60 converts its local point 40, 30. The anchor in the middle makes the
        // position mean the centre.
        item->setPosition(tile->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
        flying->addObject(item);
    }
    setGridItems(flying);
    for (ActorMercenaryVO* grown : leadingMercenaries(changes->getModified())) {
        // The first modified mercenary that can still grow takes over the page. One that cannot
        // raises the alert and the loop goes on; when none is left the page closes, and an empty
        // list closes it without an alert.
        if (upNeidanOf(grown) > 0) {
            // Must precede the redraw, which reads name and neidan from the mercenary held here.
            setEvolveMercenary(grown);
            doInitEvolutionMercenary();
            return;
        }
        ce::showAlert(LOC_TEXT("VC_EVOLVE_023"), LOC_TEXT("BTN_006"), nullptr, nullptr);
    }
    closePage();
}

// The page closes where it stands, and no other page's side: with its slide while
// it is shown, at once on a page that another one covers, not at all once another
// tab took its place.
void EvolveController::closePage() {
    EvolveView* view = getView();
    auto* holder = view ? dynamic_cast<ComplexView*>(view->getParent()) : nullptr;
    engine::Array* side = holder ? holder->stackOf(view->getLayoutAlign()) : nullptr;
    // Pops only when this page is the last on its side's stack, so the pop cannot take away a page
    // lying above it.
    if (!side || side->lastObject() != view) return;
    holder->popView(view->getLayoutAlign(), TMView::getInstance()->showsOnTop(view));
}

// The grid keeps its victims, so the player can press the button again without choosing anew.
void EvolveController::sacrificeMercenariesFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}

// ---- the evolve effect

void EvolveController::callBack(engine::Object*) {
    MyMercenaryController* list = screens()->cachedMyMercenaryController();
    MyMercenaryView* listView = viewOf(list);
    ActorMercenaryVO* evolving = getEvolveMercenary();
    engine::Array* flying = getGridItems();
    // The effect needs the prepared tiles and a list view that is running. When either is missing
    // it is skipped, but the cleanup below still happens.
    if (flying && evolving && listView && listView->isRunning()) {
        engine::Array* rows = list->getMercenaries();
        const std::vector<ActorMercenaryVO*> mercenaries = leadingMercenaries(rows);
        for (unsigned row = 0; row < mercenaries.size(); ++row) {
            if (mercenaries[row]->getId() != evolving->getId()) continue;
            ce::CETableView* table = listView->getTableView();
            // The row is scrolled to the top before its cell is fetched, as the tiles need a cell
            // to fly to; without a cell no effect plays.
            table->scrollCellToTop(row, false);
            table->setTouchedIdx(row, false);
            auto* cell = dynamic_cast<MyMercenaryViewCell*>(table->cellAtIndex(row));
            ScreenMsgController* messages = screens()->getScreenMsgController();
            if (cell && messages) messages->showEvolveEffect(flying, cell->getSpiritItem());
            break;
        }
    }
    // One notice serves one sacrifice: the observer, the tiles and the grid are all released,
    // whether the effect played or not.
    stopObserving();
    setGridItems(nullptr);
    clearVictims();
}

void EvolveController::clearVictims() {
    if (EvolveView* view = getView()) view->getMercenaryGridTiles()->setGridData(nullptr);
}

void EvolveController::stopObserving() {
    // Makes repeated calls harmless, such as the destructor's after callBack has already
    // unregistered.
    if (!observing_) return;
    engine::NotificationCenter::getInstance()->removeObserver(this, kReloadNotice);
    observing_ = false;
}
