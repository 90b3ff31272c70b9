/*
 * Builds the extended info dialog: an outer view with tab strip and background, and four separate
 * pages in the namespace inner. The basic page is handed its figure through refreshByFigure, the
 * state and fortune pages read the leading actor's data when they enter, and the title page asks
 * GameService and fills its table in myTitlesResult. The two table pages are data source and
 * delegate of their own tables and detach themselves when destroyed. Their row methods check index
 * and type again, because they read the list anew on each call.
 */
#include "game/view/RoleExtInfoView.h"

#include <string>

#include "Models/model/ActorInfoVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/Country.h"
#include "Models/model/EffectState.h"
#include "Models/model/FigureState.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/Title.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/ScreenCommand.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ControlParts.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/SelectTableViewCell.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"

using engine::Point;
using engine::Size;
using namespace control_parts;

namespace {

constexpr int kTabSpace = -4;
constexpr float kCaptionSize = 11;
const Size kShortValueSize(48, 16);
const Size kLongValueSize(104, 16);
const Size kFortuneValueSize(100, 16);
const Size kPageSize(160, 210);
const Size kStatePageSize(164, 216);
// The row is 2 higher than the background below, which leaves a gap between neighbouring rows.
const Size kStateRowSize(160, 42);
const Size kStateBackgroundSize(160, 40);
constexpr float kTitleRowHeight = 30;
// An effect that stays until it is removed: its remain value is no count-down.
constexpr int kUntilRemoved = 4;

ce::CELabelTTFStroke* addCaption(engine::Node* parent, const std::string& key, const Point& at,
                                 const Point& anchor = kBottomLeft) {
    return addLabel(parent, LOC_TEXT(key), kCaptionSize, kCaption, at, anchor);
}

ItemLabel* addValue(engine::Node* parent, const Size& size, const Point& at, const Point& anchor = kBottomLeft) {
    ItemLabel* value = ItemLabel::createWithSize(size);
    if (value) EngineUtil::addChildToParent(value, parent, at, anchor);
    return value;
}

// The name argument is evaluated before the call, so a caller with a null object must guard its
// own getName, as refreshByFigure does.
std::string orNone(const std::string& name, bool present) {
    return present ? name : LOC_TEXT("VC_ROLEEXTINFO_012");
}

// Gives null for a null entry as well as for one that is no FigureState, so callers need a single
// test.
EffectState* effectOf(engine::Object* entry) {
    auto* state = dynamic_cast<FigureState*>(entry);
    return state ? state->getState() : nullptr;
}

// The effect must not be null. A remain value that counts down is divided by 1000 before it is
// formatted: 90000 reaches toTimeString as 90. For the lasting kind the value goes into the
// localized text undivided.
std::string timeText(const EffectState* effect) {
    if (effect->getDurationType() == kUntilRemoved) return LOC_FORMAT("VC_ROLEEXTINFO_016", effect->getRemain());
    return MyUtilities::toTimeString(effect->getRemain() / 1000, ":");
}

// Looked up on each call and not kept, so the state page follows a replaced list. Null means there
// is no leading actor or that it has no states; the callers treat it as an empty list.
engine::Array* leadingStates() {
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    return actor ? actor->getStates() : nullptr;
}

}  // namespace

bool RoleExtInfoView::init() {
    if (!DialogViewM::init()) return false;
    const Size size = getContentSize();
    tabBar_ = ce::createVerRightTabBar(ce::TabTitleList{LOC_TEXT("TABBAR_013"), LOC_TEXT("TABBAR_014"),
                                                        LOC_TEXT("TABBAR_015"), LOC_TEXT("TABBAR_016")});
    if (!tabBar_) return false;
    tabBar_->setItemSpace(kTabSpace);
    // Anchored by its top right corner 4 beyond the dialog's right edge: for a 210 x 256 dialog
    // that is the point (214, 220).
    EngineUtil::addChildToParent(tabBar_, this, Point(size.width + 4, size.height - 36), Point(1, 1));
    EngineUtil::addChildToParent(EngineUtil::spriteOrEmpty("bg_rect_001.png"), this,
                                 Point(size.width / 2 - 10, size.height / 2 - 6), kCentre);
    return true;
}

namespace inner {

// ---- basic page

bool BasicInfoView::init() {
    if (!CEView::init()) return false;
    setContentSize(kPageSize);
    addCaption(this, "VC_ROLEEXTINFO_001", Point(6, 196));
    countryVL_ = addValue(this, kShortValueSize, Point(32, 196));
    addCaption(this, "VC_ROLEEXTINFO_002", Point(86, 196));
    clanVL_ = addValue(this, kShortValueSize, Point(112, 196));
    addCaption(this, "VC_ROLEEXTINFO_003", Point(6, 176));
    rosVL_ = addValue(this, kShortValueSize, Point(32, 176));
    addCaption(this, "VC_ROLEEXTINFO_004", Point(86, 176));
    realmVL_ = addValue(this, kShortValueSize, Point(112, 176));
    addCaption(this, "VC_ROLEEXTINFO_005", Point(6, 156));
    if (!countryVL_ || !clanVL_ || !rosVL_ || !realmVL_) return false;
    // Without its frames the meter is not made; the page goes on without it.
    rankBar_ = ce::createProgressWithColor(engine::Rgb{40, 210, 60});
    if (rankBar_) {
        rankBar_->setTotalLength(128);
        EngineUtil::addChildToParent(rankBar_, this, Point(32, 156), kBottomLeft);
    }

    rankAffectNode_ = engine::Node::create();
    if (!rankAffectNode_) return false;
    // The node is 150 high and hangs by its top left corner from y = 150, so its origin falls on
    // the page's origin and its children use page coordinates. Grouping them lets refreshByFigure
    // hide the whole block with one call.
    rankAffectNode_->setContentSize(Size(160, 150));
    EngineUtil::addChildToParent(rankAffectNode_, this, Point(0, 150), Point(0, 1));
    addLabel(rankAffectNode_, LOC_TEXT("VC_ROLEEXTINFO_006"), 8, engine::Rgb{255, 215, 0}, Point(6, 136), kBottomLeft);
    // Addresses of the member fields, so that the loop can both create and store the labels. The
    // order must match the captions below; the rows get y = 116, 96, 76, 56 and 36.
    ItemLabel** values[] = {&salaryVL_, &honorADNVL_, &followVL_, &skipFightVL_, &buyFitnessmVL_};
    const char* captions[] = {"VC_ROLEEXTINFO_007", "VC_ROLEEXTINFO_008", "VC_ROLEEXTINFO_009",
                              "VC_ROLEEXTINFO_010", "VC_ROLEEXTINFO_011"};
    for (int i = 0; i < 5; ++i) {
        const float y = 116 - 20 * i;
        addCaption(rankAffectNode_, captions[i], Point(6, y));
        *values[i] = addValue(rankAffectNode_, kLongValueSize, Point(108, y), Point(0.5f, 0));
        // The alignment call below dereferences the label, so a failed one has to end init first.
        if (!*values[i]) return false;
        (*values[i])->setHorizontalAlignment(engine::kAlignCenter);
    }
    return true;
}

// Needs a successful init, since the labels and the rank node are used without a test; only the
// rank bar may be absent. The type of the figure picks the branch, and a null figure fails both
// casts.
void BasicInfoView::refreshByFigure(FigureVO* figure) {
    if (auto* actor = dynamic_cast<LeadingActorVO*>(figure)) {
        // Undoes the hiding done by the other branch when the same page showed an ActorInfoVO
        // before.
        rankAffectNode_->setVisible(true);
        Country* country = actor->getCountry();
        ClanMemberVO* clan = actor->getClanMemberShip();
        countryVL_->setString(orNone(country ? country->getName() : "", country != nullptr));
        clanVL_->setString(orNone(clan ? clan->getClanName() : "", clan != nullptr));
        rosVL_->setString(std::to_string(actor->getRos()));
        realmVL_->setString(actor->getRealm() ? actor->getRealm()->getName() : "");
        Rank* rank = actor->getRank();
        if (rankBar_) {
            // The bar measures the actor's exploit against the exploit of the rank; without a rank
            // that second value is 0 and the title empty.
            rankBar_->setProgressWithValue(static_cast<float>(actor->getExploit()),
                                           static_cast<float>(rank ? rank->getExploit() : 0));
            rankBar_->setTitle(rank ? rank->getName() : "");
        }
        // The lines below read the rank directly, so without one the method ends after the bar.
        if (!rank) return;
        salaryVL_->setString(std::to_string(rank->getSalary()) + LOC_TEXT("VC_ROLEEXTINFO_013"));
        honorADNVL_->setString("+" + std::to_string(rank->getHonorRate()) + "%");
        followVL_->setString("+" + std::to_string(rank->getFollowLimit()) + LOC_TEXT("VC_ROLEEXTINFO_014"));
        skipFightVL_->setString("+" + std::to_string(rank->getSkipFightPlaybackTimes()) +
                                LOC_TEXT("VC_ROLEEXTINFO_015"));
        buyFitnessmVL_->setString("+" + std::to_string(rank->getFitnessPurchaseTimes()) +
                                  LOC_TEXT("VC_ROLEEXTINFO_015"));
    } else if (auto* card = dynamic_cast<ActorInfoVO*>(figure)) {
        // This kind of figure gives its rank as plain text, with no Rank object to read privileges
        // from, so their block is hidden.
        rankAffectNode_->setVisible(false);
        countryVL_->setString(card->getCountry());
        clanVL_->setString(card->getClan());
        rosVL_->setString(std::to_string(card->getRos()));
        realmVL_->setString(card->getRealm() ? card->getRealm()->getName() : "");
        if (rankBar_) {
            // No exploit is read for this figure: the bar is set to 0 and serves only to carry the
            // rank's name.
            rankBar_->setProgressWithValue(0, 0);
            rankBar_->setTitle(card->getRank());
        }
    }
}

// ---- state page

StateTableViewCell::~StateTableViewCell() {
    // Gives back the references that the three setters took.
    engine::safeRelease(iconItem_);
    engine::safeRelease(nameLabel_);
    engine::safeRelease(timeLabel_);
}

// The setters go through assignRetained, so the cell holds its own reference beside the one the
// parent has on its child. Assigning these fields directly would upset the balance with the
// destructor.
void StateTableViewCell::setIconItem(GridTileItem* item) { engine::assignRetained(iconItem_, item); }
void StateTableViewCell::setNameLabel(engine::TtfLabel* label) { engine::assignRetained(nameLabel_, label); }
void StateTableViewCell::setTimeLabel(engine::TtfLabel* label) { engine::assignRetained(timeLabel_, label); }

bool StateTableViewCell::init() {
    if (!initWithFrameName("item_bg_005_normal.png", "item_bg_005_hl.png", kStateBackgroundSize)) return false;
    // The three parts are stored through the setters first and tested together, before one of them
    // is added to the cell.
    setIconItem(GridTileItem::create());
    setNameLabel(engine::TtfLabel::create("", kFont, 10));
    setTimeLabel(engine::TtfLabel::create("", kFont, 10));
    if (!iconItem_ || !nameLabel_ || !timeLabel_) return false;
    EngineUtil::addChildToParent(iconItem_, this, Point(6, kStateBackgroundSize.height / 2), kLeftMiddle);
    EngineUtil::addChildToParent(nameLabel_, this, Point(44, 18), kBottomLeft);
    EngineUtil::addChildToParent(timeLabel_, this, Point(44, 4), kBottomLeft);
    return true;
}

StateInfoView::~StateInfoView() {
    // The table holds plain pointers to this page. They are cleared before the reference is
    // dropped, because the table may live on if something else still retains it. The test covers
    // an init that failed before the table was made.
    if (tableView_) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
    engine::safeRelease(tableView_);
}

void StateInfoView::setTableView(ce::CETableView* table) { engine::assignRetained(tableView_, table); }

bool StateInfoView::init() {
    if (!CEView::init()) return false;
    setContentSize(kStatePageSize);
    setTableView(ce::CETableView::create(kStatePageSize));
    if (!tableView_) return false;
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    EngineUtil::addChildToParent(tableView_, this, Point(6, 0), kBottomLeft);
    return true;
}

void StateInfoView::onEnter() {
    CEView::onEnter();
    // Rows are rebuilt on each entry, which picks up effects that came or went while the page was
    // off the stage.
    if (tableView_) tableView_->reloadData();
}

Size StateInfoView::tableCellSizeForIndex(engine::TableView*, unsigned) { return kStateRowSize; }

unsigned StateInfoView::numberOfCellsInTableView(engine::TableView*) {
    engine::Array* states = leadingStates();
    return states ? states->count() : 0;
}

engine::TableViewCell* StateInfoView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // Reuses a row that scrolled out if the table has one; a null or foreign cell fails the cast
    // and a new row is made.
    auto* cell = table ? dynamic_cast<StateTableViewCell*>(table->dequeueCell()) : nullptr;
    if (!cell) cell = StateTableViewCell::create();
    if (!cell) return nullptr;
    engine::Array* states = leadingStates();
    // The list is read again here and may be shorter than when the rows were counted, hence the
    // bounds test before objectAtIndex.
    EffectState* effect = states && idx < states->count() ? effectOf(states->objectAtIndex(idx)) : nullptr;
    if (!effect) return cell;
    cell->getIconItem()->setBorderImage(addition::effectState::getBorderSF(effect));
    cell->getIconItem()->setContentImage(addition::effectState::getContentSF(effect));
    cell->getNameLabel()->setString(effect->getDescription());
    cell->getTimeLabel()->setString(timeText(effect));
    return cell;
}

// Only rewrites text and never reloads, so rows and scroll position stay as they are. It has no
// timer of its own: the times move on when a caller invokes it.
void StateInfoView::refreshView() {
    engine::Array* states = leadingStates();
    if (!tableView_ || !states) return;
    for (unsigned i = 0; i < states->count(); ++i) {
        EffectState* effect = effectOf(states->objectAtIndex(i));
        if (!effect || effect->getDurationType() == kUntilRemoved) continue;
        // The index of a state is also its row. A state without a row on screen gives no cell and
        // is passed over.
        auto* cell = dynamic_cast<StateTableViewCell*>(tableView_->cellAtIndex(i));
        if (cell) cell->getTimeLabel()->setString(timeText(effect));
    }
}

// ---- fortune page

bool FortuneInfoView::init() {
    if (!CEView::init()) return false;
    setContentSize(kPageSize);
    // One entry per line of the page: caption key, the currency code that picks the icon, and the
    // field that receives the label.
    const struct {
        const char* caption;
        int currency;
        ItemLabel** value;
    } rows[] = {
        {"VC_ROLEEXTINFO_013", 1, &moneyVL_}, {"VC_ROLEEXTINFO_017", 2, &goldVL_},
        {"VC_ROLEEXTINFO_018", 3, &tokenVL_}, {"VC_ROLEEXTINFO_019", 4, &honorVL_},
        {"VC_ROLEEXTINFO_021", 6, &nectarVL_},
    };
    // Rows hang by their top edge, starting at the page's height and going down by 20: 210, 190,
    // 170, 150, 130. Within a row the caption is at x = 8, the icon at 38 and the value at 58.
    float y = kPageSize.height;
    for (const auto& row : rows) {
        const Point caption(8, y);
        addCaption(this, row.caption, caption, Point(0, 1));
        const Point icon(caption.x + 30, y);
        // A currency without a sprite just leaves the icon's place empty; a missing value label,
        // in contrast, fails init, as onEnter writes to all five untested.
        if (engine::Sprite* sprite = GameUtil::getCurrencySP(row.currency)) {
            EngineUtil::addChildToParent(sprite, this, icon, Point(0, 1));
        }
        *row.value = addValue(this, kFortuneValueSize, Point(icon.x + 20, y), Point(0, 1));
        if (!*row.value) return false;
        y -= 20;
    }
    return true;
}

// The amounts are read once per entry; nothing here updates them while the page stays on the
// stage.
void FortuneInfoView::onEnter() {
    CEView::onEnter();
    // 99 is the token balance alone; 3 would add the gold to it.
    const std::pair<ItemLabel*, int> values[] = {
        {moneyVL_, 1}, {goldVL_, 2}, {tokenVL_, 99}, {honorVL_, 4}, {nectarVL_, 6}};
    for (const auto& value : values) {
        value.first->setString(std::to_string(LeadingActorUtil::getCurrencyAmountByType(value.second)));
    }
}

// ---- title page

TitleInfoView::~TitleInfoView() {
    // A request started in onEnter may still be open. Unregistering keeps its answer from being
    // delivered to a destroyed page.
    BaseService::removeListenerEverywhere(this);
    // The table is only detached and not released: the page took no extra reference to it, unlike
    // titles_, which setTitles retains.
    if (selTableView_) {
        selTableView_->setDataSource(nullptr);
        selTableView_->setDelegate(nullptr);
    }
    engine::safeRelease(titles_);
}

void TitleInfoView::setTitles(engine::Array* titles) { engine::assignRetained(titles_, titles); }

bool TitleInfoView::init() {
    if (!CEView::init()) return false;
    setContentSize(kPageSize);
    selTableView_ = ce::CETableView::create(kPageSize);
    if (!selTableView_) return false;
    selTableView_->ignoreAnchorPointForPosition(false);
    selTableView_->setDataSource(this);
    selTableView_->setDelegate(this);
    EngineUtil::addChildToParent(selTableView_, this, Point(8, kPageSize.height), Point(0, 1));
    return true;
}

// The listener is registered before the request is sent, so that the answer finds it. The loading
// display goes up first and is taken down at the start of myTitlesResult.
void TitleInfoView::onEnter() {
    CEView::onEnter();
    ce::showLoading();
    GameService* game = GameService::getInstance();
    game->addCurrentListener(this, SERVICE_FN(TitleInfoView::myTitlesResult),
                             SERVICE_FN(TitleInfoView::invokeServerFalut));
    game->myTitles();
}

void TitleInfoView::myTitlesResult(engine::Object* result) {
    ce::removeLoading();
    auto* envelope = dynamic_cast<GameServiceVO*>(result);
    // On a failed status the method stops before setTitles, so the former list, rows and mark
    // stay.
    if (!GameUtil::getInstance()->checkStatus(envelope)) return;
    auto* received = dynamic_cast<engine::Array*>(envelope->getResultData());
    // The entries are copied into a new array, so the extra one below is not added to the
    // service's result. If the result is no array, the list consists of that extra entry alone.
    engine::Array* titles = engine::Array::create();
    if (received) titles->addObjectsFromArray(received);

    // A made-up title with id 0 stands for showing none. It has the same shape as a real one, so
    // the row code needs no special case; its level feeds the name's colour. It is added last, and
    // the selection below counts on that.
    Json::Value none;
    none["id"] = 0;
    none["title"]["id"] = 0;
    none["title"]["name"] = LOC_TEXT("VC_ROLEEXTINFO_012");
    none["title"]["level"] = 1;
    titles->addObject(ActorTitle::createWithJsonValue(none));
    setTitles(titles);
    // Reloaded before the mark is set, so that the index refers to the rows of the new list.
    selTableView_->reloadData();

    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    ActorTitle* shown = actor ? actor->getTitle() : nullptr;
    if (!shown) {
        // With no title shown the extra entry is marked: three received titles make a count of 4,
        // so row 3.
        selTableView_->setTouchedIdx(titles->count() - 1, false);
        return;
    }
    for (unsigned i = 0; i < titles->count(); ++i) {
        auto* title = dynamic_cast<ActorTitle*>(titles->objectAtIndex(i));
        // Compared by id, since the actor's title and the one in the list may be different
        // objects.
        if (title && title->getId() == shown->getId()) {
            selTableView_->setTouchedIdx(i, false);
            return;
        }
    }
    // The actor has a title that the list doesn't contain, so no row is marked.
    selTableView_->setTouchedIdx(ce::CETableView::kNoRow, false);
}

void TitleInfoView::invokeServerFalut(engine::Object* fault) {
    ScreenCommand::showNetworkError(fault);
}

// Passes the touched title to the role info controller and changes nothing on the page itself. The
// entry with id 0 takes the same path. A null cell, an index beyond the list or an entry of
// another type is ignored.
void TitleInfoView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    auto* title = cell && titles_ && cell->getIdx() < titles_->count()
                      ? dynamic_cast<ActorTitle*>(titles_->objectAtIndex(cell->getIdx()))
                      : nullptr;
    if (title) ViewManager::getInstance()->getRoleInfoController()->switchTitle(title);
}

Size TitleInfoView::tableCellSizeForIndex(engine::TableView* table, unsigned) {
    // Rows take the width of the table's visible area; without a table the page's own 160 is used.
    return Size(table ? table->getViewSize().width : kPageSize.width, kTitleRowHeight);
}

unsigned TitleInfoView::numberOfCellsInTableView(engine::TableView*) { return titles_ ? titles_->count() : 0; }

engine::TableViewCell* TitleInfoView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* row = table ? dynamic_cast<SelectTableViewCell*>(table->dequeueCell()) : nullptr;
    if (!row) row = SelectTableViewCell::create();
    if (!row) return nullptr;
    auto* title = titles_ && idx < titles_->count() ? dynamic_cast<ActorTitle*>(titles_->objectAtIndex(idx)) : nullptr;
    Title* definition = title ? title->getTitle() : nullptr;
    // The text is set even without a definition, because a reused row would otherwise keep the
    // name of its former title. The colour depends on the level and is left alone in that case.
    row->setNameStr(definition ? definition->getName() : std::string());
    if (definition) row->setNameColor(GameUtil::getGradeColor(definition->getLevel()), SelectTableViewCell::kBothStates);
    return row;
}

}  // namespace inner
