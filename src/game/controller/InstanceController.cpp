/*
 * Keeps the server's transmission points sorted in one array and derives from it the filtered
 * array that the table callbacks read by row index. Entering the page redraws from the kept
 * points, or sends the request while there are none; the reply passes through setState, which
 * filters, redraws and selects the first row in that order. The selected point is handed to the
 * detail controller, which draws it on its own page. Buying fitness is a separate chain of local
 * checks, a confirming alert, the request and, once a usable reply is in, local bookkeeping
 * followed by a redraw.
 */
#include "game/controller/InstanceController.h"

#include <algorithm>

#include "Models/model/ActorLevel.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/JsonAdapter.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "game/controller/InstanceDetailController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

namespace {

const char* const kTag = "InstanceController";
constexpr int kFirstMapType = 5;
constexpr int kSecondMapType = 6;
constexpr int kFitnessOption = 0;
constexpr int kFitnessPurchases = 4;  // the VIP effect that counts them
// Used both for the balance check before the request and for the deduction after it, so the two
// concern the same currency type.
constexpr int kGoldAndToken = 3;
constexpr float kMessageSeconds = 1.0f;
constexpr int kRightSide = 3;
const engine::Rgb kClosedColour{166, 166, 166};

// A reply that is no envelope gives -1, so the failure branches have a status to report without
// touching a null pointer.
int statusOf(GameServiceVO* envelope) { return envelope ? envelope->getStatus() : -1; }

// Without an actor or a level this is 0, which leaves open only the points that need level 0 or
// less.
int leadingLevel() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    return level ? level->getLevel() : 0;
}

bool isOpen(MapTransmissionPointVO* point, int level) { return level >= point->getMinActorLevel(); }

// Open points first, then those of the first map type, the lower level needed and
// the smaller serial code (byte by byte, a prefix first).
bool sortMapTransmissionPoints(const engine::Object* a, const engine::Object* b) {
    // The const is cast away because isOpen takes a non-const pointer; the comparison changes
    // neither object.
    auto* p = dynamic_cast<MapTransmissionPointVO*>(const_cast<engine::Object*>(a));
    auto* q = dynamic_cast<MapTransmissionPointVO*>(const_cast<engine::Object*>(b));
    // Objects of another class go behind the points and count as equal among themselves, which
    // keeps the strict ordering std::sort depends on.
    if (!p || !q) return p != nullptr && q == nullptr;
    const int level = leadingLevel();
    // Being open outweighs the map type. At level 30, a type 6 point needing 20 comes before a
    // type 5 point needing 40, although type 5 wins between two open points.
    if (isOpen(p, level) != isOpen(q, level)) return isOpen(p, level);
    const bool pFirst = p->getMapType() == kFirstMapType;
    const bool qFirst = q->getMapType() == kFirstMapType;
    if (pFirst != qFirst) return pFirst;
    if (p->getMinActorLevel() != q->getMinActorLevel()) return p->getMinActorLevel() < q->getMinActorLevel();
    return p->getMapSerialCode() < q->getMapSerialCode();
}

bool keeps(InstanceController::ccState state, MapTransmissionPointVO* point) {
    switch (state) {
        case InstanceController::kFirstKind: return point->getMapType() == kFirstMapType;
        case InstanceController::kSecondKind: return point->getMapType() == kSecondMapType;
        default: return true;
    }
}

// The new fitness from the basic result's text: a JSON integer, or a JSON text of
// one, within the int range. False for anything else.
bool readFitness(engine::Object* result, int& fitness) {
    const auto* text = dynamic_cast<const engine::String*>(result);
    Json::Value value;
    if (!text || !json::parse(text->str(), value)) return false;
    // Both 120 and "120" in the reply give 120; text that readInt refuses makes the whole result
    // false.
    if (json::isString(value)) return MyUtilities::readInt(json::asString(value), fitness);
    // The bool test keeps true and false from being taken for 1 and 0, whatever isInt answers for
    // them.
    if (!value.isInt() || value.isBool()) return false;
    fitness = value.asInt();
    return true;
}

InstanceDetailController* detailPage() { return ViewManager::getInstance()->getInstanceDetailController(); }

// The range check lets callers pass an index without knowing the count: index 0 of an empty list
// simply gives null.
MapTransmissionPointVO* pointAt(engine::Array* points, unsigned idx) {
    if (!points || idx >= points->count()) return nullptr;
    return dynamic_cast<MapTransmissionPointVO*>(points->objectAtIndex(idx));
}

}  // namespace

// The table is given plain pointers to this controller in init, so they are taken back here in
// case the view outlives it.
InstanceController::~InstanceController() { detachTable(); }

// Runs from unload and again from the destructor; a second pass finds no view or sets the same
// nulls again.
void InstanceController::detachTable() {
    InstanceView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(nullptr);
        view->getTableView()->setDelegate(nullptr);
    }
}

bool InstanceController::init() {
    if (!ScreenController::init()) return false;
    InstanceView* view = getView();
    if (view && view->getTableView()) {
        view->getTableView()->setDataSource(this);
        view->getTableView()->setDelegate(this);
    }
    if (view && view->getBuyFitnessButton()) {
        view->getBuyFitnessButton()->setTarget(this, MENU_FN(InstanceController::onBuyFitnessButtonTouched));
    }
    // Only the shown list starts out empty. The full list stays unset, which is what makes the
    // first onViewEnter send the request.
    setMtPoints(engine::Array::create());
    return true;
}

void InstanceController::unload() {
    // Detached before the base class unloads, while the view can still be reached through
    // getView().
    detachTable();
    ScreenController::unload();
}

void InstanceController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    engine::Array* all = getAllPoints();
    // An empty list is treated like one never fetched, so each opening asks again until the server
    // has sent at least one point.
    if (all && all->count() > 0) {
        refreshView();
        selectFirstItem();
    } else {
        getFBPoints();
    }
}

void InstanceController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Rebuilds the shown list without a filter, so the next onViewEnter can draw it directly and
    // starts with all kinds.
    setState(kAllKinds);
}

// ---- the list

void InstanceController::getFBPoints() {
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(InstanceController::getFBPointsResult),
                                SERVICE_FN(InstanceController::invokeServerFalut));
    service->getFBMapTransmissionPoints();
}

void InstanceController::getFBPointsResult(engine::Object* reply) {
    // Comes before the status check, so the loading message goes away on the refused path too.
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // A refused reply leaves both lists as they were; only an accepted one replaces them.
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        GameUtil::getInstance()->alertViewForOperateFail(statusOf(envelope));
        return;
    }
    // An accepted reply without a list counts as an empty one.
    auto* points = dynamic_cast<engine::Array*>(envelope->getResultData());
    points = points ? points : engine::Array::create();
    // Sorted once, on arrival: setState copies points in this order, so no filter has to sort
    // again.
    std::sort(points->begin(), points->end(), sortMapTransmissionPoints);
    setAllPoints(points);
    // Applies the filter in force to the new list and, if the page is running, redraws it.
    setState(state_);
}

// Filters from the full list, never from the shown one, so changing back to another kind needs no
// request. With types 5, 6, 6 kept, kSecondKind shows the last two in their existing order.
void InstanceController::setState(ccState state) {
    state_ = state;
    engine::Array* shown = engine::Array::create();
    for (MapTransmissionPointVO* point : engine::each<MapTransmissionPointVO>(getAllPoints())) {
        if (keeps(state, point)) shown->addObject(point);
    }
    setMtPoints(shown);
    InstanceView* view = getView();
    // Off screen only the list is rebuilt; onViewEnter draws it later.
    if (view && view->isRunning()) {
        refreshView();
        selectFirstItem();
    }
}

// Redraws the fitness bar and the rows but leaves the selection alone, so a fitness purchase does
// not switch the detail page to another point.
void InstanceController::refreshView() {
    InstanceView* view = getView();
    if (!view || !view->getParent()) return;
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    const int current = LeadingActorUtil::currentFitness();
    // Without a level the maximum is 0, and that value reaches both the bar and its title.
    const int maximum = level ? level->getFitness() : 0;
    if (ce::CEProgress* bar = view->getFitnessBar()) {
        bar->setProgressWithValue(static_cast<float>(current), static_cast<float>(maximum));
        bar->setTitle(engine::formatString("%d/%d", current, maximum));
    }
    if (view->getTableView()) view->getTableView()->reloadData();
}

// Both callers run refreshView first, so the rows already match the shown list when row 0 is
// marked.
void InstanceController::selectFirstItem() {
    InstanceView* view = getView();
    InstanceDetailController* detail = detailPage();
    MapTransmissionPointVO* first = pointAt(getMtPoints(), 0);
    if (view && view->getParent() && first) {
        if (view->getTableView()) view->getTableView()->setTouchedIdx(0, false);
        if (detail) detail->setMTPoint(first);
    } else if (detail) {
        // With no row to select, the detail page is cleared too, or it would go on showing a point
        // that is not in the list.
        detail->setMTPoint(nullptr);
    }
}

// ---- the table

unsigned InstanceController::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* points = getMtPoints();
    return points ? points->count() : 0;
}

engine::Size InstanceController::tableCellSizeForIndex(engine::TableView*, unsigned) { return engine::Size(178, 32); }

engine::TableViewCell* InstanceController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = dynamic_cast<SingleLineInfoCell*>(table ? table->dequeueCell() : nullptr);
    if (!cell) cell = SingleLineInfoCell::create();
    MapTransmissionPointVO* point = pointAt(getMtPoints(), idx);
    if (!cell || !point) return cell;
    engine::Rgb colour = kClosedColour;
    if (isOpen(point, leadingLevel())) {
        colour = GameUtil::getGradeColor(point->getMapType() == kFirstMapType ? 3 : 4);
    }
    // Texts and colours are set on each call, because a dequeued cell still carries those of the
    // row it showed before.
    cell->getLeftTL()->setString(point->getMapSerialName());
    cell->getRightTL()->setString(point->getLevelRange());
    cell->getLeftTL()->setColor(colour);
    cell->getRightTL()->setColor(colour);
    return cell;
}

void InstanceController::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    MapTransmissionPointVO* point = cell ? pointAt(getMtPoints(), cell->getIdx()) : nullptr;
    InstanceDetailController* detail = detailPage();
    if (!point || !detail) return;
    DialogView* view = detail->getView();
    // Pushed before the point is set, since the detail controller redraws only a view that has a
    // parent. A page already there is not pushed twice.
    if (view && !view->getParent()) TMView::getInstance()->pushView(view, kRightSide);
    detail->setMTPoint(point);
    // Closes an article or mercenary opened from the detail's grids.
    TMView::getInstance()->popToRootView(kRightSide, true);
}

// ---- buying fitness

void InstanceController::onBuyFitnessButtonTouched(engine::Object*) { checkAndFillFitness(); }

void InstanceController::checkAndFillFitness() {
    // Full fitness ends here with a message, before the remaining purchases or the price are
    // looked at.
    if (LeadingActorUtil::currentFitness() >= LeadingActorUtil::maxFitness()) {
        ce::showInfoMsg(LOC_TEXT("VC_ROLEINFO_002"), kMessageSeconds);
        return;
    }
    const int remaining = LeadingActorUtil::getRemainCountByEffect(kFitnessPurchases);
    if (remaining < 1) return;
    const long long price = LeadingActorUtil::currentBuyFitnessPrice();
    ce::showAlert(LOC_FORMAT("VC_ROLEINFO_003", price, remaining), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"), this,
                  ALERT_FN(InstanceController::fillFitnessAlertHandler));
}

void InstanceController::fillFitnessAlertHandler(ce::CEAlertPrompt*, int index) {
    // Index 1 alone goes on to the purchase; any other answer leaves everything unchanged.
    if (index == 1) fillFitness();
}

void InstanceController::fillFitness() {
    // Read afresh instead of being carried over from the alert, so the balance is compared with
    // the price at the moment of sending. A balance equal to the price is enough.
    const long long price = LeadingActorUtil::currentBuyFitnessPrice();
    if (LeadingActorUtil::getCurrencyAmountByType(kGoldAndToken) < price) {
        GameUtil::getInstance()->alertViewForGoldNotEnough();
        return;
    }
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(InstanceController::fillFitnessResult),
                                SERVICE_FN(InstanceController::invokeServerFalut));
    service->buyFitness(kFitnessOption);
}

void InstanceController::fillFitnessResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (!GameUtil::getInstance()->checkStatus(envelope)) {
        const int status = statusOf(envelope);
        // Two refusals have their own text, 8043 for the currency and 8020 for the purchase count;
        // other statuses go to the general failure alert.
        if (status == kStatusGoldShort) {
            ce::showFailMsg(LOC_TEXT("S_NOTENOUGH_GOLD"), kMessageSeconds);
        } else if (status == kStatusNoPurchaseLeft) {
            ce::showFailMsg(LOC_TEXT("VC_ROLEINFO_005"), kMessageSeconds);
        } else {
            GameUtil::getInstance()->alertViewForOperateFail(status);
        }
        return;
    }
    int fitness = 0;
    if (!readFitness(envelope->getResultData(), fitness)) {
        // Accepted without the new fitness: a failure, nothing paid or counted.
        engine::androidLog(engine::kLogError, kTag, "the fitness reply holds no number");
        ce::showFailMsg(LOC_TEXT("U_GAME_OPERATE_FAIL"), kMessageSeconds);
        return;
    }
    ce::showSucMsg(LOC_TEXT("VC_ROLEINFO_004"), kMessageSeconds);
    // The reply brings only the new fitness, so currency and purchase count are adjusted locally.
    // The price is read before addVIPEffectCount runs, while this purchase is not yet counted.
    LeadingActorUtil::consumeCurrency(LeadingActorUtil::currentBuyFitnessPrice(), kGoldAndToken);
    LeadingActorUtil::updateFitness(fitness);
    LeadingActorUtil::addVIPEffectCount(1, kFitnessPurchases);
    refreshView();
}

// Shared by the list request and the purchase. A fault that is not a string is reported with a
// null text.
void InstanceController::invokeServerFalut(engine::Object* fault) {
    const auto* text = dynamic_cast<const engine::String*>(fault);
    GameUtil::getInstance()->alertViewForNetworkError(text ? text->getCString() : nullptr);
}
