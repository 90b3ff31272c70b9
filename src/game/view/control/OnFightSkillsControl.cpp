/*
 * Sorts a figure's skills by type into four grids and answers the grids' questions about picture,
 * border, mark and taps for two kinds of record, skill slots and plain skills. The type number 0-3
 * is at once the row from the top, the grid's tag and the index into the tables of columns and
 * captions, so all of these must keep one order. initWithType has to succeed first, as most other
 * calls use the four grids directly.
 */
#include "game/view/control/OnFightSkillsControl.h"

#include <algorithm>

#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/model_addition/RecordAddition.h"
#include "game/util/SkillUtil.h"
#include "game/util/SortUtil.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

constexpr int kTypeCount = 4;
// Tiles by skill type. The widest row, 3, is repeated in kGridWidth, so a change here has to be
// made there too.
constexpr int kColumns[kTypeCount] = {1, 3, 2, 1};
constexpr int kHGap = 8;
constexpr int kVGap = 4;
constexpr float kRowPitch = 44;
constexpr float kRowHalf = 18;
// The active grid is the widest: 3 tiles and 2 gaps.
constexpr float kGridWidth = 3 * 36 + 2 * kHGap;
// One tile of 36 and three row pitches of 44, which makes 168: the fourth row ends exactly at the
// bottom edge.
constexpr float kHeight = 36 + 132;
const engine::Rgb kCaptionColour{200, 250, 250};
const char* const kCaptionKeys[kTypeCount] = {"V_ONFIGHTSKILL_002", "V_ONFIGHTSKILL_003", "V_ONFIGHTSKILL_004",
                                              "V_ONFIGHTSKILL_005"};
const char* const kCompactCaptionKeys[kTypeCount] = {"V_ONFIGHTSKILL_006", "V_ONFIGHTSKILL_007",
                                                     "V_ONFIGHTSKILL_008", "V_ONFIGHTSKILL_009"};
constexpr float kCaptionWidth = 53;
constexpr float kCompactCaptionWidth = 33;
const char* const kTileFrame = "tile_bg_skill.png";
const char* const kReadyMark = "tile_u.png";

// Only a slot can be ready: a plain skill or an empty tile fails the cast and gives false.
bool isReady(engine::Object* data) {
    auto* slot = dynamic_cast<ActorSkillVO*>(data);
    if (!slot) return false;
    const int state = SkillUtil::getSkillState(slot);
    return state == SkillUtil::kCanRaise || state == SkillUtil::kCanStudy;
}

// The skill list the panel shows for a figure; none for a figure without one.
engine::Array* skillsOf(FigureVO* figure) {
    // A mercenary's skills hang on its monster record, so one without that record counts as having
    // no list.
    if (auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure)) {
        const MonsterVO* monster = mercenary->getMonster();
        return monster ? monster->getSkills() : nullptr;
    }
    if (auto* player = dynamic_cast<ActorInfoVO*>(figure)) return player->getSkills();
    return nullptr;
}

}  // namespace

OnFightSkillsControl* OnFightSkillsControl::createWithType(int type) {
    auto* control = new OnFightSkillsControl();
    return engine::autoreleased(control, control->initWithType(type));
}

bool OnFightSkillsControl::initWithType(int type) {
    if (!CEView::init()) return false;
    const bool compact = type == kCompactType;
    const float captionWidth = compact ? kCompactCaptionWidth : kCaptionWidth;
    setContentSize(engine::Size(captionWidth + kGridWidth, kHeight));
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    engine::SpriteFrame* tileFrame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kTileFrame);
    GridTile* grids[kTypeCount] = {};
    for (int row = 0; row < kTypeCount; ++row) {
        // y grows upwards, so the rows are laid out from the top: their centres are at 150, 106,
        // 62 and 18.
        const float y = kHeight - kRowHalf - kRowPitch * static_cast<float>(row);
        ce::CELabelTTFStroke* caption = ce::CELabelTTFStroke::create(
            LOC_TEXT(compact ? kCompactCaptionKeys[row] : kCaptionKeys[row]), "Arial", 11, kCaptionColour);
        EngineUtil::addChildToParent(caption, this, Point(0, y), Point(0, 0.5f));
        // Each grid starts without data; setControlWithData or the owner of the control fills it
        // later.
        GridTile* grid = GridTile::create(nullptr, 1, kColumns[row], kHGap, kVGap);
        if (!grid) return false;
        grid->setMarkIsTwinkle(true);
        grid->setBgImage(tileFrame);
        grid->setDelegate(this);
        grid->setTag(row);
        EngineUtil::addChildToParent(grid, this, Point(captionWidth, y), Point(0, 0.5f));
        grids[row] = grid;
    }
    // The grids are handed over only when all four exist, so a failure in the loop leaves the
    // getters at null.
    setDefaultSkGT(grids[kDefault]);
    setActiveSkGT(grids[kActive]);
    setPassiveSkGT(grids[kPassive]);
    setUltSkGT(grids[kUltimate]);
    return true;
}

void OnFightSkillsControl::setDelegate(GridTileDelegate* delegate) {
    // Afterwards the new delegate has to supply pictures, borders and tap handling itself, and
    // Event_Item_Touched is no longer posted from the handler below.
    for (int type = 0; type < kTypeCount; ++type) getSKGTWithType(type)->setDelegate(delegate);
}

GridTile* OnFightSkillsControl::getSKGTWithType(int type) const {
    switch (type) {
        case kDefault: return getDefaultSkGT();
        case kActive: return getActiveSkGT();
        case kPassive: return getPassiveSkGT();
        case kUltimate: return getUltSkGT();
        default: return nullptr;
    }
}

int OnFightSkillsControl::getOnFightSkillMaxAmount(int type) const {
    const GridTile* grid = getSKGTWithType(type);
    return grid ? grid->getRows() * grid->getColumns() : 0;
}

int OnFightSkillsControl::getOnFightSkillAmount(int type) const {
    const GridTile* grid = getSKGTWithType(type);
    // Counts records, not tiles, so it can exceed getOnFightSkillMaxAmount: five active skills
    // give 5 here and 3 there.
    return grid && grid->getData() ? static_cast<int>(grid->getData()->count()) : 0;
}

void OnFightSkillsControl::setControlWithData(FigureVO* figure) {
    engine::Array* byType[kTypeCount];
    // New lists on each call, so a type without skills, or a call without a figure, hands its grid
    // an empty list in place of the old one.
    for (engine::Array*& list : byType) list = engine::Array::create();
    if (engine::Array* skills = skillsOf(figure)) {
        for (engine::Object* entry : *skills) {
            auto* skill = dynamic_cast<Skill*>(entry);
            // The first entry that is not a Skill ends the reading; skills sorted in before it are
            // still shown.
            if (!skill) break;
            const int type = skill->getType();
            // The type indexes byType, so a skill of a type outside 0-3 is left out.
            if (type >= 0 && type < kTypeCount) byType[type]->addObject(skill);
        }
    }
    for (int type = 0; type < kTypeCount; ++type) {
        // Sorted before the grid takes the list, as tiles are filled in list order. Only the new
        // list is reordered, never the figure's own.
        std::sort(byType[type]->begin(), byType[type]->end(), sortSkill);
        getSKGTWithType(type)->setGridData(byType[type]);
    }
}

void OnFightSkillsControl::clear() {
    for (int type = 0; type < kTypeCount; ++type) getSKGTWithType(type)->clear();
}

void OnFightSkillsControl::clearSelected() {
    for (int type = 0; type < kTypeCount; ++type) getSKGTWithType(type)->unselectAllItem();
}

void OnFightSkillsControl::setTouchedIndexWithType(int type, int index, bool post) {
    if (!post) return;
    const GridTile* grid = getSKGTWithType(type);
    if (GridTileItem* tile = grid ? grid->getTile(index) : nullptr) {
        // The event goes to the tile itself, so a tap made in code takes the same path as a
        // finger's.
        tile->dispatchEvent(CEEvent::create(CEEvent::EVENT_TOUCHED));
    }
}

GridTileItem* OnFightSkillsControl::getSKGTWithData(ActorSkillVO* skill) const {
    // The grid is chosen by the learned skill's type, so a slot with nothing learned finds no
    // tile, even if one holds it.
    const SkillVO* current = skill ? skill->getSkill() : nullptr;
    const GridTile* grid = current ? getSKGTWithType(current->getType()) : nullptr;
    if (!grid) return nullptr;
    for (GridTileItem* tile : engine::each<GridTileItem>(grid->getTiles())) {
        // Compares pointers: another slot object with the same content does not match.
        if (tile->getData() == skill) return tile;
    }
    return nullptr;
}

GridTileItem* OnFightSkillsControl::getReadyupSKGT() const {
    for (int type = 0; type < kTypeCount; ++type) {
        for (GridTileItem* tile : engine::each<GridTileItem>(getSKGTWithType(type)->getTiles())) {
            // The search stops at the first hit, so a ready passive slot wins over a ready
            // ultimate one.
            if (isReady(tile->getData())) return tile;
        }
    }
    return nullptr;
}

// ---- the grids' questions

engine::SpriteFrame* OnFightSkillsControl::gridTileItemContnet(GridTile*, GridTileItem* item) {
    engine::Object* data = item->getData();
    if (auto* slot = dynamic_cast<ActorSkillVO*>(data)) {
        // Set in both cases, so that a tile drawn again after its slot stops being ready does not
        // keep the old mark. A slot with nothing learned has no picture but can still carry the
        // mark.
        item->setMarkImage(isReady(slot) ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(kReadyMark)
                                         : nullptr);
        return slot->getSkill() ? addition::skill::getContentSF(slot->getSkill()) : nullptr;
    }
    if (auto* skill = dynamic_cast<Skill*>(data)) return addition::skill::getContentSF(skill);
    return nullptr;
}

engine::SpriteFrame* OnFightSkillsControl::gridTileItemBorder(GridTile*, GridTileItem* item) {
    engine::Object* data = item->getData();
    if (auto* slot = dynamic_cast<ActorSkillVO*>(data)) return addition::skill::getBorderSF(slot->getSkill());
    if (auto* skill = dynamic_cast<Skill*>(data)) return addition::skill::getBorderSF(skill);
    return nullptr;
}

std::string OnFightSkillsControl::gridTileItemLabel(GridTile*, GridTileItem*) { return std::string(); }

// Refuses the selection of empty tiles.
bool OnFightSkillsControl::gridTileItemWillSeleted(GridTile*, GridTileItem* item) { return item->getData() != nullptr; }

void OnFightSkillsControl::gridTileItemSelected(GridTile*, GridTileItem*) {}

void OnFightSkillsControl::gridTileItemDoubleTouched(GridTile*, GridTileItem*) {}

void OnFightSkillsControl::gridTileItemTouched(GridTile*, GridTileItem* item) {
    if (!item->getData()) return;
    // Covers all four grids, so tapping an active skill also unselects a passive one. It runs
    // before the event, so a selection made by a listener is not undone here.
    clearSelected();
    dispatchEvent(CEEvent::create(Event_Item_Touched, item->getData()));
}
