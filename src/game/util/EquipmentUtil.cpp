/*
 * Classifies equipment by the slot position in its definition and by the growth of the owned
 * piece. The slot tests take a definition, while the strengthened test takes the owned piece and
 * turns to its definition only after its own enhancement level. The talisman test also filters the
 * feeding list, which is gathered from two of the leading actor's bags and holds the owned records
 * themselves.
 */
#include "game/util/EquipmentUtil.h"

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ArticleVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/util/LeadingActorUtil.h"

namespace {

// The bags that hold equipment and the properties fed into talismans, and the
// property type of that food.
const int kEquipmentPackType = 1;
const int kTrumpFoodPackType = 3;
const int kTrumpFoodPropertyType = 13;

bool hasAny(const engine::Array* array) { return array && array->count() > 0; }

}  // namespace

bool EquipmentUtil::isTrumpType(const EquipmentVO* equipment) {
    return equipment && equipment->getPosition() == kTrumpPosition;
}

bool EquipmentUtil::isOrnamentType(const EquipmentVO* equipment) {
    return equipment && equipment->getPosition() == kOrnamentPosition;
}

bool EquipmentUtil::isFingerRing(const EquipmentVO*) { return false; }

// A piece at enhancement level 0 with a definition of level 1 still counts once it has one enchant
// or inlay attribute. Without a definition, its enhancement and attributes alone decide.
bool EquipmentUtil::isStrengthened(const ActorEquipmentVO* equipment) {
    if (!equipment) return false;
    if (equipment->getEnhancementLevel() >= 1) return true;
    const EquipmentVO* definition = equipment->getEquipment();
    if (definition && definition->getLevel() >= 2) return true;
    return hasAny(equipment->getEnchantAttributes()) || hasAny(equipment->getInlayAttributes());
}

engine::Array* EquipmentUtil::getInjectableArticle(ActorEquipmentVO*) {
    engine::Array* injectable = engine::Array::create();
    if (const ActorPackVO* pack = LeadingActorUtil::getActorPackByType(kEquipmentPackType)) {
        if (const engine::Dictionary* equipments = pack->getEquipments()) {
            for (const auto& entry : *equipments) {
                // A failed cast gives null, so an entry of another kind is skipped and the walk
                // goes on.
                auto* piece = dynamic_cast<ActorEquipmentVO*>(entry.object);
                if (piece && isTrumpType(piece->getEquipment())) injectable->addObject(piece);
            }
        }
    }
    // A missing bag or dictionary adds nothing, so the result may be empty.
    if (const ActorPackVO* pack = LeadingActorUtil::getActorPackByType(kTrumpFoodPackType)) {
        if (const engine::Dictionary* properties = pack->getProperties()) {
            for (const auto& entry : *properties) {
                auto* stack = dynamic_cast<ActorPropertyVO*>(entry.object);
                const PropertyVO* definition = stack ? stack->getProperty() : nullptr;
                if (definition && definition->getType() == kTrumpFoodPropertyType) injectable->addObject(stack);
            }
        }
    }
    return injectable;
}
