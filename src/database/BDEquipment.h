#pragma once
// How an item used in battle shows: its effect, icon, floating text, the user's
// action and the effect of the floating text.

#include <string>

#include "database/BDRecord.h"
#include "database/BDSfx.h"

class BDEquipment : public engine::Object {
public:
    // The default for item `id`: empty name, icon, text, action and text effect, no
    // effect; autoreleased.
    static BDEquipment* create(int id);

    ~BDEquipment() override;

    BD_INT_PROPERTY(Id)
    BD_TEXT_PROPERTY(Name)
    BD_SFX_PROPERTY(Sfx)
    BD_TEXT_PROPERTY(Icon)
    BD_TEXT_PROPERTY(Text)
    BD_TEXT_PROPERTY(Action)
    // A text (the floating text's effect key), not an effect.
    BD_TEXT_PROPERTY(TextSfx)
};
