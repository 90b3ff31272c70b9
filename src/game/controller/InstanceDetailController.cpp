/*
 * Draws the transmission point last handed over and starts the walk to its instance NPC. Setting a
 * point and entering the page both end in refreshView, which draws only while the view has a
 * parent, so a point set earlier appears on entry. Each redraw with a point builds new grids, and
 * the tile callbacks compare the calling grid with the remembered mercenary grid to tell whether a
 * tile holds a mercenary or an article. Transmitting checks the level, sets the nonstop flag,
 * starts the walk and closes the screens.
 */
#include "game/controller/InstanceDetailController.h"

#include <algorithm>

#include "Models/model/ActorLevel.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/StringFormat.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/MercenaryFeatureController.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/SortUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MercenaryFeatureView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"

namespace {

constexpr int kRightSide = 3;
constexpr int kGridColumns = 4;
constexpr int kGridGap = 4;
constexpr float kLevelMessageSeconds = 1.5f;
// The instance NPC of each main city and the dialog action that offers the jump.
constexpr int kInstanceAction = 18;
struct CityNpc {
    const char* city;
    int npc;
};
// A city is matched by its text; one that is not listed here starts no walk.
const CityNpc kInstanceNpcs[] = {{"chaoge", 35}, {"xiqi", 36}};

// Higher mercenary id first; lower article id first.
bool sortInstanceMercenaries(const engine::Object* a, const engine::Object* b) {
    auto* p = dynamic_cast<const MercenaryBasicVO*>(a);
    auto* q = dynamic_cast<const MercenaryBasicVO*>(b);
    // Ids 12, 40 and 7 come out as 40, 12, 7. An object of another class counts as id 0 and so
    // falls behind the positive ids.
    return (p ? p->getId() : 0) > (q ? q->getId() : 0);
}

bool sortInstanceDroppings(const engine::Object* a, const engine::Object* b) {
    auto* p = dynamic_cast<const ArticleBasicVO*>(a);
    auto* q = dynamic_cast<const ArticleBasicVO*>(b);
    // The reverse of the mercenary order: 12, 40 and 7 become 7, 12, 40, and an object of another
    // class, as id 0, comes before the positive ids.
    return (p ? p->getId() : 0) < (q ? q->getId() : 0);
}

int leadingLevel() {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    // Level 0 stands for a missing actor or level, so the transmit check then refuses any point
    // that needs level 1 or more.
    return level ? level->getLevel() : 0;
}

}  // namespace

bool InstanceDetailController::init() {
    if (!ScreenController::init()) return false;
    InstanceDetailView* view = getView();
    if (view && view->getButton()) {
        view->getButton()->setTarget(this, MENU_FN(InstanceDetailController::onTransmitButtonTouched));
    }
    return true;
}

void InstanceDetailController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    refreshView();
}

void InstanceDetailController::setMTPoint(MapTransmissionPointVO* point) {
    // Stored before the redraw, which reads the point back through getMTPoint, and stored even
    // when the view is detached and nothing is drawn.
    mtPoint_.set(point);
    refreshView();
}

void InstanceDetailController::refreshView() {
    InstanceDetailView* view = getView();
    if (!view || !view->getParent()) return;
    MapTransmissionPointVO* point = getMTPoint();
    if (!point) {
        view->getConsumeLabel()->setString("");
        view->setBossName("");
        // The last point's mercenaries go with it, as its drops do.
        mercenaryGrid_ = nullptr;
        view->setFallMercenaryGTL(nullptr);
        view->getFallObjGTL()->clear();
        // The button follows the point: disabled here, enabled again at the end of a redraw that
        // has one.
        if (view->getButton()) view->getButton()->setEnabled(false);
        return;
    }
    view->getConsumeLabel()->setString(engine::formatString("%s %d", point->getKey().c_str(), point->getAmount()));
    view->setBossName(point->getBoss());
    auto grid = [this](engine::Array* items, ComesFirst comesFirst) {
        // Sorts the point's own array in place, not a copy, so the order stays with the point and
        // later redraws find it already sorted.
        std::sort(items->begin(), items->end(), comesFirst);
        // Rounds up to whole rows: 5 items give (5 + 3) / 4 = 2. No items give 0, which the max
        // below raises to 1, so an empty list still yields a grid.
        const int rows = static_cast<int>((items->count() + kGridColumns - 1) / kGridColumns);
        GridTile* made = GridTile::create(this, std::max(rows, 1), kGridColumns, kGridGap, kGridGap);
        if (made) made->setGridData(items);
        return made;
    };
    engine::Array* mercenaries = point->getMercenaries();
    // No mercenaries means no grid at all, unlike the drops, which get an empty one. The pointer
    // is then null, and the tile callbacks have to allow for that.
    mercenaryGrid_ = mercenaries && mercenaries->count() > 0 ? grid(mercenaries, sortInstanceMercenaries) : nullptr;
    view->setFallMercenaryGTL(mercenaryGrid_);
    engine::Array* droppings = point->getDroppings();
    dropGrid_ = grid(droppings ? droppings : engine::Array::create(), sortInstanceDroppings);
    view->setFallObjGTL(dropGrid_);
    if (view->getButton()) view->getButton()->setEnabled(true);
}

// ---- the grids

engine::SpriteFrame* InstanceDetailController::gridTileItemContnet(GridTile* grid, GridTileItem* item) {
    engine::Object* data = item ? item->getData() : nullptr;
    // The grid itself is tested first because mercenaryGrid_ may be null; a null grid would
    // otherwise match it and be read as mercenaries.
    if (grid && grid == mercenaryGrid_) {
        auto* mercenary = dynamic_cast<MercenaryBasicVO*>(data);
        return mercenary ? addition::role::getImage(mercenary) : nullptr;
    }
    auto* article = dynamic_cast<ArticleBasicVO*>(data);
    return article ? addition::article::getContentSF(article) : nullptr;
}

engine::SpriteFrame* InstanceDetailController::gridTileItemBorder(GridTile* grid, GridTileItem* item) {
    engine::Object* data = item ? item->getData() : nullptr;
    // The same choice as for the tile's content, so picture and border come from the same kind of
    // record.
    if (grid && grid == mercenaryGrid_) {
        auto* mercenary = dynamic_cast<MercenaryBasicVO*>(data);
        return mercenary ? addition::role::getBorderImage(mercenary) : nullptr;
    }
    auto* article = dynamic_cast<ArticleBasicVO*>(data);
    return article ? addition::article::getBorderSF(article) : nullptr;
}

// Tiles of both grids carry no text.
std::string InstanceDetailController::gridTileItemLabel(GridTile*, GridTileItem*) { return std::string(); }

void InstanceDetailController::gridTileItemTouched(GridTile* grid, GridTileItem* item) {
    engine::Object* data = item ? item->getData() : nullptr;
    ViewManager* screens = ViewManager::getInstance();
    // A tile of the mercenary grid whose data is no mercenary falls through to the article part,
    // where the next cast decides.
    if (auto* mercenary = grid == mercenaryGrid_ ? dynamic_cast<MercenaryBasicVO*>(data) : nullptr) {
        MercenaryFeatureController* feature = screens->getMercenaryFeatureController();
        auto* view = feature ? dynamic_cast<MercenaryFeatureView*>(feature->getView()) : nullptr;
        if (!view) return;
        TMView::getInstance()->pushView(view, kRightSide);
        view->getTextScrollView()->setText(mercenary->getDescription());
        return;
    }
    auto* article = dynamic_cast<ArticleBasicVO*>(data);
    // The tile holds only the basic record, so the full definition is looked up by id. If there is
    // none, detail becomes null as well and the touch ends without opening a page.
    ArticleVO* definition = article ? GameDB::getInstance()->getArticleById(article->getId()) : nullptr;
    ArticleDetailController* detail = definition ? screens->getArticleDetailController() : nullptr;
    if (!detail) return;
    detail->setArticle(definition);
    DialogView* view = detail->getView();
    // A detail page that already has a parent is not pushed again; it only receives the new
    // article.
    if (view && !view->getParent()) TMView::getInstance()->pushView(view, kRightSide);
}

// ---- transmit

void InstanceDetailController::onTransmitButtonTouched(engine::Object*) {
    MapTransmissionPointVO* point = getMTPoint();
    if (!point) return;
    // A point needing level 30 refuses level 29 with a message and accepts 30. The refusal comes
    // before the flag, the walk and the dismissal, so the screens stay open.
    if (leadingLevel() < point->getMinActorLevel()) {
        ce::showInfoMsg(LOC_TEXT("VC_INSTANCE_DETAIL_001"), kLevelMessageSeconds);
        return;
    }
    GameData::getInstance()->setNonstopFB(true);
    const std::string city = LeadingActorUtil::getNearestMainCityMapId1();
    for (const CityNpc& npc : kInstanceNpcs) {
        if (city == npc.city) LeadingActorUtil::gotoNearestCityNpc(npc.city, npc.npc, kInstanceAction);
    }
    // Runs after the loop whether or not a city matched, so the screens close in either case.
    TMView::getInstance()->dismiss();
}
