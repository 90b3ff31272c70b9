#pragma once
// How a status effect shows on a fighter: its place among the fighter's status
// icons, the effect that loops while it lasts and the one played when it starts.

#include <string>

#include "database/BDRecord.h"
#include "database/BDSfx.h"

class BDBuff : public engine::Object {
public:
    // A new autoreleased buff presentation with those values; effects may be none.
    static BDBuff* create(const std::string& name, int index, BDSfx* loop, BDSfx* active);

    ~BDBuff() override;

    BD_TEXT_PROPERTY(Name)
    BD_INT_PROPERTY(Index)
    BD_SFX_PROPERTY(LoopSfx)
    BD_SFX_PROPERTY(ActiveSfx)
};
