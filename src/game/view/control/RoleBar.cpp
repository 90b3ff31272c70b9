/*
 * Shows a team as a row of head tiles and keeps track of which one is selected. init makes the
 * tiles once; setData clears and refills them, storing in each tile either a figure or an Integer
 * marking a locked place. That stored data drives the rest: setSelectedIndex selects a figure,
 * answers a locked place with a message and ignores an empty one, and selectedRole and getActor
 * read figures back from the tiles. Touches enter through onHeadTouched and take the same path,
 * with an event sent at the end.
 */
#include "game/view/control/RoleBar.h"

#include <map>

#include "Models/model/FigureVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "common/ce/CEEvent.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/view/control/GridTileItem.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"

using engine::Point;

namespace {

const char* const kBackgroundFrame = "bg_rect_003.png";
const char* const kHeadFrame = "tile_bg_mercenary.png";
const char* const kLockFrame = "tile_lock.png";
constexpr float kWidth = 196;
constexpr float kHeight = 46;
constexpr float kHeadBottom = 6;
constexpr float kPlaceOffset = 4;
constexpr float kPlacePitch = 38;
constexpr float kLockedMessageSeconds = 1.5f;

}  // namespace

RoleBar::~RoleBar() { engine::safeRelease(headerItems_); }

bool RoleBar::init() {
    if (!CENode::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kBackgroundFrame)) {
        background_ = engine::Sprite::createWithSpriteFrame(frame);
        // The background is anchored at its bottom-right corner on the bar's right edge, so a
        // narrower picture leaves its free space on the left.
        EngineUtil::addChildToParent(background_, this, Point(kWidth, 0), Point(1, 0));
    } else {
        engine::warn("RoleBar: no frame \"%s\"", kBackgroundFrame);
    }
    headerItems_ = engine::Array::createWithCapacity(kHeadCount);
    // The array outlives this call as a member, so it is retained here and released in the
    // destructor.
    headerItems_->retain();
    engine::SpriteFrame* headFrame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kHeadFrame);
    for (int i = 0; i < kHeadCount; ++i) {
        GridTileItem* tile = GridTileItem::create();
        if (!tile) return false;
        tile->setBgImage(headFrame);
        // The tag of a later head equals its index, and setSelectedIndex uses it as the key into
        // the opening table.
        if (i > 0) tile->setTag(i);
        // The first head stands at 0 and the others at 4 + 38 * i, so 42, 80 and so on; the extra
        // 4 sets the first apart.
        const float x = i == 0 ? 0 : kPlaceOffset + kPlacePitch * static_cast<float>(i);
        EngineUtil::addChildToParent(tile, this, Point(x, kHeadBottom));
        tile->addEventListener(this, CEEVENT_FN(RoleBar::onHeadTouched), CEEvent::EVENT_TOUCHED);
        headerItems_->addObject(tile);
    }
    return true;
}

GridTileItem* RoleBar::head(int index) const {
    // An index out of range gives null, which lets callers pass a stored or searched index without
    // checking it first.
    if (index < 0 || index >= kHeadCount) return nullptr;
    return static_cast<GridTileItem*>(headerItems_->objectAtIndex(static_cast<unsigned>(index)));
}

void RoleBar::setData(engine::Array* figures) {
    // Clearing comes before the early return, so a null or empty team leaves an empty bar and not
    // the previous one.
    for (int i = 0; i < kHeadCount; ++i) head(i)->clear();
    if (!figures || figures->count() == 0) return;
    // The places are marked on a copy: the caller's team stays as it was given, so
    // that the same team handed over again gives the same bar.
    engine::Array* team = engine::Array::createWithArray(figures);
    // Free and locked places are added when the first figure is the player's own; another player's
    // team shows its figures alone.
    if (GameUtil::isMyself(dynamic_cast<FigureVO*>(team->objectAtIndex(0)))) {
        const int took = LeadingActorUtil::getTookMercenaryNumber();
        const int limit = LeadingActorUtil::getTakeMercenaryMaxNumber();
        // Places count from 0 after the leading figure. With 1 taken and a limit of 3, places 1
        // and 2 are open and those from 3 on are locked.
        for (int place = took; place < kHeadCount - 1; ++place) {
            team->addObject(engine::Integer::create(place < limit ? kOpenPlace : kLockedPlace));
        }
    }
    // Entries beyond the last head are dropped.
    for (unsigned i = 0; i < team->count() && i < static_cast<unsigned>(kHeadCount); ++i) {
        GridTileItem* tile = head(static_cast<int>(i));
        engine::Object* entry = team->objectAtIndex(i);
        if (auto* figure = dynamic_cast<FigureVO*>(entry)) {
            tile->setData(figure);
            tile->setContentImage(addition::role::getImage(figure));
            tile->setBorderImage(addition::role::getBorderImage(figure));
        } else if (auto* place = dynamic_cast<engine::Integer*>(entry); place && place->getValue() == kLockedPlace) {
            tile->setData(place);
            tile->setContentImage(EngineUtil::getSpriteFrameAndSaveCache(kLockFrame));
        }
    }
    // The kept index is applied to the new contents without an event, so listeners hear nothing of
    // a mere refill.
    setSelectedIndex(selectedIndex_, false);
}

void RoleBar::setSelectedIndex(int index, bool post) {
    GridTileItem* tile = head(index);
    if (!tile || !tile->getData()) return;
    if (auto* place = dynamic_cast<engine::Integer*>(tile->getData())) {
        if (place->getValue() != kLockedPlace) return;
        const std::map<int, int>& opening = GameData::getInstance()->getMercenaryTakeConfig();
        const auto realm = opening.find(tile->getTag());
        // A place missing from the table falls back to realm id 0 for the message.
        const int realmId = realm == opening.end() ? 0 : realm->second;
        ce::showInfoMsg(LOC_FORMAT("C_ROLE_BAR_001", GameUtil::getRealmNameById(realmId)), kLockedMessageSeconds);
        // The earlier selection stays in force, since a locked place cannot be chosen.
        return;
    }
    // The old head is unmarked before the new one is marked; in the other order, choosing the same
    // head twice would leave it unmarked.
    if (GridTileItem* previous = head(selectedIndex_)) previous->setSelected(false);
    tile->setSelected(true);
    selectedIndex_ = index;
    // The event goes out after selectedIndex_ is updated, so a listener that calls selectedRole
    // gets the new figure.
    if (post) dispatchEvent(CEEvent::create(Event_ItemSelected, engine::Integer::create(index)));
}

FigureVO* RoleBar::selectedRole() const {
    GridTileItem* tile = head(selectedIndex_);
    // The cast gives null for a locked place's Integer as well as for an empty tile.
    return tile ? dynamic_cast<FigureVO*>(tile->getData()) : nullptr;
}

FigureVO* RoleBar::getActor() const { return dynamic_cast<FigureVO*>(head(0)->getData()); }

void RoleBar::onHeadTouched(CEEvent* event) {
    auto* tile = dynamic_cast<GridTileItem*>(event->getEventTarget());
    // A target that is not one of the heads ends as npos and is ignored.
    const unsigned index = tile ? headerItems_->indexOfObject(tile) : engine::Array::npos;
    if (index != engine::Array::npos) setSelectedIndex(static_cast<int>(index), true);
}
