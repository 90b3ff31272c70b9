/*
 * Answers the clan screens' shared questions about the leading actor and keeps their paged lists.
 * A page reply goes through accept, which stores the records and paging figures, and then reload,
 * which shows them. The two share loadingMore: accept reads it to choose between appending and
 * replacing, and reload clears it, so accept has to run first.
 */
#include "game/controller/ClanPages.h"

#include "Models/model/ClanMemberVO.h"
#include "Models/model/Country.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/Realm.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "game/controller/ScreenCommand.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/LabelCell.h"
#include "game/view/control/PlayerInfoCell.h"
#include "platform/GameLocalize.h"

namespace clan_pages {

namespace {

constexpr float kMessageSeconds = 1.5f;

}  // namespace

ClanMemberVO* myMembership() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    return actor ? actor->getClanMemberShip() : nullptr;
}

bool refusesEntry(int minRealm, const char* noCountryKey, const char* lowRealmKey, const char* memberKey) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    // Without an actor there is nothing to test, so entry is refused with no message shown.
    if (!actor) return true;
    // A country with id 0 counts as having none.
    if (!actor->getCountry() || actor->getCountry()->getId() == 0) {
        ce::showFailMsg(LOC_TEXT(noCountryKey), kMessageSeconds);
        return true;
    }
    if (!actor->getRealm() || actor->getRealm()->getId() < minRealm) {
        ce::showFailMsg(LOC_TEXT(lowRealmKey), kMessageSeconds);
        return true;
    }
    if (const ClanMemberVO* membership = actor->getClanMemberShip()) {
        ce::showInfoMsg(LOC_FORMAT(memberKey, membership->getClanName()), kMessageSeconds);
        return true;
    }
    return false;
}

PlayerInfoCell* playerRow(engine::TableViewCell* reused, const std::string& image, const std::string& name,
                          const std::string& level, int profession) {
    // The table also recycles "more" cells, so the cast gives null for one of those as well as for
    // an empty queue. A reused row still shows its former player, which is why the texts and
    // images below are all written again.
    auto* row = dynamic_cast<PlayerInfoCell*>(reused);
    if (!row) row = PlayerInfoCell::createWithTitles("", "", "");
    if (!row) return nullptr;
    row->getNameTL()->setString(name);
    row->getLevelTL()->setString(level);
    row->getProfeTL()->setString(GameUtil::getProfessionNameById(profession));
    if (GridTileItem* tile = row->getSpiritItem()) {
        tile->setContentImage(GameUtil::getActorSF(image));
        tile->setBorderImage(GameUtil::getDefaultBorderSP());
    }
    return row;
}

unsigned PagedRows::count() const { return records() ? records()->count() : 0; }

engine::Object* PagedRows::recordAt(unsigned idx) const {
    // The bound also covers missing records, whose count is 0, and the "more" row, whose index
    // equals the count.
    return idx < count() ? records()->objectAtIndex(idx) : nullptr;
}

engine::TableViewCell* PagedRows::moreCell(engine::TableViewCell* reused, const engine::Size& size) {
    auto* more = dynamic_cast<MoreCell*>(reused);
    return more ? more : MoreCell::create(size);
}

void PagedRows::reload(ce::CETableView* table) {
    if (!table) return;
    if (loadingMore) {
        table->reloadDataAndFix();
        loadingMore = false;
    } else {
        table->reloadData();
    }
}

void PagedRows::clear() {
    setRecords(nullptr);
    loadingMore = false;
    hasMore = false;
    totalCount = 0;
    currentPage = 0;
}

bool PagedRows::accept(GameServiceVO* envelope, const char* screen) {
    auto* page = envelope ? dynamic_cast<PaginationSupport*>(envelope->getResultData()) : nullptr;
    if (!page) {
        ScreenCommand::showMissingResult(screen, "its page of rows");
        return false;
    }
    totalCount = page->getTotalCount();
    currentPage = page->getCurrentPage();
    // With 10 rows loaded, page 2 of 3 bringing 10 more gives 20 records and, as 2 < 3, a 21st
    // cell for "more". Page 3 makes 3 < 3 false and that cell goes.
    hasMore = currentPage < page->getPageCount();
    // A copy, so that removing a handled row never writes into the reply's page.
    engine::Array* rows = engine::Array::create();
    if (loadingMore && records()) rows->addObjectsFromArray(records());
    if (page->getItems()) rows->addObjectsFromArray(page->getItems());
    setRecords(rows);
    return true;
}

}  // namespace clan_pages
