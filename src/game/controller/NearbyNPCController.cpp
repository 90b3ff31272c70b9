/*
 * Builds the list of places on the current map and turns a touch on one into a walk. Entry writes
 * the header, then collects exits, NPCs and monster groups, in that order, into one array for the
 * view. Each item carries a type and the matching map record, set together by the add methods; the
 * touch handler reads the type to know which record to use.
 */
#include "game/controller/NearbyNPCController.h"

#include "Models/model/MapInfoVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCVO.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/NearbyNPCViewItem.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

namespace {

// Null while there is no map scene, so callers test the result before using it.
GameLayer* mapLayer() {
    MultiLayerScene* scene = MultiLayerScene::instance();
    return scene ? scene->getGameLayer() : nullptr;
}

// The point picture of an exit by its link type.
const char* exitPicture(int type) {
    // Types 2 and 5 share a picture, and a type not named here, such as 1, gets tt_point_002.png.
    switch (type) {
        case 3: return "tt_point_004.png";
        case 4: return "tt_point_001.png";
        case 2:
        case 5: return "tt_point_003.png";
        default: return "tt_point_002.png";
    }
}

// Makes the part common to the three kinds of place. The caller must still attach the link, NPC or
// monster group that belongs to the type, since the touch handler passes that record on to the map
// layer.
NearbyNPCViewItem* placeItem(int type, const std::string& name, engine::SpriteFrame* picture) {
    NearbyNPCViewItem* item = NearbyNPCViewItem::create();
    if (!item) return nullptr;
    item->setItemType(type);
    item->getNpcNameTL()->setString(name);
    item->getSpiritItem()->setContentImage(picture);
    item->getSpiritItem()->setBorderImage(GameUtil::getDefaultBorderSP());
    return item;
}

}  // namespace

bool NearbyNPCController::init() {
    if (!ScreenController::init()) return false;
    setNearbyItem(engine::Array::create());
    if (NearbyNPCView* view = getView()) view->setTarget(this, MENU_FN(NearbyNPCController::onNearbyNpcItemTouch));
    return true;
}

void NearbyNPCController::onViewEnter(CEEvent* event) {
    ScreenController::onViewEnter(event);
    if (GameLayer* layer = mapLayer()) doUpdataMapPosition(layer->getCurrentStartPoint());
    // A new array on each entry, so places of a map left meanwhile do not stay in the list.
    setNearbyItem(engine::Array::create());
    if (MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo()) {
        addExits(map);
        addNpcs(map);
        addMonsters(map);
    }
    if (NearbyNPCView* view = getView()) view->setNearbyNPCItems(getNearbyItem());
}

void NearbyNPCController::addExits(MapInfoVO* map) {
    engine::Array* links = map->getLinks();
    // A map that is not open lists no exits, though its NPCs and monster groups are still added.
    if (!map->getOpen() || !links) return;
    for (engine::Object* entry : *links) {
        auto* link = dynamic_cast<MapLinkVO*>(entry);
        // An entry of another kind ends the exits here, while the NPC and monster loops skip such
        // an entry and go on.
        if (!link) return;
        NearbyNPCViewItem* item = placeItem(NearbyNPCViewItem::kExit, link->getName(),
                                            ZQUtils::getDisplayFrameByString(exitPicture(link->getType()), ""));
        if (!item) continue;
        item->setMapLink(link);
        getNearbyItem()->addObject(item);
    }
}

void NearbyNPCController::addNpcs(MapInfoVO* map) {
    engine::Array* npcs = map->getNpcs();
    if (!npcs) return;
    for (engine::Object* entry : *npcs) {
        // The position is a text; one containing "bld_" marks a place inside a building.
        auto* place = dynamic_cast<MapNPCVO*>(entry);
        // NPCs standing inside buildings are met there, not from the map.
        if (!place || !place->getNpc() || place->getPosition().find("bld_") != std::string::npos) continue;
        NearbyNPCViewItem* item = placeItem(NearbyNPCViewItem::kNpc, place->getNpc()->getMapName(),
                                            addition::role::getImage(place->getNpc()));
        if (!item) continue;
        item->setMapNpc(place);
        getNearbyItem()->addObject(item);
    }
}

void NearbyNPCController::addMonsters(MapInfoVO* map) {
    engine::Array* groups = map->getMonsters();
    if (!groups) return;
    for (engine::Object* entry : *groups) {
        auto* group = dynamic_cast<MapMonsterVO*>(entry);
        // A group needs both a location and the small map flag to be listed.
        if (!group || group->getLocation().empty() || !group->getDisplayOnSmallMap()) continue;
        engine::Array* monsters = group->getMonsters();
        // The first monster stands for the whole group in the picture. A group with no monsters is
        // still listed under its name, with a null picture.
        MonsterVO* first = monsters && monsters->count() ? dynamic_cast<MonsterVO*>(monsters->objectAtIndex(0))
                                                         : nullptr;
        NearbyNPCViewItem* item = placeItem(NearbyNPCViewItem::kMonster, group->getName(),
                                            first ? addition::role::getImage(first) : nullptr);
        if (!item) continue;
        item->setMapMonster(group);
        getNearbyItem()->addObject(item);
    }
}

void NearbyNPCController::doUpdataMapPosition(const engine::Point& point) {
    NearbyNPCView* view = getView();
    // Steps may be reported while the page is hidden, so without a parent or a header label
    // nothing is written.
    if (!view || !view->getParent() || !view->getInfoTL()) return;
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    // With no map record the name is empty, but the cell's coordinates are still shown.
    view->getInfoTL()->setString(LOC_FORMAT("VC_NEARBYNPC_001", map ? map->getName() : std::string(),
                                            static_cast<double>(point.x), static_cast<double>(point.y)));
}

void NearbyNPCController::onNearbyNpcItemTouch(engine::Object* sender) {
    auto* item = dynamic_cast<NearbyNPCViewItem*>(sender);
    if (!item) return;
    // The touch interrupts auto-play first, as a touch on the map does: stopping it
    // after would also stop the walk just begun.
    ZQAI::getAI()->ai_StopAIQueue();
    GameLayer* layer = mapLayer();
    if (layer) {
        // The item type selects the one record that was set on the item: an exit goes by its link,
        // while NPCs and monster groups share onTouchMapNpc and are told apart by 1 and 2.
        switch (item->getItemType()) {
            case NearbyNPCViewItem::kExit: layer->ai_doMoveToPoint(item->getMapLink()); break;
            case NearbyNPCViewItem::kNpc: layer->onTouchMapNpc(item->getMapNpc(), 1); break;
            case NearbyNPCViewItem::kMonster: layer->onTouchMapNpc(item->getMapMonster(), 2); break;
            default: break;
        }
    }
    // Runs even when there was no map layer to walk on, so a touch on a place item closes the
    // screens in either case.
    TMView::getInstance()->dismiss();
}
