#pragma once
// The detail column of an item: of an equipment definition (the catalogue: shops,
// the market) or an owned piece (with its stars, enhancement and enchantments), and
// of a property definition or an owned stack (with a talisman food's level and
// energy). Owned records are read through their definitions; the leading actor's
// level colours the level requirement.
//
// Equipment, from the top: the title (name, level) in its quality colour, the
// owned piece's ten stars, the type name with the profession it is made for; the
// base values; the enhancement bonuses of an enhanced owned piece; its
// enchantments; the sale price and, for an untradable piece, the note. A talisman
// shows its description and, owned, its energy out of its value instead of the
// values.
// Property: name, type name, description; a talisman food's level and energy; the
// level requirement in green (met) or red; the locality; the sale price of a
// sellable one; the untradable note.

#include "game/util/DetailNode.h"

class ActorEquipmentVO;
class EquipmentVO;
namespace engine {
class Object;
}

class ArticleDetailNode : public DetailNode {
public:
    // An ActorEquipmentVO or an EquipmentVO; none (logged) for none, another record,
    // or an owned piece without its definition.
    static ArticleDetailNode* createWithEquipmentData(engine::Object* data, float width);
    // An ActorPropertyVO or a PropertyVO; none (logged) as above.
    static ArticleDetailNode* createWithPropertyData(engine::Object* data, float width);

    virtual bool initWithEquipmentData(engine::Object* data, float width);
    virtual bool initWithPropertyData(engine::Object* data, float width);

private:
    ArticleDetailNode() = default;

    void addTrumpLines(EquipmentVO* equipment, ActorEquipmentVO* owned);
    void addEquipmentLines(EquipmentVO* equipment, ActorEquipmentVO* owned);
    // The type name on the left, the profession the piece is made for on the right.
    void __createProType(EquipmentVO* equipment, engine::Node* node);
    // The sale price with the money icon, and the untradable note.
    engine::Node* __createEndDescNode(EquipmentVO* equipment);
};
