/*
 * Forwards battle starts to the battle manager held by the view manager, and turns the acquisition
 * entries of a battle into the lines of one pop-up. The pop-up is made in two passes: the first
 * sorts the entries into attributes, articles and mercenaries, the second writes those groups out
 * in a fixed order. Nothing is kept here between calls.
 */
#include "game/util/BattleUtil.h"

#include <cstdint>
#include <map>
#include <vector>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/SimpleAwardVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "scenes/battle/BattleManager.h"
#include "session/ZQPublicCtrl.h"

namespace {

constexpr int kEquipmentTarget = 1;
constexpr int kPropertyTarget = 2;
constexpr int kAttributeTarget = 3;
constexpr int kMercenaryTarget = 6;
// Compared with an article's own type, not with an entry's target type, although both numbers are
// 1 for equipment.
constexpr int kEquipmentArticle = 1;

// The attribute lines, in the order they are shown.
struct AttributeLine {
    int targetId;
    const char* nameKey;
    const char* icon;
    bool apprenticeShare;  // an apprentice's share adds to the base value
};
// The table is the filter of the first pass and the display order of the second, so an attribute
// without a row here is never shown.
const AttributeLine kAttributeLines[] = {
    {1, "VC_BATTLEREPORT_001", "", true},                 // experience
    {3, "VC_BATTLEREPORT_002", "", true},                 // exploit
    {1000, "VC_BATTLEREPORT_003", "", false},
    {6, "VC_BATTLEREPORT_004", "icon_money.png", true},   // money
    {16, "VC_BATTLEREPORT_006", "icon_nectar.png", true}, // nectar
    {10, "VC_BATTLEREPORT_007", "icon_honour.png", true}, // honour
};

// The result points into the constant table and stays valid for the whole run.
const AttributeLine* attributeLine(int targetId) {
    for (const AttributeLine& line : kAttributeLines) {
        if (line.targetId == targetId) return &line;
    }
    return nullptr;
}

// What an apprentice brings in besides the base value; 0 without it.
int64_t apprenticeShare(const AcquisitionValueBean* amount) {
    // Each step may be missing: no amount, no categories, no such key or a value that is not a
    // string all end in 0. The share is stored as text and parsed to 64 bits.
    const engine::Dictionary* categories = amount ? amount->getCatValues() : nullptr;
    const auto* share = categories ? dynamic_cast<const engine::String*>(
                                         categories->objectForKey(AcquisitionValueBean::AVB_APPRENTICE))
                                   : nullptr;
    return share ? MyUtilities::string2int64(share->str()) : 0;
}

// The article is a borrowed pointer, so the entries have to outlive the building of the lines.
struct ArticleAward {
    ArticleBasicVO* article;
    int64_t amount;
};

}  // namespace

void BattleUtil::startPVCBattle(int mapMonsterId, bool force) {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    if (!map) engine::warn("BattleUtil: a battle on no map: the request names no map");
    ViewManager::getInstance()->getBattleManager()->startPVCBattle(
        mapMonsterId, map ? map->getBaseMapId() : std::string(), force);
}

void BattleUtil::startPVPBattle(int type, int actorId, bool force) {
    ViewManager::getInstance()->getBattleManager()->startPVPBattle(type, actorId, force);
}

void BattleUtil::startBattle(BattleReportVO* report) {
    ViewManager::getInstance()->getBattleManager()->startBattle(report);
}

void BattleUtil::showBattleReportPopupEffect(engine::Array* entries) {
    if (!entries || entries->count() == 0) return;
    // The map holds one value per attribute id, whereas the vectors keep duplicates: two entries
    // of the same article give two lines.
    std::map<int, int64_t> attributes;
    std::vector<ArticleAward> articles;
    std::vector<MercenaryBasicVO*> mercenaries;
    for (engine::Object* element : *entries) {
        auto* entry = dynamic_cast<AcquisitionVO*>(element);
        // This leaves the loop, not the function, so what was gathered before the foreign element
        // is still shown.
        if (!entry) break;
        const AcquisitionValueBean* amount = entry->getAmount();
        // A missing amount counts as 0, which drops an attribute line later but still leaves an
        // article its line.
        const int64_t base = amount ? amount->getBaseValue() : 0;
        switch (entry->getTargetType()) {
        case kEquipmentTarget:
        case kPropertyTarget:
            if (ArticleBasicVO* article = entry->getArticle()) {
                articles.push_back({article, base});
            } else {
                engine::warn("BattleUtil: the award of article %d names no known article", entry->getTargetId());
            }
            break;
        case kAttributeTarget:
            if (const AttributeLine* line = attributeLine(entry->getTargetId())) {
                // A later entry of the same attribute replaces the earlier one.
                attributes[line->targetId] = line->apprenticeShare ? engine::saturatingAdd(base, apprenticeShare(amount)) : base;
            }
            break;
        case kMercenaryTarget:
            if (MercenaryBasicVO* mercenary = entry->getMercenary()) mercenaries.push_back(mercenary);
            break;
        default:
            break;
        }
    }

    engine::Array* lines = engine::Array::create();
    // Walks the table and not the map, because the map sorts by id: it would put 10 before 16 and
    // 1000 last, while the table shows 1000 third and 16 before 10.
    for (const AttributeLine& line : kAttributeLines) {
        auto found = attributes.find(line.targetId);
        // Only 0 is dropped, so a negative value, such as a loss, keeps its line.
        if (found == attributes.end() || found->second == 0) continue;
        SimpleAwardVO* award = SimpleAwardVO::create(nullptr, LOC_TEXT(line.nameKey), line.icon, found->second);
        award->setTargetTypeAndTargetId(kAttributeTarget, line.targetId);
        lines->addObject(award);
    }
    for (const ArticleAward& award : articles) {
        SimpleAwardVO* line = SimpleAwardVO::create(award.article, award.article->getName(), award.article->getIcon(),
                                                    award.amount);
        // The first pass puts both article kinds into one list, so the target type is worked out
        // again from the article; whatever is not equipment is marked as a property.
        line->setTargetType(award.article->getArticleType() == kEquipmentArticle ? kEquipmentTarget
                                                                                 : kPropertyTarget);
        lines->addObject(line);
    }
    for (MercenaryBasicVO* mercenary : mercenaries) {
        SimpleAwardVO* line = SimpleAwardVO::create(mercenary);
        line->setTargetType(kMercenaryTarget);
        lines->addObject(line);
    }
    GameUtil::getInstance()->showScreenAwardEffectWithSimpleAwards(lines);
}
