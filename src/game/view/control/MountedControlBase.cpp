/*
 * Shows a figure and fills its slot tiles from the figure's mounted equipment, then turns touches
 * on tiles into one event for the screen. Subclasses call addSlot after the init here; each tile
 * is a child, stands in items_ and reports its touches to onSlotTouched. From there, as from
 * selectItemByTag, everything passes through selectItemByItem, which alone sets a selection. The
 * type of a tile's data decides what a touch means: an engine Integer is a lock, anything else a
 * worn piece.
 */
#include "game/view/control/MountedControlBase.h"

#include <cstdlib>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/model_addition/ArticleAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"

using engine::Point;

namespace {

constexpr float kWidth = 165;
constexpr float kHeight = 160;
const char* const kLockFrame = "tile_lock.png";
// Only mercenaries of this monster grade may use the sixth slot.
constexpr int kSixthSlotGrade = 5;

ce::CELabelTTFStroke* centredLabel(engine::Node* panel, float size, const Point& at) {
    ce::CELabelTTFStroke* label = ce::CELabelTTFStroke::create("", "Arial", size, engine::colors::white);
    EngineUtil::addChildToParent(label, panel, at, Point(0.5f, 0.5f));
    return label;
}

// The monster grade of an owned mercenary; -1 for anything else.
int mercenaryGrade(FigureVO* figure) {
    auto* mercenary = dynamic_cast<ActorMercenaryVO*>(figure);
    if (!mercenary) return -1;
    const MonsterVO* monster = mercenary->getMonster();
    // An owned mercenary without a monster counts as grade 0, which leaves its sixth slot locked,
    // whereas -1 means that no grade rule applies.
    return monster ? monster->getGrade() : 0;
}

}  // namespace

MountedControlBase::~MountedControlBase() { engine::safeRelease(items_); }

bool MountedControlBase::init() {
    if (!CEView::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    figureSprite_ = engine::Sprite::create();
    if (engine::SpriteFrame* blank = GameUtil::getBlankSP()) figureSprite_->setDisplayFrame(blank);
    EngineUtil::addChildToParent(figureSprite_, this, Point(kWidth / 2, kHeight / 2), Point(0.5f, 0.5f));
    titleLabel_ = centredLabel(this, 11, Point(kWidth / 2, kHeight));
    subLabel_ = centredLabel(this, 9, Point(kWidth / 2, 146));
    items_ = engine::Array::create();
    // Keeps the array beyond the autorelease pool; the destructor releases it.
    items_->retain();
    return true;
}

void MountedControlBase::addSlot(int tag, const char* backgroundFrame, const Point& anchor, const Point& position) {
    GridTileItem* tile = GridTileItem::create();
    if (!tile) return;
    tile->setBgImage(engine::SpriteFrameCache::getInstance()->spriteFrameByName(backgroundFrame));
    tile->setTag(tag);
    EngineUtil::addChildToParent(tile, this, position, anchor);
    items_->addObject(tile);
    tile->addEventListener(this, CEEVENT_FN(MountedControlBase::onSlotTouched), CEEvent::EVENT_TOUCHED);
}

GridTileItem* MountedControlBase::slotByTag(int tag) const {
    for (GridTileItem* tile : engine::each<GridTileItem>(items_)) {
        if (tile->getTag() == tag) return tile;
    }
    return nullptr;
}

void MountedControlBase::refreshByFigure(FigureVO* figure) {
    clearAllItem();
    if (!figure) {
        titleLabel_->setString("");
        subLabel_->setString("");
        if (engine::SpriteFrame* blank = GameUtil::getBlankSP()) figureSprite_->setDisplayFrame(blank);
        return;
    }
    titleLabel_->setString(addition::role::getName(figure));
    subLabel_->setString(addition::role::getLevelAndProDes(figure));
    if (engine::SpriteFrame* picture = addition::role::getFigure(figure)) figureSprite_->setDisplayFrame(picture);
    if (const engine::Dictionary* mounted = figure->getMountedEquipments()) {
        for (const auto& entry : *mounted) {
            // The same dictionary serves both panels: MountedControl finds tiles for keys 1 to 6,
            // TrumpControl for 11 to 14, and entries without a tile are passed over. A key that is
            // no number becomes 0, a tag neither panel has.
            GridTileItem* tile = slotByTag(std::atoi(entry.key.c_str()));
            auto* piece = dynamic_cast<ActorEquipmentVO*>(entry.object);
            if (!tile || !piece) continue;
            tile->setData(piece);
            tile->setLabel(addition::article::getLabel(piece));
            tile->setLabelColor(addition::article::getColor(piece));
            tile->setBorderImage(addition::article::getBorderSF(piece));
            tile->setContentImage(addition::article::getContentSF(piece));
        }
    }
    // Comes after the loop, so the lock replaces a piece's data in the sixth slot. A mercenary of
    // grade 3 gets the lock; one of grade 5, or a figure that is no owned mercenary, does not. In
    // TrumpControl slotByTag finds no slot 6 and nothing happens.
    const int grade = mercenaryGrade(figure);
    if (grade >= 0 && grade != kSixthSlotGrade) {
        if (GridTileItem* sixth = slotByTag(kGradeSlot)) {
            sixth->setData(engine::Integer::create(kLockedSlot));
            sixth->setContentImage(EngineUtil::getSpriteFrameAndSaveCache(kLockFrame));
        }
    }
}

void MountedControlBase::clearAllItem() {
    // The selection goes first so that selectedItem_ does not point to an emptied tile.
    clearSelected();
    for (GridTileItem* tile : engine::each<GridTileItem>(items_)) tile->clear();
}

void MountedControlBase::clearSelected() {
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = nullptr;
}

void MountedControlBase::selectItemByTag(int tag, bool post) { selectItemByItem(slotByTag(tag), post); }

void MountedControlBase::selectItemByItem(GridTileItem* tile, bool post) {
    if (!tile || !tile->getData() || !items_->containsObject(tile)) return;
    engine::Object* data = tile->getData();
    // A lock already holds the Integer to post; for a piece the tile's tag is wrapped in one.
    if (!dynamic_cast<engine::Integer*>(data)) {
        data = engine::Integer::create(tile->getTag());
        // The old tile is deselected before the new one is selected: they may be the same, which
        // in the other order would end up unselected.
        if (selectedItem_) selectedItem_->setSelected(false);
        selectedItem_ = tile;
        tile->setSelected(true);
    }
    if (post) dispatchEvent(CEEvent::create(Event_Item_Touched, data));
}

void MountedControlBase::onSlotTouched(CEEvent* event) {
    selectItemByItem(dynamic_cast<GridTileItem*>(event->getEventTarget()), true);
}
