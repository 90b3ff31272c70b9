/*
 * Draws one attribute row of one figure, sends raises and cooldown payments to the server, and
 * books the replies in the local game data. The table kCosts drives the three steps that deal with
 * prices: drawing them, checking them against the balances and taking them after a success. A
 * raise runs from the button through upgradeCultivation to upgradeCultivationResult. The figure
 * and row travel with the request, because the two members may be replaced or cleared before the
 * reply arrives. Balances and cooldown change only once a reply has been accepted.
 */
#include "game/controller/CultivationDetailController.h"

#include <charconv>
#include <cstdint>

#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/CultivationController.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ItemLabel.h"
#include "platform/GameLocalize.h"
#include "services/GameService.h"

namespace {

constexpr float kShortSeconds = 1.0f;
constexpr float kRefusedSeconds = 1.5f;

// One currency a raise is paid in: its type for LeadingActorUtil, the getter of its price in a
// row, and the text shown when the balance is too low. The member pointer lets the loops read any
// of the prices through the same expression.
struct Cost {
    int currency;
    int (CultivationVO::*cost)() const;
    const char* shortKey;
};
// The order is tied to the label arrays in refreshView: entry 1, honour, is drawn in Cost2IL and
// Currency2IL. It also decides which shortage is reported first when several balances are too low.
const Cost kCosts[CultivationDetailView::kCosts] = {
    {LeadingActorUtil::kCurrencyMoney, &CultivationVO::getMoneyCost, "S_NOTENOUGH_MONEY"},
    {LeadingActorUtil::kCurrencyHonor, &CultivationVO::getHonorCost, "S_NOTENOUGH_HONOUR"},
    {LeadingActorUtil::kCurrencyNectar, &CultivationVO::getNectarCost, "S_NOTENOUGH_NECTAR"},
};

// The statuses of a raise that have a text of their own.
const char* refusalKey(int status) {
    // A status without an entry gives null, and upgradeCultivationResult then leaves the reply to
    // ScreenCommand::acceptedResult.
    switch (status) {
        case 8080: return "VC_CULTIVATIONDETAIL_009";
        case 8024: return "VC_CULTIVATIONDETAIL_010";
        case 8022: return "S_NOTENOUGH_MONEY";
        case 8074: return "S_NOTENOUGH_NECTAR";
        default: return nullptr;
    }
}

const char* describeKey(const std::string& type) {
    if (type == "ATTACK") return "VC_CULTIVATIONDETAIL_001";
    if (type == "DEFENCE") return "VC_CULTIVATIONDETAIL_002";
    if (type == "HP") return "VC_CULTIVATIONDETAIL_003";
    if (type == "MP") return "VC_CULTIVATIONDETAIL_004";
    // An unknown type gives null, and refreshView then leaves the description label as it was.
    return nullptr;
}

bool isOwnFigure(FigureVO* figure) {
    if (!figure) return false;
    // Mercenaries are matched by id, and the type test comes first so that the id of another kind
    // of figure is not looked up among them.
    return GameUtil::isMyself(figure) ||
           (dynamic_cast<ActorMercenaryVO*>(figure) && GameUtil::isMyMercenary(figure->getId()));
}

// The whole number a reply's text holds (a JSON number or a quoted one); false for
// anything else.
bool wholeNumber(const engine::Object* text, int64_t& value) {
    const auto* string = dynamic_cast<const engine::String*>(text);
    if (!string) return false;
    std::string s = string->getCString();
    // Only blanks outside the quotes are dropped. A blank inside them stays and makes the parse
    // below fail.
    const auto blank = [](char ch) { return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    size_t start = 0;
    while (start < s.size() && blank(s[start])) ++start;
    s = s.substr(start);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    if (s.empty()) return false;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "25" with or without quotes gives 25, while 2.5, 12x, -3 and
    // a number too large for 64 bits are refused. After 12x value already holds 12, so a caller
    // may read it only when the result is true.
    return error == std::errc() && end == s.data() + s.size() && value >= 0;
}

ActorCultivationVO* partyRecord() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (!actor) return nullptr;
    // A leading actor without a record gets an empty one, so callers can store a cooldown at once.
    // Null comes back only if there is no leading actor or no record could be made.
    if (!actor->getCultivation()) actor->setCultivation(JsonObject::createEmpty<ActorCultivationVO>());
    return actor->getCultivation();
}

}  // namespace

bool CultivationDetailController::init() {
    if (!ScreenController::init()) return false;
    CultivationDetailView* view = getView();
    if (!view) return true;
    view->getCultivationBtn()->setTarget(this, MENU_FN(CultivationDetailController::onCultivationButtonTouched));
    return true;
}

void CultivationDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void CultivationDetailController::onViewExit(CEEvent* event) {
    ScreenController::onViewExit(event);
    // Both records are let go with the page. A raise still under way is not affected, since its
    // context array holds its own figure and row.
    figure_.set(nullptr);
    cultivation_.set(nullptr);
}

void CultivationDetailController::setCultivation(CultivationVO* row, FigureVO* figure) {
    // The figure is stored before the redraw, which needs it to decide whether the own parts are
    // visible. The one-argument overload only stores the row, so this method draws once.
    figure_.set(figure);
    setCultivation(row);
    refreshView();
}

void CultivationDetailController::refreshView() {
    CultivationDetailView* view = getView();
    if (!view || !view->getParent()) return;
    // Visibility is settled before the row is tested, so the own parts follow the figure even when
    // there is no row to draw.
    view->setOwnPartsVisible(isOwnFigure(getFigure()));
    CultivationVO* row = getCultivation();
    if (!row) return;
    // Both arrays are indexed together with kCosts, so a change of order in one has to be made in
    // all three.
    ItemLabel* costs[] = {view->getCost1IL(), view->getCost2IL(), view->getCost3IL()};
    ItemLabel* balances[] = {view->getCurrency1IL(), view->getCurrency2IL(), view->getCurrency3IL()};
    for (int i = 0; i < CultivationDetailView::kCosts; ++i) {
        costs[i]->setString(std::to_string((row->*kCosts[i].cost)()));
        balances[i]->setString(std::to_string(LeadingActorUtil::getCurrencyAmountByType(kCosts[i].currency)));
    }
    if (const char* key = describeKey(row->getType())) {
        view->getUpDescribeTL()->setString(LOC_FORMAT(key, row->getLevel(), row->getValue()));
    }
    view->getDownDescribeTL()->setString(LOC_TEXT("VC_CULTIVATIONDETAIL_005") +
                                         GameUtil::getRealmNameById(row->getNextActorRealm()));
}

// ---- raising

void CultivationDetailController::onCultivationButtonTouched(engine::Object*) {
    CultivationVO* row = getCultivation();
    FigureVO* figure = getFigure();
    if (!row || !figure) return;
    // Nothing is sent if any one price is not covered; a balance equal to the price is enough.
    for (const Cost& cost : kCosts) {
        const int64_t price = (row->*cost.cost)();
        if (LeadingActorUtil::getCurrencyAmountByType(cost.currency) < price) {
            ce::showFailMsg(LOC_TEXT(cost.shortKey), kShortSeconds);
            return;
        }
    }
    // The player's own figure is sent as 0, a mercenary as its id.
    const int amid = GameUtil::isMyself(figure) ? 0 : figure->getId();
    upgradeCultivation(row->getType().c_str(), amid);
}

void CultivationDetailController::upgradeCultivation(const char* type, int amid) {
    // The result handler reads this array by position: the figure at 0, the row at 1. The button
    // handler has already made sure that neither is null.
    engine::Array* context = engine::Array::create();
    context->addObject(getFigure());
    context->addObject(getCultivation());
    ce::showLoading();
    requests_.listen(
        context,
        [this](engine::Object* kept, engine::Object* reply) {
            auto* sent = static_cast<engine::Array*>(kept);
            upgradeCultivationResult(static_cast<FigureVO*>(sent->objectAtIndex(0)),
                                     static_cast<CultivationVO*>(sent->objectAtIndex(1)), reply);
        },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->upgradeCultivation(type ? type : "", amid);
}

void CultivationDetailController::upgradeCultivationResult(FigureVO* figure, CultivationVO* row,
                                                           engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    // These refusals can still come after the local check has passed, because the server decides
    // on its own figures. A reply that is no envelope gives no key and goes on to acceptedResult.
    if (const char* key = envelope ? refusalKey(envelope->getStatus()) : nullptr) {
        ce::removeMsg();
        ce::showFailMsg(LOC_TEXT(key), kRefusedSeconds);
        return;
    }
    auto* result =
        ScreenCommand::acceptedResult<ActorCultivationVO>(reply, "CultivationDetailController", "its cultivation");
    if (!result) return;
    // The player's record is replaced as a whole, which brings the new cooldown with it. A
    // mercenary keeps its record object and takes over just the four attribute rows.
    if (GameUtil::isMyself(figure)) {
        if (LeadingActorVO* actor = GameData::getInstance()->getLeadingActor()) actor->setCultivation(result);
    } else if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure)) {
        if (!mercenary->getCultivation()) {
            mercenary->setCultivation(JsonObject::createEmpty<ActorMercenaryCultivationVO>());
        }
        FigureCultivationVO* own = mercenary->getCultivation();
        own->setAttack(result->getAttack());
        own->setDefence(result->getDefence());
        own->setHP(result->getHP());
        own->setMP(result->getMP());
        // The cooldown belongs to the party, so after a mercenary's raise it is stored on the
        // leading actor's record.
        if (ActorCultivationVO* party = partyRecord()) party->setCooldown(result->getCooldown());
    }
    // The prices come from the row the request was sent for, not from the rows just received,
    // which already carry the prices of the following step.
    for (const Cost& cost : kCosts) LeadingActorUtil::consumeCurrency((row->*cost.cost)(), cost.currency);
    // This has to follow the taking of the costs, or the balance labels would show the old
    // amounts.
    refreshView();
    if (CultivationController* list = ViewManager::getInstance()->cachedCultivationController()) list->refreshView();
}

// ---- ending the cooldown

void CultivationDetailController::finishCultivationCD() {
    const InitialBean* bean = GameData::getInstance()->getInitialBean();
    // Without the bean the cost counts as 0 and the request goes out with any balance that is not
    // negative. This figure serves only the check; the amount taken later is the one in the reply.
    const int64_t cost = bean ? bean->getCultivationCooldownCost() : 0;
    if (LeadingActorUtil::getCurrencyAmountByType(LeadingActorUtil::kCurrencyGoldAndToken) < cost) {
        GameUtil::getInstance()->alertViewForGoldNotEnough();
        return;
    }
    ce::showLoading();
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { finishCultivationCDResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    GameService::getInstance()->finishCultivationCD();
}

void CultivationDetailController::finishCultivationCDResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    int64_t spent = 0;
    if (!envelope) return;
    // A reply without a readable amount leaves both the gold and the cooldown untouched.
    if (!wholeNumber(envelope->getResultData(), spent)) {
        ScreenCommand::showMissingResult("CultivationDetailController", "the gold spent");
        return;
    }
    LeadingActorUtil::consumeCurrency(spent, LeadingActorUtil::kCurrencyGoldAndToken);
    if (ActorCultivationVO* party = partyRecord()) party->setCooldown(0);
}

void CultivationDetailController::invokeServerFalut(engine::Object* error) {
    ce::removeMsg();
    ScreenCommand::showNetworkError(error);
}
