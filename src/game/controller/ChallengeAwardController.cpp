/*
 * Lays out prizes by rank as table rows. setRankingPrizes keeps the dictionary and derives a list
 * of rank and awards from it; the table callbacks read only that list. Since setting prizes does
 * not redraw the table, they are to be set before the view enters, where the rows are reloaded.
 */
#include "game/controller/ChallengeAwardController.h"

#include <string>

#include "Models/model/AcquisitionVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Array.h"
#include "game/controller/ChallengePrizes.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/view/ChallengeAwardViewCell.h"
#include "platform/GameLocalize.h"

namespace {

const engine::Size kRowSize(338, 44);

}  // namespace

ChallengeAwardController::~ChallengeAwardController() { detachTable(); }

void ChallengeAwardController::detachTable() {
    ChallengeAwardView* view = getView();
    if (view && view->getTableView()) view->getTableView()->setDataSource(nullptr);
}

bool ChallengeAwardController::init() {
    if (!ScreenController::init()) return false;
    ChallengeAwardView* view = getView();
    // The table is required here: without it init fails, and the later methods can count on a
    // view.
    if (!view || !view->getTableView()) return false;
    view->getTableView()->setDataSource(this);
    return true;
}

void ChallengeAwardController::unload() {
    detachTable();
    ScreenController::unload();
}

void ChallengeAwardController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    if (getView()->getTableView()) getView()->getTableView()->reloadData();
}

void ChallengeAwardController::setRankingPrizes(engine::Dictionary* prizes) {
    // The dictionary is kept first because ranks_ holds plain pointers to its arrays; they are
    // valid only as long as it holds them. Both must change together, so the old pairs are cleared
    // at once.
    rankingPrizes_.set(prizes);
    ranks_.clear();
    for (const auto& rank : challenge_prizes::byNumber(prizes, "ChallengeAwardController")) ranks_.push_back(rank);
}

unsigned ChallengeAwardController::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(ranks_.size());
}

engine::Size ChallengeAwardController::tableCellSizeForIndex(engine::TableView*, unsigned) { return kRowSize; }

engine::TableViewCell* ChallengeAwardController::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* reused = table ? table->dequeueCell() : nullptr;
    auto* row = dynamic_cast<ChallengeAwardViewCell*>(reused);
    if (!row) row = ChallengeAwardViewCell::create();
    if (!row || idx >= ranks_.size()) return row;
    // The index is a position in the list, not a rank. Example: with ranks 1 and 3 present, index
    // 1 shows rank 3.
    const auto& [rank, awards] = ranks_[idx];
    row->getRankNumTL()->setString(LOC_FORMAT("VC_CHALLENGE_008", rank));
    std::vector<std::string> texts;
    for (engine::Object* object : *awards) {
        auto* award = dynamic_cast<AcquisitionVO*>(object);
        // The first element of another kind ends the list; the awards before it are still shown.
        if (!award) break;
        texts.push_back(addition::acquisition::getNameAndAmountDesc(award));
    }
    // Set even when no text was collected, so a reused row does not keep the awards of the rank it
    // showed before.
    row->setAwardTL(texts);
    return row;
}
