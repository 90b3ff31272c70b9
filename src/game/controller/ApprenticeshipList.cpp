/*
 * Runs one list through a visit: entering registers the reply handlers and has the subclass send
 * its request, the accepted reply replaces the rows, and refreshView redraws the info line and the
 * table from them. The table callbacks read the same rows through relationAt, so an index without
 * a relation yields nothing to show or touch.
 */
#include "game/controller/ApprenticeshipList.h"

#include "Models/model/ActorApprenticesVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/Profession.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/ActorOptionUtil.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"

bool ApprenticeshipList::init() {
    if (!PlayerTableController::init()) return false;
    setActorApprenticeshipVOs(engine::Array::create());
    return true;
}

void ApprenticeshipList::onViewEnter(CEEvent* event) {
    PlayerTableController::onViewEnter(event);
    ce::showLoadingMsg("");
    // The handlers are registered before the subclass sends, so that the reply to this visit's
    // request finds them.
    requests_.listen(
        nullptr, [this](engine::Object*, engine::Object* reply) { listResult(reply); },
        [this](engine::Object*, engine::Object* error) { invokeServerFalut(error); });
    sendRequest();
}

void ApprenticeshipList::onViewExit(CEEvent* event) {
    PlayerTableController::onViewExit(event);
    setActorApprenticeshipVOs(nullptr);
    // The touched row is an index into the rows just dropped, so it goes with them.
    setTouchedIdx(-1, false);
}

void ApprenticeshipList::listResult(engine::Object* reply) {
    GameServiceVO* envelope = ScreenCommand::acceptedReply(reply);
    // Without a shown table the reply ends here, so the rows emptied by onViewExit are not filled
    // again.
    if (!envelope || !shownTable()) return;
    auto* lists = dynamic_cast<ActorApprenticesVO*>(envelope->getResultData());
    if (!lists) {
        ScreenCommand::showMissingResult("ApprenticeshipList", "its lists");
        return;
    }
    setActorApprenticeshipVOs(lists->getApprentices());
    refreshView();
    // Runs last, so a subclass hook finds the new rows set and already drawn.
    listArrived(lists);
}

void ApprenticeshipList::invokeServerFalut(engine::Object* error) { ScreenCommand::showNetworkError(error); }

void ApprenticeshipList::refreshView() {
    ce::CETableView* table = shownTable();
    if (!table) return;
    engine::Array* rows = getActorApprenticeshipVOs();
    if (ce::CELabelTTFStroke* info = infoLabel()) info->setString(infoLine(rows ? rows->count() : 0));
    table->reloadDataAndFix();
    setTouchedIdx(-1, false);
}

ActorApprenticeship* ApprenticeshipList::relationAt(unsigned idx) const {
    // The bounds check matters because a cell can still carry an index from before a row was
    // removed.
    engine::Array* rows = getActorApprenticeshipVOs();
    if (!rows || idx >= rows->count()) return nullptr;
    auto* row = dynamic_cast<ActorApprenticeshipVO*>(rows->objectAtIndex(idx));
    return row ? row->getApprenticeship() : nullptr;
}

unsigned ApprenticeshipList::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* rows = getActorApprenticeshipVOs();
    return rows ? rows->count() : 0;
}

engine::Size ApprenticeshipList::tableCellSizeForIndex(engine::TableView*, unsigned) {
    return engine::Size(kRowWidth, kRowHeight);
}

void ApprenticeshipList::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    ActorApprenticeship* relation = cell ? relationAt(cell->getIdx()) : nullptr;
    // The menu gets the relation itself together with the side's option type, which decides what
    // it offers for the row.
    if (relation) ActorOptionUtil::getInstance()->showRoleOptionWithType(optionType(), relation);
}

void apprenticeship_rows::fill(PlayerInfoCell* row, ActorApprenticeship* relation, const char* levelKey) {
    ActorBean* actor = relation ? relation->getActor() : nullptr;
    // Without a relation or its player nothing is written and the row keeps the texts it had.
    if (!row || !actor) return;
    row->getNameTL()->setString(actor->getName());
    row->getLevelTL()->setString(LOC_FORMAT(levelKey, actor->getLevel()));
    Profession* profession = actor->getProfession();
    row->getProfeTL()->setString(profession ? profession->getName() : std::string());
    row->getSpiritItem()->setContentImage(GameUtil::getActorSF(actor->getImage()));
    row->getSpiritItem()->setBorderImage(GameUtil::getDefaultBorderSP());
}
